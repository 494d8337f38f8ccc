/*
 * Tests SignalChain by preparing it at a rate with ChainSettings, running buffers through process
 * in blocks, and then reading its public members: the compressor and limiter coefficients and gain
 * states, the control smoothers and the dual-mono flag. prepare comes before any process call, and
 * settings changed after prepare give the smoothers new targets on the next process call. reset
 * must leave the chain as a fresh prepare would. The cases check the values derived per rate, the
 * ramp lengths, that the per-sample and per-block paths give the same samples, channel-mode
 * hand-over, peak reporting and recovery from non-finite input.
 */
#include "ChainTestSignals.h"
#include "dsp/ChainLaws.h"
#include "dsp/SignalChain.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ChainTestSignals;

namespace
{
// NaN and infinity are fed in as samples or written straight into gain states to check they never
// stick.
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();

/** Runs a copy of the input through the chain in blocks of the given size. */
juce::AudioBuffer<float> render (SignalChain& chain, const juce::AudioBuffer<float>& input, int blockSize, const ChainSettings& settings)
{
    // Works on a copy, so one input can be rendered through two chains and compared.
    auto buffer = input;

    // The last block may be short: 100 samples in blocks of 64 gives 64 and then 36.
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        // This buffer refers to the copy's channel data from start onwards and allocates nothing,
        // so process writes its result in place into the copy.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        std::min (blockSize, buffer.getNumSamples() - start));
        // The peaks that process returns are dropped here.
        chain.process (block.getArrayOfWritePointers(), block.getNumChannels(), block.getNumSamples(), settings);
    }

    return buffer;
}

// Largest absolute sample over all channels; an empty or silent buffer gives 0.
float peakOf (const juce::AudioBuffer<float>& buffer)
{
    auto peak = 0.0f;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        peak = std::max (peak, buffer.getMagnitude (ch, 0, buffer.getNumSamples()));

    return peak;
}
} // namespace

// At 48000 Hz the ramp lengths 960, 959, 2400 and 1104 are 20 ms, one sample less, 50 ms and 23
// ms, and 288 delay samples are 6 ms. At 44100 Hz, 6 ms is 264.6 samples, so the table expects
// 265.
TEST (SignalChainTest, PrepareBuildsTheChainForTheRate)
{
    struct Case
    {
        double rate;
        int maxDelaySamples;
        float outputLowPassHz;
        ChainLaws::RampLengths ramps;
    };

    const Case cases[] {
        { 8000.0, 48, 3920.0f, { 160, 159, 400, 184 } },
        { 44100.0, 265, 11000.0f, { 882, 881, 2205, 1014 } },
        { 48000.0, 288, 11000.0f, { 960, 959, 2400, 1104 } },
    };

    ChainSettings settings;
    // Mode 2 is set because the limiter's release time depends on the mode (see the next test).
    settings.limiterMode = 2;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rate);
        SignalChain chain;
        chain.prepare (c.rate, settings);

        EXPECT_TRUE (chain.isPrepared());
        EXPECT_EQ (chain.getSampleRate(), c.rate);
        EXPECT_EQ (chain.maxDelaySamples, c.maxDelaySamples);

        const auto ramps = ChainLaws::rampLengthsFor (c.rate);
        EXPECT_EQ (ramps.a, c.ramps.a);
        EXPECT_EQ (ramps.b, c.ramps.b);
        EXPECT_EQ (ramps.p, c.ramps.p);
        EXPECT_EQ (ramps.d, c.ramps.d);

        EXPECT_FLOAT_EQ (PedalFilterBank::outputLowPassFrequency (c.rate), c.outputLowPassHz);
        const auto expectedLowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass (c.rate, c.outputLowPassHz, 0.7f);
        EXPECT_EQ (PedalFilterBank::makeCoefficients<float> (c.rate)[PedalFilterBank::outputLowPass]->coefficients, expectedLowPass->coefficients);
        // The low-pass target is 0.49 of the rate capped at 20 kHz: 3920 Hz at 8000 Hz, but 20000
        // Hz at 44100 Hz, where 0.49 × rate would be 21609.
        EXPECT_EQ (chain.controls.lpfSmoother.getTargetValue(), std::min (20000.0f, 0.49f * (float) c.rate));

        // The expectations use one-pole coefficients exp(-1/(rate·T)), with T of 5 ms attack and
        // 200 ms release for the compressor and 10 ms release for the limiter in mode 2. The
        // compressor's values are computed in double and the limiter's in float.
        EXPECT_FLOAT_EQ (chain.compressor.compAttack, (float) std::exp (-1.0 / (c.rate * 0.005)));
        EXPECT_FLOAT_EQ (chain.compressor.compRelease, (float) std::exp (-1.0 / (c.rate * 0.2)));
        EXPECT_FLOAT_EQ (chain.limiter.limiterRelease, std::exp (-1.0f / ((float) c.rate * 0.01f)));
        EXPECT_EQ (chain.limiter.limiterMode, 2);
    }

    // A chain that was never prepared reports so.
    EXPECT_FALSE (SignalChain().isPrepared());
}

