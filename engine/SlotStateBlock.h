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

    static bool isValid (const juce::MemoryBlock& block, const juce::Identifier& stateType);

    /** The parameter state a valid block holds, as ownContent reads it; an invalid tree for a
        block that is empty, too large, not binary XML, or of another tree type (compared exactly,
        letter case included). */
    static juce::ValueTree decode (const juce::MemoryBlock& block, const juce::Identifier& stateType, const juce::AudioProcessorValueTreeState& parameters);

    /** What the parameter state itself writes of a document: a tree of the root's type without
        properties, holding for each parameter the document sets one "PARAM" child with only its
        "id" and "value" (the last where it sets one twice, as the parameter state reads them), in
        the document's order. Everything else is dropped: kept, it would stay in the live state
        and be written out again by every save, and JUCE's XML writer takes time that grows with
        the square of an element's attributes. Built from the XML itself: ValueTree::fromXml
        would turn every foreign attribute into a property first, and allocate whatever byte count
        the text of a "base64:" attribute claims. */
    static juce::ValueTree ownContent (const juce::XmlElement& xml, const juce::AudioProcessorValueTreeState& parameters);

    /** Writes the tree as binary XML; on failure, or when it would exceed maxSize, the block
        is emptied and false returned. */
    static bool encode (const juce::ValueTree& tree, juce::MemoryBlock& block);

    /** Removes the properties "isStateA" and "presetName", which belong to a session rather
        than to a slot (preset files and old chunks may carry them). */
    static void removeSessionProperties (juce::ValueTree& tree);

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
