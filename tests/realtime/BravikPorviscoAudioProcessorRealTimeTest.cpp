#include "AudioThreadGuard.h"
#include "BravikPorviscoAudioProcessor.h"
#include "ChainTestSignals.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
AudioThreadGuard::Counts countWhileProcessing (BravikPorviscoAudioProcessor& processor, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const AudioThreadGuard guard;
    processor.processBlock (buffer, midi);
    return guard.getCounts();
}

void expectNothingDone (const AudioThreadGuard::Counts& counts)
{
    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.frees, 0);
    EXPECT_EQ (counts.locks, 0);
}

/** Feeds blocks of changing sizes (some far larger than prepared) while a parameter of every
    kind moves before each block, counting what each processBlock call does on this thread. */
void runAudioThread (BravikPorviscoAudioProcessor& processor, int numChannels, int numBlocks)
{
    const auto source = ChainTestSignals::makeNoise (numChannels, 2048, 0.9f);
    juce::AudioBuffer<float> buffer (numChannels, 2048);
    juce::MidiBuffer midi;
    const int blockSizes[] { 256, 1, 64, 1000, 2048, 17, 256, 0, 300 };
    auto& parameters = processor.getParameters();

    for (int block = 0; block < numBlocks; ++block)
    {
        auto* parameter = parameters[block % parameters.size()];
        parameter->setValueNotifyingHost (std::fmod (parameter->getValue() + 0.37f, 1.0f));

        const auto size = blockSizes[block % (int) std::size (blockSizes)];
        buffer.setSize (numChannels, size, false, false, true);

        for (int ch = 0; ch < numChannels; ++ch)
            buffer.copyFrom (ch, 0, source, ch, 0, size);

        const auto counts = countWhileProcessing (processor, buffer, midi);
        SCOPED_TRACE (testing::Message() << "block " << block << " of " << size << " samples");
        expectNothingDone (counts);
    }
}
} // namespace

TEST (BravikPorviscoAudioProcessorRealTimeTest, TheGuardSeesAllocationsAndLocks)
{
    const AudioThreadGuard guard;

    std::vector<int> values (100);
    values.push_back (1);
    juce::CriticalSection lock;
    const juce::ScopedLock sl (lock);

    EXPECT_GE (guard.getCounts().allocations, 1);
    EXPECT_GE (guard.getCounts().locks, 1);
}

TEST (BravikPorviscoAudioProcessorRealTimeTest, ProcessBlockNeitherAllocatesNorLocks)
{
    for (const auto numChannels : { 2, 1 })
    {
        SCOPED_TRACE (testing::Message() << numChannels << " channels");
        BravikPorviscoAudioProcessor processor;

        // Before the first prepare: the pass-through path, with blocks cut into single samples.
        runAudioThread (processor, numChannels, 9);

        processor.prepareToPlay (48000.0, 256);
        runAudioThread (processor, numChannels, 200);

        // Settled: the per-block path.
        juce::AudioBuffer<float> block (numChannels, 256);
        juce::MidiBuffer midi;

        for (int i = 0; i < 400; ++i)
            expectNothingDone (countWhileProcessing (processor, block, midi));
    }
}

TEST (BravikPorviscoAudioProcessorRealTimeTest, DirtyTrackingOnTheAudioThreadNeitherAllocatesNorLocks)
{
    // A VST3 host automates on its audio thread; the slot's dirty flag then flips there, in
    // what the processor's parameterChanged runs after JUCE has notified it.
    BravikPorviscoAudioProcessor processor;
    DirtyTracker tracker (processor.parameterState);
    tracker.captureBaseline (0, juce::Time::getMillisecondCounter());
    const juce::String driveId ("ts9DriveKnob"); // JUCE hands over the ID it holds
    auto& drive = *processor.parameterState.getParameter (driveId);
    int flips = 0;

    AudioThreadGuard::Counts counts;

    std::thread ([&]
                 {
                     for (const auto value : { 0.9f, 0.1f, 0.5f })
                     {
                         drive.setValue (value); // what the host's automation writes
                         const AudioThreadGuard guard;

                         if (tracker.parameterChanged (driveId, juce::Time::getMillisecondCounter()))
                         {
                             processor.requestUiUpdate();
                             ++flips;
                         }

                         counts.allocations += guard.getCounts().allocations;
                         counts.frees += guard.getCounts().frees;
                         counts.locks += guard.getCounts().locks;
                     } })
        .join();

    expectNothingDone (counts);
    EXPECT_EQ (flips, 2);
    EXPECT_FALSE (tracker.isDirty (0)); // back at the baseline's 0.5
}
