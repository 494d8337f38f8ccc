#pragma once

#include "CharacterCoverage.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>

/** A typeface that draws each character with a face that has it: the embedded face for every
    character its character map covers, and for any other the typeface the finder gives (a
    system font with that character). What no face has is left to the embedded face, which
    draws its missing-glyph box.

    JUCE 7 draws a font with one typeface and has no fallback of its own, so this stands in for
    one: text is split into runs of characters that one face draws, each run measured and laid
    out by its face, and a glyph carries its face's number in its top bits. A glyph keeps the
    height its own face gives it within the line; the ascent, descent and point size are the
    embedded face's. The family is the embedded face's too; the style adds " with fallback".

    Any thread may use it: the finder's answers are kept under a lock, which is never held while
    the finder runs.
*/
class FallbackTypeface : public juce::Typeface
{
public:
    using FindFallback = std::function<juce::Typeface::Ptr (juce::juce_wchar)>;

    /** `embedded` must not be null; `embeddedCharacters` is what its font file maps. */
    FallbackTypeface (juce::Typeface::Ptr embedded, CharacterCoverage embeddedCharacters, FindFallback findFallback);

    /** The face that draws the character: the embedded one or a fallback. */
    juce::Typeface::Ptr getFaceFor (juce::juce_wchar character);

    //==============================================================================
    float getAscent() const override { return embedded->getAscent(); }
    float getDescent() const override { return embedded->getDescent(); }
    float getHeightToPointsFactor() const override { return embedded->getHeightToPointsFactor(); }
    bool isHinted() const override { return embedded->isHinted(); }

    float getStringWidth (const juce::String& text) override;
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override;
    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override;
    juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight) override;

private:
    int faceIndexFor (juce::juce_wchar character);
    juce::Typeface::Ptr faceAt (int index);

    /** Calls back with each run of characters one face draws: its face's index and its text. */
    void forEachRun (const juce::String& text, const std::function<void (int face, const juce::String& run)>& call);

    const juce::Typeface::Ptr embedded;
    const CharacterCoverage embeddedCharacters;
    const FindFallback findFallback;

    juce::CriticalSection lock;
    juce::ReferenceCountedArray<juce::Typeface> fallbacks; // face i + 1 is fallbacks[i]
    std::map<juce::juce_wchar, int> faceForCharacter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FallbackTypeface)
};
