#include "BravikPorviscoAudioProcessor.h"
#include "HostStateChunk.h"
#include "EngineTestHelpers.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{
/** Slot A holds Drive 2 with Tone 3 and slot B Drive 8 with Tone 7, so a block or state with any
    other pair, or with the other slot's pair, shows that slots were mixed up. */
class BravikPorviscoAudioProcessorConcurrencyTest : public ::testing::Test
{
protected:
    BravikPorviscoAudioProcessorConcurrencyTest()
    {
        processor.prepareToPlay (48000.0, 512);
        setPair (0);
        processor.captureSlotBaseline (0);
        processor.switchToB();
        setPair (1);
        processor.captureSlotBaseline (1);
        processor.switchToA();
    }

    /** 0 or 1 for the pair of slot A or B, -1 for anything else. */
    static int pairOf (const juce::ValueTree& tree)
    {
        const auto drive = (float) tree.getChildWithProperty ("id", "ts9DriveKnob")["value"];
        const auto tone = (float) tree.getChildWithProperty ("id", "ts9ToneKnob")["value"];

        for (int slot = 0; slot < 2; ++slot)
            if (drive == pairs[slot].drive && tone == pairs[slot].tone)
                return slot;

        return -1;
    }

    int pairInSlot (int slot)
    {
        juce::MemoryBlock block;

        if (! processor.getSlotBlock (slot, block))
            return -2;

        return pairOf (SlotStateBlock::decode (block, BravikPorviscoAudioProcessor::stateType, processor.parameterState));
    }

    /** Whether a host save stores each slot's own parameters as that slot's block. */
    bool hostChunkKeepsTheSlotsApart()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());

        if (xml == nullptr)
            return false;

        for (int slot = 0; slot < 2; ++slot)
        {
            const auto block = HostStateChunk::decodeStateBlock (xml->getChildByName (HostStateChunk::slotTags[slot])->getAllSubText());

            if (pairOf (SlotStateBlock::decode (block, BravikPorviscoAudioProcessor::stateType, processor.parameterState)) != slot)
                return false;
        }

        return true;
    }

    /** The host's audio thread: renders blocks and automates a tracked parameter and bypass. */
    void renderAndAutomate()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        auto& outputGain = *processor.parameterState.getParameter ("outputGain");
        auto& bypass = *processor.parameterState.getParameter ("bypassOn");

        for (int i = 0; ! finished; ++i)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            outputGain.setValueNotifyingHost ((float) (i % 100) / 100.0f);
            bypass.setValueNotifyingHost ((float) (i % 2));
        }
    }

    /** Runs the driver and, until it returns, the other jobs, each on its own thread. */
    void runWhile (std::function<void()> driver, std::vector<std::function<void()>> jobs)
    {
        std::vector<std::thread> threads;

        for (auto& job : jobs)
            threads.emplace_back (job);

        auto driving = std::async (std::launch::async, std::move (driver));

        if (driving.wait_for (std::chrono::seconds (120)) != std::future_status::ready)
        {
            std::cerr << "Slot operations still running after two minutes: deadlock" << std::endl;
            std::_Exit (1);
        }

        finished = true;

        for (auto& thread : threads)
            thread.join();

        driving.get();
        pumpMessages (50); // lets the processor deliver what the other threads requested
    }

    struct Pair
    {
        float drive, tone;
    };

    static constexpr Pair pairs[2] = { { 2.0f, 3.0f }, { 8.0f, 7.0f } };
    static constexpr int rounds = 500;

    BravikPorviscoAudioProcessor processor;
    std::atomic<bool> finished { false };
    std::atomic<int> mixedUp { 0 }, checks { 0 };

private:
    void setPair (int slot)
    {
        setPlainValue (processor, "ts9DriveKnob", pairs[slot].drive);
        setPlainValue (processor, "ts9ToneKnob", pairs[slot].tone);
    }
};
} // namespace