TEST (SignalChainTest, PrepareAt44100GivesTheKnownCoefficients)
{
    SignalChain chain;
    ChainSettings settings;
    chain.prepare (44100.0, settings);

    // At 44100 Hz, exp(-1/220.5) is 0.995475 and exp(-1/8820) is 0.999887. The default limiter
    // release, 0.999849, matches a time constant of about 150 ms.
    EXPECT_NEAR (chain.compressor.compAttack, 0.995475f, 1.0e-6f);
    EXPECT_NEAR (chain.compressor.compRelease, 0.999887f, 1.0e-6f);
    EXPECT_NEAR (chain.limiter.limiterRelease, 0.999849f, 1.0e-6f);

    settings.limiterMode = 2;
    // Preparing again with mode 2 recomputes the release, now about 10 ms: exp(-1/441) is
    // 0.997735.
    chain.prepare (44100.0, settings);
    EXPECT_NEAR (chain.limiter.limiterRelease, 0.997735f, 1.0e-6f);
}

TEST (SignalChainTest, TheGainEnvelopesStillMoveAtEveryRate)
{
    // A one-pole coefficient that rounds to 1 would hold its gain for ever; up to 10 MHz the
    // slowest (the compressor's 200 ms release) stays eight steps of a float below 1.
    for (const auto rate : { 8000.0, 44100.0, 192000.0, 768000.0, 1.0e6, 5.0e6, 9999999.5, 10.0e6 })
    {
        for (const auto mode : { 0, 1, 2 })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, limiter mode " << mode);
            SignalChain chain;
            ChainSettings settings;
            settings.limiterMode = mode;
            chain.prepare (rate, settings);

            // Each coefficient must stay strictly between 0 and 1. At 0 the gain would jump and
            // never smooth; at 1 it would freeze.
            for (const auto coefficient : { chain.compressor.compAttack, chain.compressor.compRelease, chain.limiter.limiterRelease })
            {
                EXPECT_GT (coefficient, 0.0f);
                EXPECT_LT (coefficient, 1.0f);
            }
        }
    }
}

