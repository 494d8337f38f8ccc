#pragma once

/** What the chain is set to, in the parameters' own units: finite and within each control's
    range. The chain turns these into its smoothers' targets with the rate it runs at. */
struct ChainSettings
{
    bool bypass = false;
    float inputGainDb = 0.0f, outputGainDb = 0.0f;
    float mixPercent = 100.0f;
    int limiterMode = 0; // 0 "Off", 1 "Safe", 2 "Aggro"
    bool dualMono = false;
    float drive = 5.0f, tone = 5.0f, bite = 0.0f; // knobs, 0..10
    float levelDb = 0.0f;
    bool filtersPostPedal = false;
    bool polarityFlipped = false;
    float highPassHz = 10.0f, lowPassHz = 20000.0f; // not yet limited to the rate
    float delayMs = 0.0f;
};