TEST_F (BravikPorviscoAudioProcessorConcurrencyTest, ReadersNeverSeeOneSlotsParametersAsTheOthers)
{
    // However slowly the reader runs on a busy machine, it checks often while the slots switch.
    constexpr int fewestChecks = 20;

    runWhile ([this] {
        for (int i = 0; i < rounds || checks < fewestChecks; ++i)
        {
            processor.switchToB();
            processor.switchToA();
        }
    },
              { [this] {
                   while (! finished)
                   {
                       const auto a = pairInSlot (0), b = pairInSlot (1);
                       mixedUp += (a != 0) + (b != 1) + (hostChunkKeepsTheSlotsApart() ? 0 : 1);
                       ++checks;
                   }
               },
                [this] { renderAndAutomate(); } });

    EXPECT_EQ (mixedUp, 0) << "of " << checks << " checks";
    EXPECT_GE (checks, fewestChecks);
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_EQ (pairInSlot (0), 0);
    EXPECT_EQ (pairInSlot (1), 1);
}

TEST_F (BravikPorviscoAudioProcessorConcurrencyTest, SwitchCopyStoreSaveAndRestoreNeverLoseOrTearASlot)
{
    // However slowly the saving thread runs on a busy machine, it restores often while the slots change.
    constexpr int fewestChecks = 10;
    juce::MemoryBlock blockOfB;
    ASSERT_TRUE (processor.getSlotBlock (1, blockOfB));

    runWhile ([this, &blockOfB] {
        for (int i = 0; i < rounds || checks <= fewestChecks; ++i)
        {
            processor.switchToB();
            processor.copySlot (1, 0);
            processor.switchToA();
            processor.storeSlotBlock (i % 2, blockOfB);
        }
    },
              { [this] {
                   while (! finished)
                   {
                       // The interim host chunk carries only the live parameters: restore what was saved.
                       juce::MemoryBlock chunk;
                       processor.getStateInformation (chunk);
                       processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

                       mixedUp += (pairInSlot (0) < 0) + (pairInSlot (1) < 0);
                       ++checks;
                   }
               },
                [this] { renderAndAutomate(); } });

    EXPECT_EQ (mixedUp, 0) << "of " << checks << " checks";
    EXPECT_GT (checks, fewestChecks);

    // Both slots still work: a round trip brings the live pair back.
    const auto live = pairInSlot (processor.getActiveSlot());
    processor.switchToB();
    processor.switchToA();
    EXPECT_EQ (pairInSlot (0), live);
    EXPECT_GE (pairInSlot (1), 0);
    expectNoStateChangeLeftOpen (processor);
}

TEST_F (BravikPorviscoAudioProcessorConcurrencyTest, ASlotsContentsAreReadTogetherWhileTheHostRestoresProjects)
{
    // Two projects whose slot A differs in everything: its pair, name, dirty flag and baseline.
    const juce::String names[2] = { "User/Two", "User/Eight" };
    const float baselines[2] = { 0.25f, 0.75f };
    juce::MemoryBlock projects[2];

    for (int p = 0; p < 2; ++p)
    {
        processor.getStateInformation (projects[p]);
        auto contents = HostStateChunk::read (projects[p].getData(), (int) projects[p].getSize());
        ASSERT_TRUE (contents.has_value());
        contents->activeSlot = 1;
        contents->blocks[0] = contents->blocks[(size_t) p];
        contents->presetNames[0] = names[p];
        contents->dirty[0] = p == 1;
        contents->hasBaseline[0] = true;
        contents->baselines[0].fill (baselines[p]);
        HostStateChunk::write (*contents, projects[p]);
    }

    processor.setStateInformation (projects[0].getData(), (int) projects[0].getSize());

    runWhile ([&] {
        // The gaps between the parts of one read are short: it takes many reads to hit one.
        for (int i = 0; i < 10000; ++i)
        {
            BravikPorviscoAudioProcessor::SlotContents slot;

            if (! processor.getSlotContents (0, slot))
                continue;

            const auto p = pairOf (SlotStateBlock::decode (slot.block, BravikPorviscoAudioProcessor::stateType, processor.parameterState));
            const auto together = p >= 0 && slot.name == names[p] && slot.dirty == (p == 1) && slot.hasBaseline && slot.baseline[5] == baselines[p];
            mixedUp += together ? 0 : 1;
            ++checks;
        }
    },
              { [&] {
                  for (int i = 0; ! finished; ++i)
                      processor.setStateInformation (projects[i % 2].getData(), (int) projects[i % 2].getSize());
              } });

    EXPECT_EQ (mixedUp, 0) << "of " << checks << " checks";
    EXPECT_GT (checks, 10);
}
