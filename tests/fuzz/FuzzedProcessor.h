#pragma once

#include "BravikPorviscoAudioProcessor.h"
#include "TemporaryHome.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

/** A temporary home (the plug-in writes its preset folders under it) and JUCE started, once for
    a whole fuzzing run. Deliberately never torn down: a fuzzer exits without tearing down. */
inline void startFuzzingProcess()
{
    static auto* home = new TemporaryHome();
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (home, juceInitialiser);
}

/** One processor for a whole fuzzing run; never deleted, so it stays reachable. */
inline BravikPorviscoAudioProcessor& fuzzedProcessor()
{
    startFuzzingProcess();
    static auto* processor = new BravikPorviscoAudioProcessor();
    return *processor;
}
