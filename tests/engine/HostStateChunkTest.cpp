/*
 * Checks how the processor writes its whole state into a host chunk and reads it back, along with
 * the text helpers the chunk relies on. The free functions chunkOf and xmlOf convert between an
 * XML tree and JUCE's binary XML form, so a test can take a saved chunk apart, change an attribute
 * or a slot's text, and feed it back through setStateInformation. The fixture owns one processor
 * that restores go into, while twoSlotChunk builds a separate source whose two slots differ, so a
 * restore shows which slot, name, flag and baseline came through. A refusal is proven by parameter
 * values, slots and names staying as they were.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "HostStateChunk.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

namespace
{
// Wraps a tree in JUCE's binary XML form, the same form xmlOf reads from a saved chunk, so a
// hand-edited tree can be restored.
juce::MemoryBlock chunkOf (const juce::XmlElement& root)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (root, chunk);
    return chunk;
}

std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& chunk)
{
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

class HostStateChunkProcessorTest : public ::testing::Test
{
protected:
    juce::MemoryBlock save (BravikPorviscoAudioProcessor& source)
    {
        juce::MemoryBlock chunk;
        source.getStateInformation (chunk);
        return chunk;
    }

    void restore (BravikPorviscoAudioProcessor& target, const juce::MemoryBlock& chunk)
    {
        target.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    /** A saved chunk of a processor whose slots hold Drive 2 (A) and Drive 8 (B), with B active and dirty. */
    juce::MemoryBlock twoSlotChunk()
    {
        // A separate source, so the fixture's processor stays untouched until a test restores into
        // it.
        BravikPorviscoAudioProcessor source;
        // Prepared so both slots hold blocks before one is stored and the other switched to.
        source.prepareToPlay (48000.0, 512);
        setPlainValue (source, "ts9DriveKnob", 2.0f);
        source.setSlotPresetName (0, "User/Alpha");
        // The baseline is taken after the drive is set, so slot A ends up clean.
        source.captureSlotBaseline (0);
        source.switchToB();
        setPlainValue (source, "ts9DriveKnob", 8.0f);
        source.setSlotPresetName (1, "Factory/Bass Grind");
        source.captureSlotBaseline (1);
        // Tone moves after B's baseline is taken, which leaves B dirty; A never sees this change
        // and keeps the default tone of 5 that the round trip checks.
        setPlainValue (source, "ts9ToneKnob", 9.0f);
        // Turned off so that a restore which leaves the default on can be told apart.
        source.setUiShortcutsEnabled (false);
        return save (source);
    }

    BravikPorviscoAudioProcessor processor;
};
} // namespace

//==============================================================================
TEST (HostStateChunkTest, BaselineListsHaveNineDecimalsAndFourteenValues)
{
    HostStateChunk::Baseline halves;
    halves.fill (0.5f);
    const auto list = HostStateChunk::formatBaseline (halves);
    // Fourteen halves give thirteen values that are each followed by a comma and a last one
    // without, each with nine decimals.
    EXPECT_EQ (list, juce::String::repeatedString ("0.500000000,", 13) + "0.500000000");

    struct Case
    {
        const char* list;
        std::vector<float> firstValues;
    };

    // Each case lists only the leading values it checks, and positions past the list read 0. A
    // token that does not parse, such as abc, still takes its place as 0, whereas an empty token
    // takes no place.
    const Case cases[] = {
        { "0.1,0.2,0.3", { 0.1f, 0.2f, 0.3f, 0.0f } },
        { "0.5,,0.25", { 0.5f, 0.25f, 0.0f } }, // the empty token is dropped
        { " 0.5 , 0.75 ", { 0.5f, 0.75f, 0.0f } },
        { "1.5,-0.5,nan,inf,0.125", { 1.0f, 0.0f, 0.0f, 0.0f, 0.125f } }, // clamped, non-finite gives 0
        { "", { 0.0f, 0.0f } },
        { "abc,0.5", { 0.0f, 0.5f } },
    };

    for (const auto& c : cases)
    {
        const auto values = HostStateChunk::parseBaseline (c.list);
        for (size_t i = 0; i < c.firstValues.size(); ++i)
            EXPECT_FLOAT_EQ (values[i], c.firstValues[i]) << c.list << " value " << i;
    }

    // Nineteen values of 0.25 and then 0.75: index 13 is still 0.25, so the six extra values, the
    // 0.75 among them, are ignored.
    const auto twenty = HostStateChunk::parseBaseline (juce::String::repeatedString ("0.25,", 19) + "0.75");
    EXPECT_FLOAT_EQ (twenty[13], 0.25f); // the first fourteen are used
}

