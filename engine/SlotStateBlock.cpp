#include "SlotStateBlock.h"
#include "UntrustedXml.h"

#include "ParameterIds.h"

namespace
{
const juce::Identifier paramType ("PARAM");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

/** The document element of a valid block, or null. */
std::unique_ptr<juce::XmlElement> parseValid (const juce::MemoryBlock& block, const juce::Identifier& stateType)
{
    if (block.isEmpty() || block.getSize() > SlotStateBlock::maxSize)
        return nullptr;

    auto xml = UntrustedXml::fromBinary (block.getData(), (int) block.getSize());
    return xml != nullptr && xml->getTagName() == stateType.toString() ? std::move (xml) : nullptr;
}

const juce::RangedAudioParameter* parameterOfChild (const juce::ValueTree& child, const juce::AudioProcessorValueTreeState& parameters)
{
    return child.hasType (paramType) ? parameters.getParameter (child[idProperty].toString()) : nullptr;
}
} // namespace

bool SlotStateBlock::isValid (const juce::MemoryBlock& block, const juce::Identifier& stateType)
{
    return parseValid (block, stateType) != nullptr;
}

juce::ValueTree SlotStateBlock::decode (const juce::MemoryBlock& block, const juce::Identifier& stateType, const juce::AudioProcessorValueTreeState& parameters)
{
    const auto xml = parseValid (block, stateType);
    return xml != nullptr ? ownContent (*xml, parameters) : juce::ValueTree();
}

juce::ValueTree SlotStateBlock::ownContent (const juce::XmlElement& xml, const juce::AudioProcessorValueTreeState& parameters)
{
    juce::ValueTree kept (xml.getTagName());

    for (const auto* child : xml.getChildIterator())
    {
        if (child->getTagName() != paramType.toString())
            continue;

        const auto id = child->getStringAttribute (idProperty);

        if (parameters.getParameter (id) == nullptr)
            continue;

        removeParamChild (kept, id);
        juce::ValueTree param (paramType);
        param.setProperty (idProperty, id, nullptr);

        // A missing value stays missing: the parameter state gives such a parameter its default.
        if (child->hasAttribute (valueProperty))
            param.setProperty (valueProperty, child->getStringAttribute (valueProperty), nullptr);

        kept.appendChild (param, nullptr);
    }

    return kept;
}

bool SlotStateBlock::encode (const juce::ValueTree& tree, juce::MemoryBlock& block)
{
    if (const auto xml = tree.createXml())
    {
        juce::AudioProcessor::copyXmlToBinary (*xml, block);

        // Re-encoding can grow a block (JUCE escapes non-ASCII text), and one above the limit
        // would be refused everywhere later, and make a saved host chunk too large to load.
        if (! block.isEmpty() && block.getSize() <= maxSize)
            return true;
    }

    block.reset();
    return false;
}

void SlotStateBlock::removeSessionProperties (juce::ValueTree& tree)
{
    tree.removeProperty ("isStateA", nullptr);
    tree.removeProperty ("presetName", nullptr);
}

void SlotStateBlock::stripSessionProperties (juce::ValueTree& tree)
{
    removeSessionProperties (tree);
    removeParamChild (tree, ParameterIds::bypassOn);
}

void SlotStateBlock::removeParamChild (juce::ValueTree& tree, const juce::String& id)
{
    for (auto i = tree.getNumChildren(); --i >= 0;)
    {
        const auto child = tree.getChild (i);

        if (child.hasType (paramType) && child[idProperty].toString() == id)
            tree.removeChild (i, nullptr);
    }
}

bool SlotStateBlock::copyParamChild (const juce::ValueTree& source, juce::ValueTree& target, const juce::String& id)
{
    removeParamChild (target, id);

    for (const auto& child : source)
    {
        if (child.hasType (paramType) && child[idProperty].toString() == id)
        {
            target.appendChild (child.createCopy(), nullptr);
            return true;
        }
    }

    return false;
}

void SlotStateBlock::resetTreeToDefaults (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto child : tree)
    {
        if (const auto* parameter = parameterOfChild (child, parameters))
            child.setProperty (valueProperty, defaultPlainValue (*parameter), nullptr);

        resetTreeToDefaults (child, parameters);
    }
}

void SlotStateBlock::replaceNonFiniteValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters)
{
    for (auto child : tree)
    {
        // The parameter state takes a value from every direct child that names a parameter,
        // whatever the child's type, so every such child is checked.
        const auto* parameter = parameters.getParameter (child[idProperty].toString());

        // Read as the parameter state reads it: text through getFloatValue, which turns "nan" and "inf" into those values.
        if (parameter != nullptr && child.hasProperty (valueProperty) && ! std::isfinite ((float) child[valueProperty]))
            child.setProperty (valueProperty, defaultPlainValue (*parameter), nullptr);
    }
}

float SlotStateBlock::defaultPlainValue (const juce::RangedAudioParameter& parameter)
{
    const auto& range = parameter.getNormalisableRange();
    return range.snapToLegalValue (range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, parameter.getDefaultValue())));
}
