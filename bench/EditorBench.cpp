#include "AnimationClock.h"
#include "BravikPorviscoAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

namespace
{
// Building and destroying the whole window, off the screen: what a host waits for when it opens it.
void editorOpenAndClose (benchmark::State& state)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    const BravikPorviscoAudioProcessorEditor warmUp (processor); // typefaces and images load once per process

    for (auto _ : state)
        const BravikPorviscoAudioProcessorEditor editor (processor);
}

// One step of the window's 16 ms timer in steady state, with a held clock so that every other
// step also reads the meters and the bus width, as at 60 and 30 steps a second.
void editorTimerStep (benchmark::State& state)
{
    AnimationClock::Manual clock (1000);
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    BravikPorviscoAudioProcessorEditor editor (processor);
    auto& timer = static_cast<juce::Timer&> (editor);

    for (auto _ : state)
    {
        clock.advance (17);
        timer.timerCallback();
    }
}
} // namespace

BENCHMARK (editorOpenAndClose)->Unit (benchmark::kMillisecond);
BENCHMARK (editorTimerStep)->Unit (benchmark::kMicrosecond);
