/*
 * Tests SlotStateBlock's static helpers, which turn a processor state tree into a binary block and
 * back and clean such trees. encode, decode and isValid check the block's type and size.
 * stripSessionProperties and copyParamChild edit the tree's PARAM children. resetTreeToDefaults,
 * replaceNonFiniteValues and ownContent take a processor's parameterState to look up parameters
 * and their defaults. The helpers build trees of PARAM children with id and value properties.
 */
#include "BravikPorviscoAudioProcessor.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

namespace
{
// Every valid block must carry this type; the comparison is exact, including letter case.
const juce::Identifier stateType (BravikPorviscoAudioProcessor::stateType);

juce::ValueTree param (const juce::String& id, const juce::var& value)
{
    juce::ValueTree child ("PARAM");
    child.setProperty ("id", id, nullptr);
    child.setProperty ("value", value, nullptr);
    return child;
}

// Children are appended in list order, and duplicate ids are kept, as the stripping test needs.
juce::ValueTree stateWith (std::initializer_list<std::pair<const char*, juce::var>> values, const juce::Identifier& type = stateType)
{
    juce::ValueTree tree (type);

    for (const auto& [id, value] : values)
        tree.appendChild (param (id, value), nullptr);

    return tree;
}

juce::MemoryBlock encoded (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    // A failed encode is reported but the test goes on with the empty block.
    EXPECT_TRUE (SlotStateBlock::encode (tree, block));
    return block;
}

// Reads the value of the first child with that id; if there is no such child, the result is a void
// var.
juce::var valueOf (const juce::ValueTree& tree, const juce::String& id)
{
    return tree.getChildWithProperty ("id", id)["value"];
}
} // namespace

TEST (SlotStateBlockTest, DecodesWhatItEncodes)
{
    BravikPorviscoAudioProcessor processor;
    const auto tree = stateWith ({ { "ts9DriveKnob", 2.5 }, { "hpfHz", 120.0 } });
    const auto decoded = SlotStateBlock::decode (encoded (tree), stateType, processor.parameterState);

    ASSERT_TRUE (decoded.isValid());
    // Equivalence compares properties and children; the XML is printed on failure.
    EXPECT_TRUE (decoded.isEquivalentTo (tree)) << decoded.toXmlString();
}

TEST (SlotStateBlockTest, AcceptsBlocksUpToOneMebibyte)
{
    // Bytes after the recorded XML length are ignored by the reader, so padding changes only the size.
    auto block = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }));

    // setSize with true zero-fills the added bytes. maxSize is accepted, and one byte more is
    // refused.
    block.setSize (SlotStateBlock::maxSize, true);
    EXPECT_TRUE (SlotStateBlock::isValid (block, stateType));

    block.setSize (SlotStateBlock::maxSize + 1, true);
    EXPECT_FALSE (SlotStateBlock::isValid (block, stateType));
}

TEST (SlotStateBlockTest, RefusesEmptyForeignAndUnreadableBlocks)
{
    BravikPorviscoAudioProcessor processor;
    const juce::MemoryBlock empty;
    const juce::MemoryBlock text ("not binary xml", 14);
    // These types differ from the state type only in letter case, and they must be refused like an
    // unrelated type.
    const auto lowerCase = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "porviscoparamsv3_reset"));
    const auto otherCase = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "PORVISCOParamsV3_Reset"));
    const auto otherType = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "SomethingElse"));

    for (const auto* block : { &empty, &text, &lowerCase, &otherCase, &otherType })
    {
        EXPECT_FALSE (SlotStateBlock::isValid (*block, stateType));
        EXPECT_FALSE (SlotStateBlock::decode (*block, stateType, processor.parameterState).isValid());
    }
}

TEST (SlotStateBlockTest, StrippingRemovesSessionPropertiesAndEveryBypassChild)
{
    // The two bypassOn children must both go, and the remaining children keep their order.
    auto tree = stateWith ({ { "bypassOn", 1 }, { "ts9DriveKnob", 2.5 }, { "bypassOn", 0 }, { "globalMix", 50.0 } });
    tree.setProperty ("isStateA", true, nullptr);
    tree.setProperty ("presetName", "User/X", nullptr);
    tree.setProperty ("other", 7, nullptr);

    SlotStateBlock::stripSessionProperties (tree);

    EXPECT_FALSE (tree.hasProperty ("isStateA"));
    EXPECT_FALSE (tree.hasProperty ("presetName"));
    EXPECT_TRUE (tree.hasProperty ("other"));
    ASSERT_EQ (tree.getNumChildren(), 2);
    EXPECT_EQ (tree.getChild (0)["id"].toString(), "ts9DriveKnob");
    EXPECT_EQ (tree.getChild (1)["id"].toString(), "globalMix");
}