TEST (HostStateChunkTest, DecodesOnlyBlocksWhoseCountTheTextCanCarry)
{
    juce::MemoryBlock original ("some slot bytes", 15);
    const auto encoded = original.toBase64Encoding();
    // Fifteen bytes round-trip through JUCE's count-dot-text encoding, and the spaces and line
    // break around the text are trimmed.
    EXPECT_EQ (HostStateChunk::decodeStateBlock ("  " + encoded + "\n"), original);

    // Worked example: in 20.abc the three characters of six bits give 18 bits, room for two bytes,
    // so a count of twenty is refused. The third text has room for 1398104 × 6 / 8 = 1048578
    // bytes, yet its count of 1048577 is still refused, so a count that large fails on its own.
    const juce::String hostile[] = {
        "-1.abc",         // JUCE's own decoder throws std::bad_alloc on this
        "1500000000.abc", // and allocates 1.5 GB for this
        "1048577." + juce::String::repeatedString ("a", 1398104),
        "0.",
        "20.abc", // three characters carry two bytes, not twenty
        "15",
        ".abc",
        "1e3.abc",
        " ",
        juce::String::repeatedString ("1", 2097153),
    };

    for (const auto& text : hostile)
        EXPECT_TRUE (HostStateChunk::decodeStateBlock (text).isEmpty()) << text.substring (0, 40);
}

//==============================================================================
TEST_F (HostStateChunkProcessorTest, WritesTheAttributesInOrder)
{
    const auto xml = xmlOf (save (processor));
    ASSERT_NE (xml, nullptr);
    // A chunk under this root tag is what a restore accepts, in any letter case.
    EXPECT_EQ (xml->getTagName(), "PORVISCOStateV3_RESET");

    const char* const order[] = { "isStateA", "uiShortcutsEnabled", "slotPresetA", "slotPresetB", "slotDirtyA", "slotDirtyB",
                                  "slotHasBaselineA", "slotHasBaselineB", "slotBaselineA01", "slotBaselineB01", "pluginVersion" };
    // Both the count and each position are asserted, so adding, dropping or reordering an
    // attribute on save fails here.
    ASSERT_EQ (xml->getNumAttributes(), (int) std::size (order));

    for (int i = 0; i < xml->getNumAttributes(); ++i)
        EXPECT_EQ (xml->getAttributeName (i), order[i]);

    EXPECT_EQ (xml->getStringAttribute ("isStateA"), "1");
    EXPECT_EQ (xml->getStringAttribute ("slotPresetA"), "Factory/Default");
    EXPECT_EQ (xml->getStringAttribute ("pluginVersion"), "1.2.0");
    ASSERT_EQ (xml->getNumChildElements(), 2);
    EXPECT_EQ (xml->getChildElement (0)->getTagName(), "STATE_A");
    EXPECT_EQ (xml->getChildElement (1)->getTagName(), "STATE_B");

    // Saved before any prepare: A holds the live state, B the encoding of an empty block.
    EXPECT_FALSE (HostStateChunk::decodeStateBlock (xml->getChildElement (0)->getAllSubText()).isEmpty());
    // The encoding of an empty MemoryBlock, so B decodes to nothing until the slots are prepared.
    EXPECT_EQ (xml->getChildElement (1)->getAllSubText(), juce::MemoryBlock().toBase64Encoding());
}

