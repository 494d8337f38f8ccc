#include "HostStateChunk.h"
#include "SlotStateBlock.h"
#include "UntrustedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace HostStateChunk
{
juce::String formatBaseline (const Baseline& values)
{
    juce::StringArray texts;

    for (auto value : values)
        texts.add (juce::String (value, 9));

    return texts.joinIntoString (",");
}

Baseline parseBaseline (const juce::String& list)
{
    juce::StringArray tokens;
    tokens.addTokens (list, ",", {});
    tokens.trim();
    tokens.removeEmptyStrings();

    Baseline values {};

    for (int i = 0; i < juce::jmin (tokens.size(), (int) values.size()); ++i)
    {
        const auto value = tokens[i].getFloatValue();
        values[(size_t) i] = std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f;
    }

    return values;
}

juce::MemoryBlock decodeStateBlock (const juce::String& text)
{
    const auto trimmed = text.trim();

    if (trimmed.isEmpty() || trimmed.length() > maxSlotTextLength)
        return {};

    // JUCE writes the byte count as plain decimal digits; each following character carries six bits.
    const auto countText = trimmed.upToFirstOccurrenceOf (".", false, false);
    const auto numEncodedChars = trimmed.length() - countText.length() - 1;

    if (countText.isEmpty() || countText.length() > 7 || ! countText.containsOnly ("0123456789") || numEncodedChars < 0)
        return {};

    const auto count = (size_t) countText.getLargeIntValue();

    if (count == 0 || count > SlotStateBlock::maxSize || count > (size_t) numEncodedChars * 6 / 8)
        return {};

    juce::MemoryBlock block;

    if (! block.fromBase64Encoding (trimmed) || block.getSize() != count)
        return {};

    return block;
}

void sanitizeStateBlock (juce::MemoryBlock& block)
{
    if (block.isEmpty())
        return;

    const auto xml = UntrustedXml::fromBinary (block.getData(), (int) block.getSize());

    if (xml == nullptr)
        return;

    auto tree = juce::ValueTree::fromXml (*xml);

    if (! tree.isValid())
        return;

    tree.removeProperty ("isStateA", nullptr);
    tree.removeProperty ("presetName", nullptr);

    juce::MemoryBlock cleaned;
    SlotStateBlock::encode (tree, cleaned); // empty when the cleaned block would be too large to use
    block = std::move (cleaned);
}
} // namespace HostStateChunk
