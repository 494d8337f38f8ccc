#include "EngineTestHelpers.h"
#include "HostileInputs.h"
#include "TemporaryHome.h"
#include "ThreadCpuTime.h"
#include "UntrustedXml.h"

#include <gtest/gtest.h>

namespace
{
/** Runs the work on a thread with a stack as small as a host's restore thread may have, and waits for it. */
void runOnSmallStack (std::function<void()> work)
{
    constexpr size_t stackBytes = 256 * 1024;

    struct SmallStackThread : juce::Thread
    {
        explicit SmallStackThread (std::function<void()> w) : juce::Thread ("small stack", stackBytes), work (std::move (w)) {}
        void run() override { work(); }
        std::function<void()> work;
    };

    SmallStackThread thread (std::move (work));
    ASSERT_TRUE (thread.startThread());
    ASSERT_TRUE (thread.waitForThreadToExit (-1));
}

juce::MemoryBlock savedState (BravikPorviscoAudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

/** Feeds an input to the processor the way it arrives; false when the processor took it. */
bool isRefused (BravikPorviscoAudioProcessor& processor, const HostileInputs::Input& input)
{
    const auto& bytes = input.bytes;

    switch (input.entry)
    {
        case HostileInputs::Entry::hostState:
            processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
            return true; // refused or not, nothing reports it: the saved state tells

        case HostileInputs::Entry::slotBlock:
            // A pasted state: the clipboard offers it only when the processor would take it.
            return ! processor.isValidStateBlock (bytes) && ! processor.storeSlotBlock (1, bytes) && ! processor.applyStateBlock (bytes);

        case HostileInputs::Entry::presetFile:
        {
            const auto file = processor.getPresetManager().userFolder.getChildFile ("Hostile.kam");
            return file.replaceWithData (bytes.getData(), bytes.getSize()) && ! processor.getPresetManager().loadPresetFile (file);
        }
    }

    return false;
}
/** Feeds an input that holds parameters to the processor so that they end up live, through
    the slots where it is a block; false when the processor refused it. */
bool takes (BravikPorviscoAudioProcessor& processor, const HostileInputs::Input& input)
{
    const auto& bytes = input.bytes;

    switch (input.entry)
    {
        case HostileInputs::Entry::hostState:
            processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
            return true; // the parameters tell

        case HostileInputs::Entry::slotBlock:
            if (! processor.storeSlotBlock (1, bytes))
                return false;

            processor.switchToB();
            return processor.getActiveSlot() == 1;

        case HostileInputs::Entry::presetFile:
        {
            const auto file = processor.getPresetManager().userFolder.getChildFile ("Foreign.kam");
            return file.replaceWithData (bytes.getData(), bytes.getSize()) && processor.getPresetManager().loadPresetFile (file);
        }
    }

    return false;
}
} // namespace

TEST (HostileInputTest, EveryReproducerIsRefusedOnASmallStackAndChangesNothing)
{
    TemporaryHome home;
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    setPlainValue (processor, "ts9DriveKnob", 7.5f);
    const auto before = savedState (processor);

    runOnSmallStack ([&] {
        for (const auto& input : HostileInputs::all())
        {
            EXPECT_TRUE (isRefused (processor, input)) << input.name;
            EXPECT_EQ (savedState (processor), before) << input.name;
        }
    });

    expectNoStateChangeLeftOpen (processor);
}

TEST (HostileInputTest, EveryInputWithForeignContentIsTakenWithOnlyItsParametersAndSavesAtOnce)
{
    TemporaryHome home;

    for (const auto& input : HostileInputs::withForeignContent())
    {
        SCOPED_TRACE (input.name);
        BravikPorviscoAudioProcessor processor;
        processor.prepareToPlay (48000.0, 64);

        // Once slow, the save was slow again at every later save: the live state kept it all.
        const auto start = threadCpuMilliseconds();
        ASSERT_TRUE (takes (processor, input));
        const auto saved = savedState (processor);
        const auto firstSave = threadCpuMilliseconds();
        savedState (processor);
        const auto end = threadCpuMilliseconds();

        EXPECT_LT (firstSave - start, HostileInputs::maxMilliseconds);
        EXPECT_LT (end - firstSave, HostileInputs::maxMilliseconds);
        EXPECT_EQ (plainValue (processor, "ts9DriveKnob"), HostileInputs::parameterValue);

        EXPECT_EQ (HostileInputs::foreignContentIn (*processor.parameterState.copyState().createXml()), "");

        const auto chunk = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
        ASSERT_NE (chunk, nullptr);
        EXPECT_EQ (HostileInputs::foreignContentInSlotsOf (*chunk), "");
    }
}

TEST (HostileInputTest, AChunkWithMoreDifferentNamesThanTheLimitIsRefusedAtOnce)
{
    // 460,000 attribute names fill the 4 MiB a chunk may have: JUCE's parser alone would take
    // seconds over them, however they are ordered.
    const auto chunk = HostileInputs::hostChunkWithRootAttributes (HostileInputs::foreignAttributes (460000), binaryXmlOfText (HostileInputs::parameterState ({}, {})));
    ASSERT_LE (chunk.getSize(), (size_t) HostStateChunk::maxChunkSize);

    TemporaryHome home;
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    const auto before = savedState (processor);

    const auto start = threadCpuMilliseconds();
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_LT (threadCpuMilliseconds() - start, HostileInputs::maxMilliseconds);
    EXPECT_EQ (savedState (processor), before);
}

TEST (HostileInputTest, TheNestingLimitLeavesRoomOnASmallStack)
{
    // The deepest text that is still read goes through the parser, the tree and back out, and
    // one level more is refused, on the stack a host's restore thread may have.
    runOnSmallStack ([] {
        const auto atTheLimit = UntrustedXml::parse (HostileInputs::nestedElements (32));
        ASSERT_NE (atTheLimit, nullptr);
        EXPECT_TRUE (juce::ValueTree::fromXml (*atTheLimit).isValid());
        EXPECT_EQ (UntrustedXml::parse (HostileInputs::nestedElements (33)), nullptr);

        const auto block = binaryXmlOfText ("<PORVISCOParamsV3_RESET>" + HostileInputs::nestedElements (31) + "</PORVISCOParamsV3_RESET>");
        EXPECT_TRUE (BravikPorviscoAudioProcessor::isValidStateBlock (block));
    });
}