TEST_F (HostStateChunkProcessorTest, RoundTripRestoresBothSlotsNamesFlagsAndBaselines)
{
    const auto chunk = twoSlotChunk();
    // The fixture's processor was never prepared, so the restore alone has to bring in both slots.
    restore (processor, chunk);

    // isStateA was saved as false, so slot index 1 is active and its drive of 8 and tone of 9 are
    // live.
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 8.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9ToneKnob"), 9.0f);
    EXPECT_FALSE (processor.areUiShortcutsEnabled());

    juce::String nameOfA, nameOfB;
    processor.getSlotPresetNames (nameOfA, nameOfB);
    EXPECT_EQ (nameOfA, "User/Alpha");
    EXPECT_EQ (nameOfB, "Factory/Bass Grind");
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_TRUE (processor.isSlotDirty (1));
    EXPECT_TRUE (processor.hasSlotBaseline (0));
    EXPECT_TRUE (processor.hasSlotBaseline (1));

    // Saving again gives the same chunk: baselines survive to nine decimals.
    const auto original = xmlOf (chunk), again = xmlOf (save (processor));
    // Baselines are compared as text, so any change beyond nine decimals would alter the
    // attribute.
    for (auto* attribute : { "slotBaselineA01", "slotBaselineB01", "slotPresetA", "slotDirtyB", "isStateA" })
        EXPECT_EQ (again->getStringAttribute (attribute), original->getStringAttribute (attribute)) << attribute;

    // Switching shows A's stored block: drive 2 and the default tone of 5.
    processor.switchToA();
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 2.0f);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9ToneKnob"), 5.0f);
}

TEST_F (HostStateChunkProcessorTest, IgnoresChunksOfTheWrongSizeOrKind)
{
    const auto chunk = twoSlotChunk();
    // A value that no slot in the chunk holds, so any partial restore shows up as a drive other
    // than 4.
    setPlainValue (processor, "ts9DriveKnob", 4.0f);

    // One byte past 4 MiB, zero-filled behind a valid chunk. It is refused on size alone although
    // its start parses.
    juce::MemoryBlock tooLarge (4194305, true);
    tooLarge.copyFrom (chunk.getData(), 0, chunk.getSize());

    auto foreign = chunkOf (juce::XmlElement ("SomethingElse"));
    juce::XmlElement wrongState (*xmlOf (chunk));
    wrongState.setTagName ("PORVISCOStateV2");

    // Each input must leave the drive at 4 and slot A active: empty, oversize, another root, a
    // valid chunk under a different tag, and bytes that are not binary XML.
    for (const auto& bad : { juce::MemoryBlock(), tooLarge, foreign, chunkOf (wrongState), juce::MemoryBlock ("junk", 4) })
    {
        restore (processor, bad);
        EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 4.0f);
        EXPECT_EQ (processor.getActiveSlot(), 0);
    }

    // Null data with a nonzero size must be ignored and not read.
    processor.setStateInformation (nullptr, 100);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 4.0f);
}

TEST_F (HostStateChunkProcessorTest, AcceptsTheRootTagInAnyLetterCase)
{
    juce::XmlElement lowerCase (*xmlOf (twoSlotChunk()));
    lowerCase.setTagName ("porviscostatev3_reset");
    restore (processor, chunkOf (lowerCase));
    // Only the letter case differs from the saved tag, and a drive of 8 shows B came back active.
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 8.0f);
}

TEST_F (HostStateChunkProcessorTest, FallsBackToTheSlotThatApplies)
{
    juce::XmlElement xml (*xmlOf (twoSlotChunk()));

    xml.removeAttribute ("isStateA"); // missing: A first
    restore (processor, chunkOf (xml));
    EXPECT_EQ (processor.getActiveSlot(), 0);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 2.0f);

    xml.setAttribute ("isStateA", "1");
    // STATE_A no longer decodes while isStateA asks for A, so the restore turns to B and makes it
    // the active slot.
    xml.getChildByName ("STATE_A")->deleteAllTextElements();
    xml.getChildByName ("STATE_A")->addTextElement ("12.broken");
    restore (processor, chunkOf (xml));
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 8.0f);
}

