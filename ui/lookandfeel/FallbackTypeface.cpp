#include "FallbackTypeface.h"

namespace
{
// A glyph number is its face's glyph number with the face's index above it; the embedded
// face's (index 0) stay as they are. Faces number their glyphs below 2^24 (JUCE's Linux faces
// by character, its Windows faces by 16-bit index).
constexpr int faceShift = 24;
constexpr int glyphMask = (1 << faceShift) - 1;
constexpr int maxFallbacks = 126;

int encodeGlyph (int face, int glyph) noexcept
{
    return face == 0 ? glyph : (face << faceShift) | (glyph & glyphMask);
}

int faceOfGlyph (int glyphNumber) noexcept
{
    return glyphNumber > glyphMask ? glyphNumber >> faceShift : 0;
}

int glyphOfGlyph (int glyphNumber) noexcept
{
    return glyphNumber > glyphMask ? glyphNumber & glyphMask : glyphNumber;
}

// JUCE keeps laid-out text by its font's family, style and size, and never by its typeface: a
// style of its own keeps text drawn in this typeface from ever being taken for the same text in
// the embedded face alone. ("Bold" stays a word of the style, so a bold face stays bold.)
const juce::String styleSuffix (" with fallback");

// Control characters are never drawn: no face need be found for them.
bool isControl (juce::juce_wchar c) noexcept
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}
} // namespace

FallbackTypeface::FallbackTypeface (juce::Typeface::Ptr embeddedFace, CharacterCoverage embeddedFaceCharacters, FindFallback finder)
    : juce::Typeface (embeddedFace->getName(), embeddedFace->getStyle() + styleSuffix),
      embedded (std::move (embeddedFace)),
      embeddedCharacters (std::move (embeddedFaceCharacters)),
      findFallback (std::move (finder))
{
}

juce::Typeface::Ptr FallbackTypeface::getFaceFor (juce::juce_wchar character)
{
    return faceAt (faceIndexFor (character));
}

//==============================================================================
float FallbackTypeface::getStringWidth (const juce::String& text)
{
    auto width = 0.0f;

    forEachRun (text, [this, &width] (int face, const juce::String& run) { width += faceAt (face)->getStringWidth (run); });

    return width;
}

void FallbackTypeface::getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets)
{
    xOffsets.add (0.0f);
    auto runStart = 0.0f;

    forEachRun (text, [&] (int face, const juce::String& run) {
        juce::Array<int> runGlyphs;
        juce::Array<float> runOffsets;
        faceAt (face)->getGlyphPositions (run, runGlyphs, runOffsets);

        // One glyph per character, as JUCE's layout expects.
        const auto length = run.length();

        for (int i = 0; i < length; ++i)
        {
            glyphs.add (encodeGlyph (face, runGlyphs[i]));
            xOffsets.add (runStart + runOffsets[i + 1]);
        }

        runStart = xOffsets.getLast();
    });
}

bool FallbackTypeface::getOutlineForGlyph (int glyphNumber, juce::Path& path)
{
    return faceAt (faceOfGlyph (glyphNumber))->getOutlineForGlyph (glyphOfGlyph (glyphNumber), path);
}

juce::EdgeTable* FallbackTypeface::getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform, float fontHeight)
{
    return faceAt (faceOfGlyph (glyphNumber))->getEdgeTableForGlyph (glyphOfGlyph (glyphNumber), transform, fontHeight);
}

//==============================================================================
int FallbackTypeface::faceIndexFor (juce::juce_wchar character)
{
    if (isControl (character) || embeddedCharacters.contains (character))
        return 0;

    {
        const juce::ScopedLock sl (lock);

        if (const auto known = faceForCharacter.find (character); known != faceForCharacter.end())
            return known->second;
    }

    // Looked up without the lock: the first search builds the system's font list, which takes a
    // while, and no other thread drawing with this face need wait for it.
    const auto fallback = findFallback != nullptr ? findFallback (character) : nullptr;

    const juce::ScopedLock sl (lock);
    auto face = 0;

    if (fallback != nullptr)
    {
        auto index = fallbacks.indexOf (fallback.get());

        if (index < 0 && fallbacks.size() < maxFallbacks)
        {
            fallbacks.add (fallback);
            index = fallbacks.size() - 1;
        }

        face = index + 1;
    }

    // Another thread may have looked the character up meanwhile: its answer stays.
    return faceForCharacter.emplace (character, face).first->second;
}

juce::Typeface::Ptr FallbackTypeface::faceAt (int index)
{
    if (index <= 0)
        return embedded;

    const juce::ScopedLock sl (lock);
    return index <= fallbacks.size() ? juce::Typeface::Ptr (fallbacks[index - 1]) : embedded;
}

void FallbackTypeface::forEachRun (const juce::String& text, const std::function<void (int, const juce::String&)>& call)
{
    auto runStart = text.getCharPointer();
    auto runFace = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto here = p;
        const auto face = faceIndexFor (p.getAndAdvance());

        if (face != runFace && here != runStart)
        {
            call (runFace, juce::String (runStart, here));
            runStart = here;
        }

        runFace = face;
    }

    if (! runStart.isEmpty())
        call (runFace, juce::String (runStart, text.getCharPointer().findTerminatingNull()));
}
