/*
 * Tests StateClipboard, a process-wide store of a copied state block together with its preset
 * name, dirty flag and baseline values. store replaces every field at once and read returns them
 * all, while holdsValidBlock says whether the block is one the processor would take as a slot's
 * state.
 */
#include "StateClipboard.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock binaryOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (xml, block);
    return block;
}
} // namespace

TEST (StateClipboardTest, OneClipboardForTheProcessEmptyUntilTheFirstCopy)
{
    auto& clipboard = StateClipboard::getInstance();
    // Every call returns the same object, so all editors in one process share what was copied.
    EXPECT_EQ (&clipboard, &StateClipboard::getInstance());

    const auto empty = clipboard.read();
    EXPECT_TRUE (empty.block.isEmpty());
    EXPECT_TRUE (empty.name.isEmpty());
    EXPECT_FALSE (empty.dirty || empty.hasBaseline);
    EXPECT_FALSE (clipboard.holdsValidBlock());
}

TEST (StateClipboardTest, OffersAPasteOnlyForABlockTheProcessorWouldTake)
{
    BravikPorviscoAudioProcessor processor;
    juce::MemoryBlock slotBlock;
    ASSERT_TRUE (processor.getSlotBlock (0, slotBlock));

    const juce::MemoryBlock garbage ("not a state block", 17);
    // Only the block from getSlotBlock is pasteable. An empty block, bytes that are not binary
    // XML, and XML whose root has another name (including the whole host chunk's) are refused.
    const struct
    {
        const char* what;
        juce::MemoryBlock block;
        bool pasteable;
    } cases[] = {
        { "a slot's block", slotBlock, true },
        { "nothing", {}, false },
        { "bytes that are no binary XML", garbage, false },
        { "another plug-in's tree", binaryOf (juce::XmlElement ("OtherParams")), false },
        { "a whole host chunk", binaryOf (juce::XmlElement ("PORVISCOStateV3_RESET")), false },
    };

    StateClipboard clipboard;

    for (const auto& c : cases)
    {
        StateClipboard::Contents contents;
        contents.block = c.block;
        contents.name = "User/Copied";
        contents.dirty = true;
        contents.hasBaseline = true;
        contents.baseline.fill (0.5f);
        clipboard.store (contents);

        EXPECT_EQ (clipboard.holdsValidBlock(), c.pasteable) << c.what;

        // Each copy replaces the whole content.
        const auto read = clipboard.read();
        EXPECT_EQ (read.block, c.block) << c.what;
        EXPECT_EQ (read.name, "User/Copied");
        EXPECT_TRUE (read.dirty && read.hasBaseline);
        // Index 13 samples the filled baseline. A refused block is still stored whole, together
        // with its other fields.
        EXPECT_EQ (read.baseline[13], 0.5f);
    }
}
