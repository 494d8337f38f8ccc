#pragma once

#include "MsDelayForPhaseControl.h"

#include <vector>

/** Stands in for the editor's parameter behind a delay control: holds a value in milliseconds and
    records every call of the control's four callbacks in order ("begin", "set 0.60", "end"). */
struct RecordingDelayParameter
{
    explicit RecordingDelayParameter (MsDelayForPhaseControl& control, float initialValue = 0.0f)
        : value (initialValue)
    {
        control.setCallbacks ([this] { return value; },
                              [this] (float ms) {
                                  value = ms;
                                  calls.push_back ("set " + juce::String (ms, 2));
                              },
                              [this] { calls.push_back ("begin"); },
                              [this] { calls.push_back ("end"); });
    }

    /** The calls so far; forgets them. */
    std::vector<juce::String> takeCalls() { return std::exchange (calls, {}); }

    float value;
    std::vector<juce::String> calls;
};