TEST_F (HostStateChunkProcessorTest, AChunkWithNoUsableSlotChangesNothing)
{
    // The processor gets a state unlike the chunk's: drive 3, a name on B and a baseline on A
    // only. B's block is kept for comparison.
    processor.prepareToPlay (48000.0, 512);
    setPlainValue (processor, "ts9DriveKnob", 3.0f);
    processor.setSlotPresetName (1, "User/Kept");
    processor.captureSlotBaseline (0);
    juce::MemoryBlock slotB;
    ASSERT_TRUE (processor.getSlotBlock (1, slotB));

    juce::XmlElement xml (*xmlOf (twoSlotChunk()));
    // Both slots get text with a negative count, so neither decodes.
    for (auto* tag : HostStateChunk::slotTags)
    {
        xml.getChildByName (tag)->deleteAllTextElements();
        xml.getChildByName (tag)->addTextElement ("-1.abc");
    }
    restore (processor, chunkOf (xml));

    juce::String nameOfA, nameOfB;
    processor.getSlotPresetNames (nameOfA, nameOfB);
    // Nothing from the chunk is taken: the names, the shortcut switch, the baselines and B's block
    // all stay as they were.
    EXPECT_EQ (nameOfB, "User/Kept");
    EXPECT_TRUE (processor.areUiShortcutsEnabled());
    EXPECT_TRUE (processor.hasSlotBaseline (0));
    EXPECT_FALSE (processor.hasSlotBaseline (1));
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 3.0f);

    juce::MemoryBlock slotBAfter;
    ASSERT_TRUE (processor.getSlotBlock (1, slotBAfter));
    EXPECT_EQ (slotBAfter, slotB);
}

TEST_F (HostStateChunkProcessorTest, RestoresBlankNamesAndHostileBaselinesSafely)
{
    juce::XmlElement xml (*xmlOf (twoSlotChunk()));
    xml.setAttribute ("slotPresetA", "   ");
    // A blank name falls back to Factory/Default, and the list is read as parseBaseline reads it:
    // nan gives 0, 2.5 gives 1, -1 gives 0.
    xml.setAttribute ("slotBaselineA01", "nan,2.5,-1,0.5");
    restore (processor, chunkOf (xml));

    juce::String nameOfA, nameOfB;
    processor.getSlotPresetNames (nameOfA, nameOfB);
    EXPECT_EQ (nameOfA, "Factory/Default");
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (0)[0], 0.0f);
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (0)[1], 1.0f);
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (0)[2], 0.0f);
    EXPECT_FLOAT_EQ (processor.getSlotBaseline (0)[3], 0.5f);
}

TEST_F (HostStateChunkProcessorTest, AChunkSavedBeforePreparingStillSwitchesAfterwards)
{
    juce::MemoryBlock early;

    {
        BravikPorviscoAudioProcessor source;
        setPlainValue (source, "ts9DriveKnob", 6.0f);
        early = save (source); // B is still empty here
    }

    processor.prepareToPlay (44100.0, 256); // the slots are initialised before the restore arrives
    restore (processor, early);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 6.0f);

    // B's empty block must not make the switch fail; the drive is still 6 afterwards, so B came to
    // hold the live state.
    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 6.0f);
}

TEST_F (HostStateChunkProcessorTest, AMissingShortcutSwitchRestoresAsOn)
{
    juce::XmlElement xml (*xmlOf (twoSlotChunk())); // saved with the shortcuts off
    restore (processor, chunkOf (xml));
    ASSERT_FALSE (processor.areUiShortcutsEnabled());

    xml.removeAttribute ("uiShortcutsEnabled");
    restore (processor, chunkOf (xml));
    EXPECT_TRUE (processor.areUiShortcutsEnabled());
}

TEST_F (HostStateChunkProcessorTest, RestoringKeepsTheCurrentBypass)
{
    const auto chunk = twoSlotChunk();
    setPlainValue (processor, "bypassOn", 1.0f);
    restore (processor, chunk);
    EXPECT_FLOAT_EQ (plainValue (processor, "bypassOn"), 1.0f);
}

namespace
{
/** A valid slot block just under the size limit whose text JUCE escapes to several times its
    size when it writes the tree again: 500,000 characters U+07FF in a parameter's value. */
juce::MemoryBlock blockThatGrowsWhenRewritten()
{
    // Built as text and turned into binary XML with binaryXmlOfText, so the stored bytes stay
    // small while the rewritten form does not.
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PORVISCOParamsV3_RESET><PARAM id=\"ts9ToneKnob\" value=\"9.0\"/><PARAM id=\"inputGain\" value=\"");
    text += juce::String::repeatedString (juce::String::charToString ((juce::juce_wchar) 0x7ff), 500000);
    text += "\"/></PORVISCOParamsV3_RESET>";

