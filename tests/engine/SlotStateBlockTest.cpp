#include "BravikPorviscoAudioProcessor.h"
#include "SlotStateBlock.h"

#include <gtest/gtest.h>

namespace
{
const juce::Identifier stateType (BravikPorviscoAudioProcessor::stateType);

juce::ValueTree param (const juce::String& id, const juce::var& value)
{
    juce::ValueTree child ("PARAM");
    child.setProperty ("id", id, nullptr);
    child.setProperty ("value", value, nullptr);
    return child;
}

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
    EXPECT_TRUE (SlotStateBlock::encode (tree, block));
    return block;
}

juce::var valueOf (const juce::ValueTree& tree, const juce::String& id)
{
    return tree.getChildWithProperty ("id", id)["value"];
}
} // namespace

TEST (SlotStateBlockTest, DecodesWhatItEncodes)
{
    const auto tree = stateWith ({ { "ts9DriveKnob", 2.5 }, { "hpfHz", 120.0 } });
    const auto decoded = SlotStateBlock::decode (encoded (tree), stateType);

    ASSERT_TRUE (decoded.isValid());
    EXPECT_TRUE (decoded.isEquivalentTo (tree)) << decoded.toXmlString();
}

TEST (SlotStateBlockTest, AcceptsBlocksUpToOneMebibyte)
{
    // Bytes after the recorded XML length are ignored by the reader, so padding changes only the size.
    auto block = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }));

    block.setSize (SlotStateBlock::maxSize, true);
    EXPECT_TRUE (SlotStateBlock::isValid (block, stateType));

    block.setSize (SlotStateBlock::maxSize + 1, true);
    EXPECT_FALSE (SlotStateBlock::isValid (block, stateType));
}

TEST (SlotStateBlockTest, RefusesEmptyForeignAndUnreadableBlocks)
{
    const juce::MemoryBlock empty;
    const juce::MemoryBlock text ("not binary xml", 14);
    const auto lowerCase = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "porviscoparamsv3_reset"));
    const auto otherCase = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "PORVISCOParamsV3_Reset"));
    const auto otherType = encoded (stateWith ({ { "ts9DriveKnob", 2.5 } }, "SomethingElse"));

    for (const auto* block : { &empty, &text, &lowerCase, &otherCase, &otherType })
    {
        EXPECT_FALSE (SlotStateBlock::isValid (*block, stateType));
        EXPECT_FALSE (SlotStateBlock::decode (*block, stateType).isValid());
    }
}

TEST (SlotStateBlockTest, StrippingRemovesSessionPropertiesAndEveryBypassChild)
{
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

    EXPECT_TRUE (SlotStateBlock::copyParamChild (source, target, "bypassOn"));
    ASSERT_EQ (target.getNumChildren(), 2);
    EXPECT_EQ (target.getChild (1)["id"].toString(), "bypassOn");
    EXPECT_EQ ((int) target.getChild (1)["value"], 1);

    EXPECT_FALSE (SlotStateBlock::copyParamChild (source, target, "ts9DriveKnob"));
    EXPECT_EQ (target.getNumChildren(), 1);
}

TEST (SlotStateBlockTest, ResetsEveryKnownParameterToItsDefault)
{
    BravikPorviscoAudioProcessor processor;
    auto tree = stateWith ({ { "ts9DriveKnob", 9.0 }, { "hpfHz", 500.0 }, { "limiterButton", 2 }, { "unknown", 3.0 } });
    juce::ValueTree nested ("GROUP");
    nested.appendChild (param ("globalMix", 10.0), nullptr);
    tree.appendChild (nested, nullptr);

    SlotStateBlock::resetTreeToDefaults (tree, processor.parameterState);

    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "hpfHz"), 10.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "limiterButton"), 0.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "unknown"), 3.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (nested, "globalMix"), 100.0f);
}

TEST (SlotStateBlockTest, NonFiniteValuesTakeTheParametersDefault)
{
    BravikPorviscoAudioProcessor processor;

    auto written = stateWith ({ { "ts9DriveKnob", "nan" },
                                { "ts9ToneKnob", "inf" },
                                { "inputGain", "-inf" },
                                { "lpfHz", "1e39" },
                                { "globalMix", "42.5" } });

    // The parameter state reads a child of any type that names a parameter.
    written.appendChild (juce::ValueTree ("OTHER", { { "id", "wetPolarity" }, { "value", "nan" } }), nullptr);

    // As a block delivers them: text read back from XML.
    auto tree = SlotStateBlock::decode (encoded (written), stateType);

    SlotStateBlock::replaceNonFiniteValues (tree, processor.parameterState);

    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9DriveKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "ts9ToneKnob"), 5.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "inputGain"), 0.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "lpfHz"), 20000.0f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "globalMix"), 42.5f);
    EXPECT_FLOAT_EQ ((float) valueOf (tree, "wetPolarity"), 0.0f);
}

TEST (SlotStateBlockTest, RemovingSessionPropertiesFromABlockKeepsEverythingElse)
{
    juce::ValueTree tree (BravikPorviscoAudioProcessor::stateType);
    tree.setProperty ("isStateA", 1, nullptr);
    tree.setProperty ("presetName", "x", nullptr);
    tree.setProperty ("other", 2, nullptr);
    tree.appendChild (juce::ValueTree ("PARAM", { { "id", "bypassOn" }, { "value", 1.0 } }), nullptr);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), block);
    SlotStateBlock::removeSessionProperties (block);

    const auto cleaned = juce::ValueTree::fromXml (*juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize()));
    EXPECT_FALSE (cleaned.hasProperty ("isStateA"));
    EXPECT_FALSE (cleaned.hasProperty ("presetName"));
    EXPECT_TRUE (cleaned.hasProperty ("other"));
    EXPECT_EQ (cleaned.getNumChildren(), 1);

    juce::MemoryBlock garbage ("not xml at all", 14);
    auto unchanged = garbage;
    SlotStateBlock::removeSessionProperties (unchanged);
    EXPECT_EQ (unchanged, garbage);
}
