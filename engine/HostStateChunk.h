#pragma once

#include "ParameterIds.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

/** The host's state chunk: JUCE binary XML of one "PORVISCOStateV3_RESET" element carrying
    both compare slots (active slot, names, dirty and baseline flags, baselines, state blocks)
    and the shortcut switch. This is the one place that knows its attribute names and layout;
    the processor gathers and applies the values.
*/
namespace HostStateChunk
{
inline constexpr const char* rootTag = "PORVISCOStateV3_RESET";
inline constexpr const char* slotTags[2] = { "STATE_A", "STATE_B" };
inline constexpr int maxChunkSize = 4194304;
inline constexpr int maxSlotTextLength = 2097152;

using Baseline = std::array<float, ParameterIds::numTracked>;

/** Everything a chunk carries, slot A at index 0. */
struct Contents
{
    int activeSlot = 0;
    bool uiShortcutsEnabled = true;
    std::array<juce::String, 2> presetNames; // empty where a chunk has none
    std::array<bool, 2> dirty {}, hasBaseline {};
    std::array<Baseline, 2> baselines {};
    std::array<juce::MemoryBlock, 2> blocks; // empty where a slot's text is missing or unusable
};

/** Writes the chunk of the contents into destData. */
void write (const Contents& contents, juce::MemoryBlock& destData);

/** The contents of a chunk; nothing for a null, empty, oversize or foreign chunk or one that is
    not binary XML. Missing attributes read as their defaults (A active, shortcuts on, not dirty,
    no baseline); each block as its text encodes it (see decodeStateBlock). */
std::optional<Contents> read (const void* data, int sizeInBytes);

/** The values with nine decimals, joined by "," without spaces. */
juce::String formatBaseline (const Baseline& values);

/** Up to 14 values from a list; a missing one is 0, each is clamped to 0..1 and a non-finite one becomes 0. */
Baseline parseBaseline (const juce::String& list);

/** The block that a slot element's text encodes, or an empty block when the text is empty,
    too long, undecodable or of an unusable size. The byte count in front of the "." is checked
    before decoding, because JUCE's decoder allocates whatever it says. */
juce::MemoryBlock decodeStateBlock (const juce::String& text);
} // namespace HostStateChunk