    return binaryXmlOfText (text);
}
} // namespace

TEST_F (HostStateChunkProcessorTest, ABlockThatWouldGrowPastTheLimitIsRefusedAndTheSlotKept)
{
    const auto growing = blockThatGrowsWhenRewritten();
    // The block itself passes the size check; only its rewritten form is too large.
    ASSERT_LE (growing.getSize(), SlotStateBlock::maxSize);

    processor.prepareToPlay (48000.0, 512);
    juce::MemoryBlock before;
    // Prepared so that B has a block to compare against.
    ASSERT_TRUE (processor.getSlotBlock (1, before));

    // storeSlotBlock reports the refusal as false, and B keeps its earlier bytes.
    EXPECT_FALSE (processor.storeSlotBlock (1, growing));

    juce::MemoryBlock after;
    ASSERT_TRUE (processor.getSlotBlock (1, after));
    EXPECT_EQ (after, before);
}

TEST_F (HostStateChunkProcessorTest, AChunkRestoredWithAnUnusableSlotStillSavesOneThatLoads)
{
    processor.prepareToPlay (48000.0, 512);

    juce::XmlElement xml (*xmlOf (twoSlotChunk()));
    // A is asked for, so the live drive of 2 comes from A, and B is the slot whose block cannot be
    // used.
    xml.setAttribute ("isStateA", "1");
    auto* slotB = xml.getChildByName ("STATE_B");
    slotB->deleteAllTextElements();
    slotB->addTextElement (blockThatGrowsWhenRewritten().toBase64Encoding());

    restore (processor, chunkOf (xml));
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 2.0f);

    // The unusable slot was filled from the live state, so switching to it works...
    processor.switchToB();
    EXPECT_EQ (processor.getActiveSlot(), 1);

    // ...and the next save stays within what a restore accepts.
    const auto saved = save (processor);
    // The saved chunk must fit the limit that a restore checks, or the processor would write a
    // chunk it then refuses.
    EXPECT_LE (saved.getSize(), (size_t) HostStateChunk::maxChunkSize);

    BravikPorviscoAudioProcessor fresh;
    restore (fresh, saved);
    // A fresh processor takes the chunk with B active, and B holds A's drive of 2.
    EXPECT_EQ (fresh.getActiveSlot(), 1);
    EXPECT_FLOAT_EQ (plainValue (fresh, "ts9DriveKnob"), 2.0f);
}

TEST_F (HostStateChunkProcessorTest, AChunkWithHugeNamesStillSavesOneThatLoads)
{
    // Line breaks, which JUCE's writer escapes to five bytes each: taken as they are, names of
    // this size would make the next save larger than any restore accepts.
    juce::XmlElement xml (*xmlOf (twoSlotChunk()));
    // Placeholders are swapped into the single-line text, so the names reach the chunk with raw
    // line breaks and not escaped ones.
    xml.setAttribute ("slotPresetA", "hugeNameOfA");
    xml.setAttribute ("slotPresetB", "hugeNameOfB");
    // 1,400,001 characters, 700000 of them line breaks: at five bytes each once escaped, one name
    // alone would come to 4,200,001 bytes on the next save.
    const auto huge = "a" + juce::String::repeatedString ("\na", 700000);
    const auto text = xml.toString (juce::XmlElement::TextFormat().singleLine())
                          .replace ("hugeNameOfA", huge)
                          .replace ("hugeNameOfB", huge);
    const auto chunk = binaryXmlOfText (text);
    // Written raw, the chunk fits the limit and is accepted.
    ASSERT_LE (chunk.getSize(), (size_t) HostStateChunk::maxChunkSize);

    restore (processor, chunk);
    EXPECT_FLOAT_EQ (plainValue (processor, "ts9DriveKnob"), 8.0f);

    const auto saved = save (processor);
    // The next save still fits the limit, so the processor cannot have written both names back in
    // full.
    EXPECT_LE (saved.getSize(), (size_t) HostStateChunk::maxChunkSize);

    BravikPorviscoAudioProcessor fresh;
    restore (fresh, saved);
    EXPECT_FLOAT_EQ (plainValue (fresh, "ts9DriveKnob"), 8.0f);
    EXPECT_EQ (fresh.getActiveSlot(), 1);
}