TEST (SlotStateBlockTest, CopyingAParamChildReplacesItAtTheEnd)
{
    const auto source = stateWith ({ { "bypassOn", 1 } });
    auto target = stateWith ({ { "bypassOn", 0 }, { "ts9DriveKnob", 2.5 } });

    // The target's own bypassOn is removed and the source's is appended, giving ts9DriveKnob, then
    // bypassOn with value 1.
    EXPECT_TRUE (SlotStateBlock::copyParamChild (source, target, "bypassOn"));
    ASSERT_EQ (target.getNumChildren(), 2);
    EXPECT_EQ (target.getChild (1)["id"].toString(), "bypassOn");
    EXPECT_EQ ((int) target.getChild (1)["value"], 1);

    // The source has no ts9DriveKnob, so the call returns false, yet the target's ts9DriveKnob is
    // still removed, leaving one child.
    EXPECT_FALSE (SlotStateBlock::copyParamChild (source, target, "ts9DriveKnob"));
    EXPECT_EQ (target.getNumChildren(), 1);
}

TEST (SlotStateBlockTest, ResetsEveryKnownParameterToItsDefault)
{
    BravikPorviscoAudioProcessor processor;
    // An unknown id keeps its value, and the nested GROUP's child is reset too, so the reset
    // reaches below the top level.
    auto tree = stateWith ({ { "ts9DriveKnob", 9.0 }, { "hpfHz", 500.0 }, { "limiterButton", 2 }, { "unknown", 3.0 } });
    juce::ValueTree nested ("GROUP");
    nested.appendChild (param ("globalMix", 10.0), nullptr);
    tree.appendChild (nested, nullptr);

    SlotStateBlock::resetTreeToDefaults (tree, processor.parameterState);

    // Defaults: drive 5, high-pass 10 Hz, limiter mode 0 and mix 100.
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "hpfHz"), 10.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "limiterButton"), 0.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "unknown"), 3.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (nested, "globalMix"), 100.0f);
}

TEST (SlotStateBlockTest, NonFiniteValuesTakeTheParametersDefault)
{
    BravikPorviscoAudioProcessor processor;

    // Values as text, as XML delivers them.
    auto tree = stateWith ({ { "ts9DriveKnob", "nan" },
                             { "ts9ToneKnob", "inf" },
                             { "inputGain", "-inf" },
                             { "lpfHz", "1e39" },
                             { "globalMix", "42.5" } });

    // The parameter state reads a child of any type that names a parameter: such a child is
    // checked too (the tree is built here, as a decoded block would keep no such child).
    tree.appendChild (juce::ValueTree ("OTHER", { { "id", "hpfHz" }, { "value", "nan" } }), nullptr);

    SlotStateBlock::replaceNonFiniteValues (tree, processor.parameterState);

    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "inputGain"), 0.0f);
    // 1e39 is beyond float's largest value, so it counts as non-finite and becomes the 20000 Hz
    // default.
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "lpfHz"), 20000.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "globalMix"), 42.5f);
    // The OTHER child is checked as well and takes hpfHz's default of 10.
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "hpfHz"), 10.0f);
}

TEST (SlotStateBlockTest, KeepsOnlyWhatTheParameterStateWrites)
{
    BravikPorviscoAudioProcessor processor;

    // JUCE's ValueTree::fromXml would allocate the byte count a "base64:" attribute claims, or
    // throw for a negative one.
    const auto xml = juce::parseXML (R"(<PORVISCOParamsV3_RESET isStateA="1" presetName="User/X" foreign="2" base64:big="-5.AAAA">
                                          <PARAM id="ts9DriveKnob" value="2.5"/>
                                          <PARAM id="unknown" value="3.0"/>
                                          <PARAM id="hpfHz" value="120.0" extra="x"><PARAM id="globalMix" value="10.0"/></PARAM>
                                          <PARAM id="ts9DriveKnob" value="7.5"/>
                                          <PARAM id="lpfHz"/>
                                          <PARAM id="inputGain" base64:value="2000000000.AAAA"/>
                                          <GROUP id="globalMix" value="10.0"/>
                                          <param id="globalMix" value="10.0"/>
                                          text
                                          <PARAM id="bypassOn" value="1"/>
                                        </PORVISCOParamsV3_RESET>)");
    ASSERT_NE (xml, nullptr);

    // The parameters in the document's order, each once (the last of two, which the parameter
    // state would apply too), bypassOn included, a missing value left missing, nothing else.
    juce::ValueTree expected (stateType);
    // hpfHz comes first because the kept ts9DriveKnob (7.5) is the later of the two and follows it
    // in the document.
    expected.appendChild (param ("hpfHz", "120.0"), nullptr);
    expected.appendChild (param ("ts9DriveKnob", "7.5"), nullptr);
    // The nested child, the extra attribute, the unknown id, GROUP, lower-case param and the text
    // are all gone.
    expected.appendChild (juce::ValueTree ("PARAM", { { "id", "lpfHz" } }), nullptr);
    // The base64 value is dropped, not decoded, leaving inputGain without a value.
    expected.appendChild (juce::ValueTree ("PARAM", { { "id", "inputGain" } }), nullptr);
    expected.appendChild (param ("bypassOn", "1"), nullptr);

    // The kept tree's XML is printed on failure.
    const auto kept = SlotStateBlock::ownContent (*xml, processor.parameterState);
    EXPECT_TRUE (kept.isEquivalentTo (expected)) << kept.toXmlString();
}
