#pragma once

#include "BravikPorviscoAudioProcessor.h"
#include "TemporaryHome.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

/** One processor for a whole fuzzing run, in a temporary home, with JUCE started.
    Deliberately never deleted: it stays reachable, and a fuzzer exits without tearing down. */
inline BravikPorviscoAudioProcessor& fuzzedProcessor()
{
    static auto* home = new TemporaryHome();
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new BravikPorviscoAudioProcessor();
    juce::ignoreUnused (home, juceInitialiser);
    return *processor;
}
