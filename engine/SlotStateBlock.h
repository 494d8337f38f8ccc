#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The stored form of one compare slot: the parameter state tree without its session
    properties and without bypassOn, as JUCE binary XML of 1 to maxSize bytes.

    Pure functions on trees and blocks; the processor calls them under its own locks.
*/
class SlotStateBlock
{
public:
    static constexpr size_t maxSize = 1048576;

    /** The tree held by a block, or an invalid tree when the block is empty, too large,
        not binary XML, or of another tree type (compared exactly, letter case included). */
    static juce::ValueTree decode (const juce::MemoryBlock& block, const juce::Identifier& stateType);

    static bool isValid (const juce::MemoryBlock& block, const juce::Identifier& stateType);

    /** Writes the tree as binary XML; on failure, or when it would exceed maxSize, the block
        is emptied and false returned. */
    static bool encode (const juce::ValueTree& tree, juce::MemoryBlock& block);

    /** Removes the properties "isStateA" and "presetName", which belong to a session rather
        than to a slot (preset files and old chunks may carry them). */
    static void removeSessionProperties (juce::ValueTree& tree);

    /** The same for a block that parses, re-encoded; a block that does not parse is left as it
        is, and one that re-encoding would make too large is emptied. */
    static void removeSessionProperties (juce::MemoryBlock& block);

    /** Removes everything that belongs to the session: the session properties and the bypassOn parameter. */
    static void stripSessionProperties (juce::ValueTree& tree);

    /** Removes every direct "PARAM" child whose id equals the given one. */
    static void removeParamChild (juce::ValueTree& tree, const juce::String& id);

    /** Replaces the target's "PARAM" child of that id by a deep copy of the source's;
        false (and the target without that child) when the source has none. */
    static bool copyParamChild (const juce::ValueTree& source, juce::ValueTree& target, const juce::String& id);

    /** Sets every "PARAM" value, at any depth, to its parameter's default. */
    static void resetTreeToDefaults (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters);

    /** Gives every direct child that names a parameter (of any type, as the parameter state
        reads them) and whose value is not a finite number ("nan", "inf") its parameter's
        default, so that such a value never reaches a parameter. */
    static void replaceNonFiniteValues (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters);

    /** The parameter's default in plain units, snapped to a legal value. */
    static float defaultPlainValue (const juce::RangedAudioParameter& parameter);

private:
    SlotStateBlock() = delete;
};
