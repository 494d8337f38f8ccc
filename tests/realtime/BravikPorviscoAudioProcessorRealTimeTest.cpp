#include "AudioThreadGuard.h"
#include "BravikPorviscoAudioProcessor.h"
#include "ChainTestSignals.h"
#include "ChangeMessages.h"
#include "SuppressionWindow.h"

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

// JUCE's VST3 wrapper applies host automation on the audio thread, right before the block,
// through setValueNotifyingHost. In JUCE 7.0.5 each change that moves a parameter's value takes
// two locks of JUCE's own: AudioProcessorParameter's listenerLock around the parameter's
// listeners, and the lock of AudioProcessorValueTreeState's parameter adapter around its
// listeners, the processor's parameterChanged among them. Any further lock is ours.
constexpr int juceListenerLocksPerChange = 2;

/** Moves a parameter to a value that always differs from its current one, in every kind of
    parameter (a bool, a choice of two or three, a float range). */
void automate (juce::AudioProcessorParameter& parameter)
{
    parameter.setValueNotifyingHost (parameter.getValue() < 0.5f ? 0.8f : 0.2f);
}

/** Feeds blocks of changing sizes (some far larger than prepared) on a thread of its own, as a
    host's audio thread does: inside the guard, automation moves two parameters before each
    block, and the block runs. Only JUCE's listener locks may show. */
void runAudioThread (BravikPorviscoAudioProcessor& processor, int numChannels, int numBlocks)
{
    const auto source = ChainTestSignals::makeNoise (numChannels, 2048, 0.9f);
    juce::AudioBuffer<float> buffer (numChannels, 2048);
    juce::MidiBuffer midi;
    const int blockSizes[] { 256, 1, 64, 1000, 2048, 17, 256, 0, 300 };
    const auto& parameters = processor.getParameters();

    std::thread ([&] {
        for (int block = 0; block < numBlocks; ++block)
        {
            const auto size = blockSizes[block % (int) std::size (blockSizes)];
            buffer.setSize (numChannels, size, false, false, true);

            for (int ch = 0; ch < numChannels; ++ch)
                buffer.copyFrom (ch, 0, source, ch, 0, size);

            const AudioThreadGuard guard;
            automate (*parameters[(2 * block) % parameters.size()]);
            automate (*parameters[(2 * block + 1) % parameters.size()]);
            processor.processBlock (buffer, midi);
            const auto counts = guard.getCounts();

            SCOPED_TRACE (testing::Message() << "block " << block << " of " << size << " samples");
            EXPECT_EQ (counts.allocations, 0);
            EXPECT_EQ (counts.frees, 0);
            EXPECT_EQ (counts.locks, 2 * juceListenerLocksPerChange);
        }
    })
        .join();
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

TEST (BravikPorviscoAudioProcessorRealTimeTest, AutomationAndProcessBlockTakeNoLockOrAllocationOfOurs)
{
    // At 768 kHz the pedal's fixed filters run in double precision.
    for (const auto rate : { 48000.0, 768000.0 })
    {
        for (const auto numChannels : { 2, 1 })
        {
            SCOPED_TRACE (testing::Message() << numChannels << " channels at " << rate << " Hz");
            BravikPorviscoAudioProcessor processor;

            // With a baseline, the slot's dirty flag flips on the audio thread as parameters move.
            processor.captureSlotBaseline (processor.getActiveSlot());

            // Before the first prepare: the pass-through path, with blocks cut into single samples.
            runAudioThread (processor, numChannels, 9);

            processor.prepareToPlay (rate, 256);
            runAudioThread (processor, numChannels, 200);

            // Settled: the per-block path.
            juce::AudioBuffer<float> block (numChannels, 256);
            juce::MidiBuffer midi;

            for (int i = 0; i < 400; ++i)
                expectNothingDone (countWhileProcessing (processor, block, midi));
        }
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

    std::thread ([&] {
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
        }
    })
        .join();

    expectNothingDone (counts);
    EXPECT_EQ (flips, 2);
    EXPECT_FALSE (tracker.isDirty (0)); // back at the baseline's 0.5
}

TEST (BravikPorviscoAudioProcessorRealTimeTest, DirtyFlipsFromHostAutomationTakeOnlyJucesLocks)
{
    // Each move below flips the active slot's dirty flag on the audio thread, with no update
    // pending, so the request for the window's update is made there: it may only raise a flag,
    // which the processor's timer then posts from the message thread.
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    const auto slot = processor.getActiveSlot();
    processor.captureSlotBaseline (slot);
    ChangeCounter messages;
    processor.addChangeListener (&messages);
    pumpMessages ((int) SuppressionWindow::lengthMs + 100); // past the baseline's quiet time, its update delivered

    auto& drive = *processor.parameterState.getParameter (ParameterIds::ts9DriveKnob);
    const auto baseline = drive.getValue();
    const auto away = baseline < 0.5f ? 0.9f : 0.1f;
    juce::AudioBuffer<float> block (2, 256);
    juce::MidiBuffer midi;

    for (int flip = 1; flip <= 6; ++flip)
    {
        const auto expectedMessages = messages.count + 1;
        AudioThreadGuard::Counts counts;

        std::thread ([&] {
            block.clear();
            const AudioThreadGuard guard;
            drive.setValueNotifyingHost (flip % 2 == 1 ? away : baseline);
            processor.processBlock (block, midi);
            counts = guard.getCounts();
        })
            .join();

        SCOPED_TRACE (testing::Message() << "flip " << flip);
        EXPECT_EQ (processor.isSlotDirty (slot), flip % 2 == 1);
        EXPECT_EQ (counts.allocations, 0);
        EXPECT_EQ (counts.frees, 0);
        EXPECT_EQ (counts.locks, juceListenerLocksPerChange);
        EXPECT_EQ (countAfterDelivery (messages, expectedMessages), expectedMessages);
    }

    processor.removeChangeListener (&messages);
}