// For each control, a changed setting must ramp over exactly its length: still smoothing after
// length − 1 samples, done after one more.
TEST (SignalChainTest, EachSmootherRampsOverItsLength)
{
    using Smoother = LinearSmoother;

    struct Case
    {
        const char* name;
        void (*change) (ChainSettings&);
        // This member pointer picks which of chain.controls' smoothers the case inspects.
        Smoother ChainControls::*smoother;
        // The lengths match the first test's rampLengthsFor at 44100 Hz: 882, 881, 2205 and 1014.
        int rampLength; // at 44100 Hz
    };

    const Case cases[] {
        { "high-pass", [] (ChainSettings& s) { s.highPassHz = 500.0f; },
          &ChainControls::hpfSmoother, 882 },
        { "low-pass", [] (ChainSettings& s) { s.lowPassHz = 5000.0f; },
          &ChainControls::lpfSmoother, 882 },
        { "placement", [] (ChainSettings& s) { s.filtersPostPedal = true; },
          &ChainControls::placementSmoother, 882 },
        { "drive", [] (ChainSettings& s) { s.drive = 9.0f; },
          &ChainControls::driveSmoother, 881 },
        { "tone", [] (ChainSettings& s) { s.tone = 1.0f; },
          &ChainControls::toneSmoother, 881 },
        { "bite", [] (ChainSettings& s) { s.bite = 7.0f; },
          &ChainControls::biteSmoother, 881 },
        { "level", [] (ChainSettings& s) { s.levelDb = -6.0f; },
          &ChainControls::levelSmoother, 881 },
        { "input gain", [] (ChainSettings& s) { s.inputGainDb = 6.0f; },
          &ChainControls::inputGainSmoother, 881 },
        { "output gain", [] (ChainSettings& s) { s.outputGainDb = -6.0f; },
          &ChainControls::outputGainSmoother, 881 },
        { "mix", [] (ChainSettings& s) { s.mixPercent = 30.0f; },
          &ChainControls::mixSmoother, 881 },
        { "bypass", [] (ChainSettings& s) { s.bypass = true; },
          &ChainControls::wetEnableSmoother, 881 },
        { "polarity", [] (ChainSettings& s) { s.polarityFlipped = true; },
          &ChainControls::polaritySmoother, 2205 },
        { "delay", [] (ChainSettings& s) { s.delayMs = 3.0f; },
          &ChainControls::delaySmoother, 1014 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SignalChain chain;
        ChainSettings settings;
        chain.prepare (44100.0, settings);
        // The setting changes after prepare, so the next process call sees a new target and starts
        // the ramp.
        c.change (settings);
        // A reference, so the checks below read the smoother's live state after each render.
        const auto& smoother = chain.controls.*c.smoother;

        // The block size exceeds both lengths, so each render is a single process call. For
        // high-pass this is 881 samples, then 1.
        render (chain, makeNoise (2, c.rampLength - 1, 0.1f), 4096, settings);
        EXPECT_TRUE (smoother.isSmoothing());

        render (chain, makeNoise (2, 1, 0.1f), 4096, settings);
        EXPECT_FALSE (smoother.isSmoothing());
    }
}

TEST (SignalChainTest, SettledRampingPathEqualsConstantPath)
{
    // One long block keeps the per-sample path running after its ramps end; short blocks switch
    // to the per-block path as soon as the ramps are done. Both must give the same samples.
    const auto input = makeSweep (2, 8192, 48000.0, 0.7f);

    ChainSettings settings;
    settings.delayMs = 2.5f;
    settings.mixPercent = 70.0f;
    settings.bite = 4.0f;
    settings.limiterMode = 1;

    SignalChain longBlocks, shortBlocks;
    longBlocks.prepare (48000.0, settings);
    shortBlocks.prepare (48000.0, settings);

    // These settings change after prepare, so both chains start ramping in their first block.
    settings.highPassHz = 250.0f;
    settings.drive = 8.0f;
    settings.tone = 2.0f;

    const auto longOutput = render (longBlocks, input, 8192, settings);
    // 64-sample blocks give 128 process calls for the 8192 samples.
    const auto shortOutput = render (shortBlocks, input, 64, settings);

    // Confirms the single long block outlived the ramps; otherwise the settled part of the
    // per-sample path would not be compared.
    EXPECT_FALSE (longBlocks.controls.hpfSmoother.isSmoothing());
    EXPECT_TRUE (isBitIdentical (longOutput, shortOutput));
}

TEST (SignalChainTest, ResetClearsEveryStateAsAFreshPrepareDoes)
{
    ChainSettings settings;
    settings.delayMs = 4.0f;
    settings.limiterMode = 1;
    // +12 dB on 0.9-level noise with the limiter on pulls the gain states down, so reset has state
    // to clear.
    settings.outputGainDb = 12.0f;

    SignalChain used, fresh;
    used.prepare (48000.0, settings);
    fresh.prepare (48000.0, settings);

    render (used, makeNoise (2, 4096, 0.9f), 512, settings);
    used.reset (settings);

    const auto input = makeSweep (2, 2048, 48000.0, 0.5f);
    // Both chains then get the same sweep. Any state left over from the noise would make the
    // samples differ.
    EXPECT_TRUE (isBitIdentical (render (used, input, 512, settings), render (fresh, input, 512, settings)));
}

//==============================================================================
TEST (SignalChainTest, ChannelModeHandsTheGainStatesOver)
{
    ChainSettings settings;
    settings.limiterMode = 1;
    SignalChain chain;
    chain.prepare (44100.0, settings);

    const auto compRelease = chain.compressor.compRelease;
    const auto limiterRelease = chain.limiter.limiterRelease;
    // One release step of a one-pole gain towards 1 on silence. For example, 0.6 with compRelease
    // 0.999887 gives 0.600045.
    const auto afterOneSilentSample = [] (float gain, float release) { return gain * release + (1.0f - release) * 1.0f; };
    // A single frame applies exactly one release step, so the expected values stay exact.
    const auto oneSilentFrame = [&] {
        juce::AudioBuffer<float> silence (2, 1);
        silence.clear();
        chain.process (silence.getArrayOfWritePointers(), 2, 1, settings);
    };

    // Stereo to dual mono: both channels continue from the linked states.
    chain.compressor.gains.linked = 0.6f;
    // The linked states are set by hand, so the hand-over to left and right can be checked against
    // known numbers.
    chain.limiter.gains.linked = 0.7f;
    settings.dualMono = true;
    oneSilentFrame();

    // dualMonoActive records which mode the chain last processed in.
    EXPECT_EQ (chain.dualMonoActive, 1);
    EXPECT_FLOAT_EQ (chain.compressor.gains.left, afterOneSilentSample (0.6f, compRelease));
    EXPECT_FLOAT_EQ (chain.compressor.gains.right, afterOneSilentSample (0.6f, compRelease));
    EXPECT_FLOAT_EQ (chain.limiter.gains.left, afterOneSilentSample (0.7f, limiterRelease));
    EXPECT_FLOAT_EQ (chain.limiter.gains.right, afterOneSilentSample (0.7f, limiterRelease));

    // Back to stereo: the linked states continue from the smaller per-channel state; a broken
    // (non-finite) state starts again from 1.
    chain.compressor.gains.left = 0.8f;
    chain.compressor.gains.right = 0.5f;
    // A NaN left state must not reach the linked state.
    chain.limiter.gains.left = notANumber;
    chain.limiter.gains.right = 0.9f;
    settings.dualMono = false;
    oneSilentFrame();

    EXPECT_EQ (chain.dualMonoActive, 0);
    EXPECT_FLOAT_EQ (chain.compressor.gains.linked, afterOneSilentSample (0.5f, compRelease));
    // The NaN left state counts as 1, so the smaller of 1 and 0.9 carries over.
    EXPECT_FLOAT_EQ (chain.limiter.gains.linked, afterOneSilentSample (0.9f, limiterRelease));
}

TEST (SignalChainTest, OneChannelLeavesTheRightAndLinkedStatesAlone)
{
    ChainSettings settings;
    settings.limiterMode = 1;
    settings.outputGainDb = 12.0f;
    SignalChain chain;
    chain.prepare (44100.0, settings);
    // Dual mono is requested, but the input below has only one channel.
    settings.dualMono = true;

    const auto output = render (chain, makeNoise (1, 4096, 0.9f), 512, settings);

    // Only the left states move with a single channel.
    EXPECT_LT (chain.compressor.gains.left, 1.0f);
    EXPECT_LT (chain.limiter.gains.left, 1.0f);
    EXPECT_EQ (chain.compressor.gains.right, 1.0f);
    EXPECT_EQ (chain.compressor.gains.linked, 1.0f);
    EXPECT_EQ (chain.limiter.gains.right, 1.0f);
    EXPECT_EQ (chain.limiter.gains.linked, 1.0f);
    // Dual mono stays inactive because there is no second channel.
    EXPECT_EQ (chain.dualMonoActive, 0);
    // Even at +12 dB, the limiter keeps the mono output at or below its clip level.
    EXPECT_LE (peakOf (output), OutputLimiter::clipLevel);
}

TEST (SignalChainTest, WithTheLimiterOffSamplesAboveFullScalePassUntouched)
{
    ChainSettings settings;
    settings.outputGainDb = 24.0f;
    settings.limiterMode = 0;
    SignalChain chain;
    chain.prepare (48000.0, settings);

    // A 0.5 sweep at +24 dB (×15.85) would reach about 7.9, so it stays above 2 with the limiter
    // off.
    EXPECT_GT (peakOf (render (chain, makeSweep (2, 4800, 48000.0, 0.5f), 512, settings)), 2.0f);
    // With the limiter off, its gain state never leaves 1.
    EXPECT_EQ (chain.limiter.gains.linked, 1.0f);
}

TEST (SignalChainTest, PeaksAreTheBlocksLargestFiniteMagnitudes)
{
    ChainSettings settings;
    settings.mixPercent = 0.0f; // the output is the dry input
    settings.inputGainDb = 6.0f;
    SignalChain chain;
    chain.prepare (48000.0, settings);

    juce::AudioBuffer<float> block (2, 64);
    block.clear();
    block.setSample (0, 3, -0.25f);
    block.setSample (1, 9, 0.5f);
    block.setSample (1, 10, infinity);

    const auto peaks = chain.process (block.getArrayOfWritePointers(), 2, 64, settings);

    // The input peak is taken after input gain, 0.5 × 1.995 ≈ 0.998, and the infinite sample is
    // skipped.
    EXPECT_FLOAT_EQ (peaks.input, 0.5f * ChainLaws::decibelsToGain (6.0f));
    // The output peaks are per channel and come from the dry signal: 0.25 for channel 0, and 0.5
    // for channel 1 with the infinity ignored.
    EXPECT_FLOAT_EQ (peaks.output[0], 0.25f);
    EXPECT_FLOAT_EQ (peaks.output[1], 0.5f);
}

TEST (SignalChainTest, AbsurdSamplesNeverLatchIntoTheState)
{
    ChainSettings settings;
    settings.limiterMode = 1;
    SignalChain chain;
    chain.prepare (48000.0, settings);

    auto hostile = makeNoise (2, 4096, 1.0f);

    // Every 7th sample, on alternating channels, cycles NaN, float max and −infinity. Sample 0 on
    // channel 0 is NaN, 7 on channel 1 is max, 14 on channel 0 is −infinity.
    for (int i = 0; i < hostile.getNumSamples(); i += 7)
        hostile.setSample (i % 2, i, (i / 7) % 3 == 0 ? notANumber : (i / 7) % 3 == 1 ? std::numeric_limits<float>::max()
                                                                                      : -infinity);

    EXPECT_TRUE (isAllFinite (render (chain, hostile, 512, settings)));

    for (const auto state : { chain.compressor.gains.left, chain.compressor.gains.right, chain.compressor.gains.linked,
                              chain.limiter.gains.left, chain.limiter.gains.right, chain.limiter.gains.linked })
        EXPECT_TRUE (std::isfinite (state));

    // After the hostile input, a clean sweep must still come through. Its second half peaking
    // above 0.1 shows no gain latched at zero.
    const auto recovered = render (chain, makeSweep (2, 8192, 48000.0, 0.5f), 512, settings);
    EXPECT_TRUE (isAllFinite (recovered));
    EXPECT_GT (recovered.getMagnitude (0, 4096, 4096), 0.1f);
}
