#include "ChainTestSignals.h"
#include "LivePlayback.h"
#include "MessageLoop.h"
#include "PluginTestHost.h"
#include "PluginWindow.h"

#include <gtest/gtest.h>

// Normalised values that are not numbers, sent to the built bundle by a host through JUCE's VST3
// hosting, which hands a value set on the message thread to the plug-in's edit controller at once
// (setParamNormalized) and to its audio thread in the next block's parameter queue. The plug-in
// ignores them: every parameter keeps the value it had.

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

struct NonFiniteValue
{
    const char* name;
    float value;
};

const NonFiniteValue nonFiniteValues[] { { "NaN", std::numeric_limits<float>::quiet_NaN() },
                                         { "+inf", std::numeric_limits<float>::infinity() },
                                         { "-inf", -std::numeric_limits<float>::infinity() } };

class NonFiniteValueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getError();
        ASSERT_TRUE (host.setChannels (2));
        host.prepare (sampleRate, blockSize);
    }

    /** Sends the value to every parameter, the host bypass included. */
    void sendToEveryParameter (float value)
    {
        for (auto* parameter : host.getInstance().getParameters())
            parameter->setValue (value);
    }

    /** What a host sees of the parameters after a few blocks: the state it saves, and whether the
        plug-in bypasses, which is how bypassOn shows (no saved state holds it). */
    struct Observation
    {
        juce::MemoryBlock state;
        bool givesBackTheInput = false;

        bool operator== (const Observation& other) const { return state == other.state && givesBackTheInput == other.givesBackTheInput; }
    };

    Observation observe()
    {
        auto input = ChainTestSignals::makeNoise (2, 16 * blockSize, 0.5f);
        auto output = input;
        host.render (output, { blockSize });

        // Only the last blocks count: by then a switch of bypass has faded.
        input.clear (0, 12 * blockSize);
        output.clear (0, 12 * blockSize);
        return { host.saveState(), ChainTestSignals::isBitIdentical (output, input) };
    }

    PluginTestHost host { juce::File (PORVISCO_VST3_BUNDLE) };
};
} // namespace

TEST_F (NonFiniteValueTest, EveryParameterKeepsItsValueThroughTheEditControllerAndTheParameterQueue)
{
    const auto loaded = host.saveState();

    for (auto* parameter : host.getInstance().getParameters())
    {
        for (const auto& [name, value] : nonFiniteValues)
        {
            // Both bypasses are named "Bypass": JUCE's own comes last.
            SCOPED_TRACE ("parameter " + juce::String (parameter->getParameterIndex()) + " (" + parameter->getName (64) + ") set to " + name);
            host.restoreState (loaded);

            // From the end of the range the value would be taken as, so that taking it shows.
            parameter->setValue (value > 0.0f ? 0.0f : 1.0f);
            const auto before = observe();

            // The edit controller has it now, the audio thread with the next block (bypassOn,
            // which only the audio shows, is checked once for both).
            parameter->setValue (value);
            EXPECT_TRUE (host.saveState() == before.state) << "through the edit controller";
            EXPECT_TRUE (observe() == before) << "through the parameter queue";
        }
    }
}

TEST_F (NonFiniteValueTest, TheWindowOpensAndEveryParameterKeepsItsValueWhileItIsOpen)
{
    const LivePlayback playback (host.getInstance(), LivePlayback::pluckedNotes (sampleRate), sampleRate, blockSize);
    const auto playSomeBlocks = [&playback] {
        const auto target = playback.getBlocksPlayed() + 4;
        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return playback.getBlocksPlayed() >= target; }, 10000));
    };

    const auto before = host.saveState();

    // Sent before the window opens, a NaN once reached its sliders, which never settle on one,
    // and opening the window waited for ever.
    sendToEveryParameter (std::numeric_limits<float>::quiet_NaN());
    playSomeBlocks();

    for (auto round = 0; round < 2; ++round)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (host.getInstance().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        const PluginWindow window (*editor, "PORVISCO");
        MessageLoop::pumpFor (200);

        for (const auto& [name, value] : nonFiniteValues)
        {
            sendToEveryParameter (value);
            playSomeBlocks();
            MessageLoop::pumpFor (100);
        }

        EXPECT_TRUE (host.saveState() == before) << "after the window's round " << round;
    }
}
