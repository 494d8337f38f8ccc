// Everything a host and the window do at once, with the real message loop running: the audio
// thread automating as JUCE's VST3 wrapper does, a host thread saving state, and the message
// thread switching, copying, resetting and storing slots, restoring state and loading presets
// while the processor's timer and asynchronous updates run between them. Meant above all for
// the ThreadSanitizer build, which reports any race this provokes.
//
// No juce::AudioProcessorListener is attached: JUCE 7.0.5 walks the processor's own listener
// list without its lock when a parameter notifies from the audio thread, so adding or removing
// one during automation would race inside JUCE, not in this plug-in.

#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
/** What JUCE's VST3 wrapper does with a host's automation point, on the audio thread. */
void automate (juce::AudioProcessorParameter& parameter, float value)
{
    if (parameter.getValue() != value)
        parameter.setValueNotifyingHost (value);
}
} // namespace

TEST (BravikPorviscoAudioProcessorStressTest, HostWindowAndAudioWorkAtOnceWithTheMessageLoopRunning)
{
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);

    ChangeCounter updates;
    processor.addChangeListener (&updates);

    auto& presets = processor.getPresetManager();
    const auto presetFile = presets.getUserPresetFile ("Stress");
    ASSERT_TRUE (presetFile.replaceWithText ("<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\" value=\"7.5\"/></PORVISCOParamsV3_RESET>"));

    std::atomic<bool> finished { false };
    std::atomic<int> blocks { 0 }, saves { 0 };

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        auto& parameters = processor.getParameters();

        for (int i = 0; ! finished; ++i)
        {
            auto* parameter = parameters[i % parameters.size()];
            automate (*parameter, (float) ((i * 7) % 100) / 100.0f);

            buffer.clear();
            buffer.setSample (0, 0, 0.5f);
            processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    std::thread host ([&] {
        while (! finished)
        {
            juce::MemoryBlock chunk;
            processor.getStateInformation (chunk);
            saves += chunk.isEmpty() ? 0 : 1;
        }
    });

    juce::MemoryBlock chunk, block;

    // At least two seconds, and on a busy machine (under Wine, a sanitizer) on until each party
    // has had its turns, within a limit that only a hang reaches.
    const auto start = juce::Time::getMillisecondCounter();
    const auto hadTheirTurns = [&] { return blocks > 100 && saves > 10 && updates.count > 10; };
    const auto goOn = [&] {
        const auto elapsed = juce::Time::getMillisecondCounter() - start;
        return elapsed < 2000 || (! hadTheirTurns() && elapsed < 60000);
    };

    for (int i = 0; goOn(); ++i)
    {
        switch (i % 9)
        {
            case 0:
                processor.switchToB();
                break;
            case 1:
                processor.copySlot (1, 0);
                break;
            case 2:
                processor.switchToA();
                break;
            case 3:
                processor.resetSlotToDefault (1);
                break;
            case 4:
                processor.getSlotBlock (0, block) && processor.storeSlotBlock (1, block);
                break;
            case 5:
                processor.getStateInformation (chunk);
                break;
            case 6:
                processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
                break;
            case 7:
                presets.loadPresetFile (presetFile);
                break;
            default:
                processor.captureSlotBaseline (processor.getActiveSlot());
                break;
        }

        pumpMessages (1); // the timers and asynchronous updates run in between
    }

    finished = true;
    audio.join();
    host.join();
    pumpMessages (50);
    processor.removeChangeListener (&updates);

    EXPECT_GT (blocks.load(), 100);
    EXPECT_GT (saves.load(), 10);
    EXPECT_GT (updates.count, 10);

    // Whatever happened, the state still saves and restores whole, and nothing was left open.
    processor.getStateInformation (chunk);
    BravikPorviscoAudioProcessor restored;
    restored.setStateInformation (chunk.getData(), (int) chunk.getSize());
    juce::MemoryBlock again;
    restored.getStateInformation (again);
    EXPECT_EQ (again, chunk);

    expectNoStateChangeLeftOpen (processor);
}
