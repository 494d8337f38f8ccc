/*
 * Turns Contents into a host chunk and back. write sets one root attribute per field and per slot,
 * adds one child element per slot holding its state block as JUCE base64 text, and stores the
 * element as JUCE binary XML. read bounds the chunk's size, parses it through UntrustedXml, checks
 * the root tag and reads each field back, a missing one as its default. The baseline and block
 * helpers below do the per-slot text conversions for both directions.
 */
#include "HostStateChunk.h"
#include "SlotStateBlock.h"
#include "UntrustedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace HostStateChunk
{
namespace
{
// Indexed by slot, A at 0, in the same order as slotTags, so write and read pair each attribute
// with the same slot.
const char* const presetAttributes[2] = { "slotPresetA", "slotPresetB" };
const char* const dirtyAttributes[2] = { "slotDirtyA", "slotDirtyB" };
const char* const hasBaselineAttributes[2] = { "slotHasBaselineA", "slotHasBaselineB" };
const char* const baselineAttributes[2] = { "slotBaselineA01", "slotBaselineB01" };
} // namespace

void write (const Contents& contents, juce::MemoryBlock& destData)
{
    juce::XmlElement root (rootTag);
    // Slot 0 is written as 1; read maps a true or missing value back to slot 0.
    root.setAttribute ("isStateA", contents.activeSlot == 0 ? 1 : 0);
    root.setAttribute ("uiShortcutsEnabled", contents.uiShortcutsEnabled ? 1 : 0);

    for (size_t slot = 0; slot < 2; ++slot)
        root.setAttribute (presetAttributes[slot], contents.presetNames[slot]);

    for (size_t slot = 0; slot < 2; ++slot)
        root.setAttribute (dirtyAttributes[slot], contents.dirty[slot] ? 1 : 0);

    for (size_t slot = 0; slot < 2; ++slot)
        root.setAttribute (hasBaselineAttributes[slot], contents.hasBaseline[slot] ? 1 : 0);

    for (size_t slot = 0; slot < 2; ++slot)
        root.setAttribute (baselineAttributes[slot], formatBaseline (contents.baselines[slot]));

    for (size_t slot = 0; slot < 2; ++slot)
        root.createNewChildElement (slotTags[slot])->addTextElement (contents.blocks[slot].toBase64Encoding());

    root.setAttribute ("pluginVersion", JucePlugin_VersionString);
    juce::AudioProcessor::copyXmlToBinary (root, destData);
}

std::optional<Contents> read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < 1 || sizeInBytes > maxChunkSize)
        return {};

    const auto xml = UntrustedXml::fromBinary (data, sizeInBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootTag))
        return {};

    Contents contents;
    contents.activeSlot = xml->getBoolAttribute ("isStateA", true) ? 0 : 1;
    contents.uiShortcutsEnabled = xml->getIntAttribute ("uiShortcutsEnabled", 1) != 0;

    for (size_t slot = 0; slot < 2; ++slot)
    {
        contents.presetNames[slot] = xml->getStringAttribute (presetAttributes[slot]);
        contents.dirty[slot] = xml->getIntAttribute (dirtyAttributes[slot]) != 0;
        contents.hasBaseline[slot] = xml->getIntAttribute (hasBaselineAttributes[slot]) != 0;
        contents.baselines[slot] = parseBaseline (xml->getStringAttribute (baselineAttributes[slot]));

        // A slot without its child element keeps an empty block.
        if (const auto* element = xml->getChildByName (slotTags[slot]))
            contents.blocks[slot] = decodeStateBlock (element->getAllSubText());
    }

    return contents;
}

//==============================================================================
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

    // Only as many tokens as the baseline holds are read, and extra ones are ignored. Trimming and
    // dropping empty tokens first means "0.2,,1.5" yields 0.2, then 1.0 after clamping, with the
    // rest 0.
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
    // With no "." the count text is the whole string and this comes out as -1, which the check
    // below refuses.
    const auto numEncodedChars = trimmed.length() - countText.length() - 1;

    // At most seven digits keeps the count below 10,000,000, well inside what getLargeIntValue
    // reads.
    if (countText.isEmpty() || countText.length() > 7 || ! countText.containsOnly ("0123456789") || numEncodedChars < 0)
        return {};

    const auto count = (size_t) countText.getLargeIntValue();

    // Each character carries six bits, so 8 characters after the "." hold at most 6 bytes. A count
    // of 7 there is refused before the decoder allocates it.
    if (count == 0 || count > SlotStateBlock::maxSize || count > (size_t) numEncodedChars * 6 / 8)
        return {};

    juce::MemoryBlock block;

    // The decoded size must equal the declared count, or the slot gets no block.
    if (! block.fromBase64Encoding (trimmed) || block.getSize() != count)
        return {};

    return block;
}
} // namespace HostStateChunk
