#pragma once

#include "ParameterIds.h"

#include <juce_core/juce_core.h>

#include <array>

/** The plain-text pieces of the host's state chunk: the baseline lists and the slot blocks
    in JUCE's MemoryBlock text encoding. The processor puts them together in
    getStateInformation and setStateInformation. */
namespace HostStateChunk
{
inline constexpr const char* rootTag = "PORVISCOStateV3_RESET";
inline constexpr const char* slotTags[2] = { "STATE_A", "STATE_B" };
inline constexpr int maxChunkSize = 4194304;
inline constexpr int maxSlotTextLength = 2097152;

using Baseline = std::array<float, ParameterIds::numTracked>;

/** The values with nine decimals, joined by "," without spaces. */
juce::String formatBaseline (const Baseline& values);

/** Up to 14 values from a list; a missing one is 0, each is clamped to 0..1 and a non-finite one becomes 0. */
Baseline parseBaseline (const juce::String& list);

/** The block that a slot element's text encodes, or an empty block when the text is empty,
    too long, undecodable or of an unusable size. The byte count in front of the "." is checked
    before decoding, because JUCE's decoder allocates whatever it says. */
juce::MemoryBlock decodeStateBlock (const juce::String& text);

/** Removes the session properties "isStateA" and "presetName" from a block that parses;
    a block that does not parse is left as it is. */
void sanitizeStateBlock (juce::MemoryBlock& block);
} // namespace HostStateChunk
