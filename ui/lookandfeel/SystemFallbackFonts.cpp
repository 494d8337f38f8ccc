#include "SystemFallbackFonts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace
{
// A typeface JUCE opens by family and style; null when JUCE knows no font of that family.
juce::Typeface::Ptr openThroughJuce (const juce::String& family, const juce::String& style)
{
    auto typeface = juce::Typeface::createSystemTypefaceFor (juce::Font (family, style, 12.0f));
    return typeface != nullptr && typeface->getName() == family ? typeface : nullptr;
}

#if JUCE_LINUX
//==============================================================================
/*  The fonts fontconfig ranks for a sans-serif face, each with the characters it has. On a
    configuration of its own, made and destroyed here: the process's current one is left alone
    for whatever else in the host uses fontconfig, and nothing of ours outlives this list. */
class FontList
{
public:
    FontList()
        : config (FcInitLoadConfigAndFonts())
    {
        auto* pattern = FcNameParse (reinterpret_cast<const FcChar8*> ("sans-serif"));
        FcConfigSubstitute (config, pattern, FcMatchPattern);
        FcDefaultSubstitute (pattern);

        // Untrimmed: a font that adds nothing to those before it may be the first JUCE can open.
        FcResult result;

        if (auto* fonts = FcFontSort (config, pattern, FcFalse, nullptr, &result))
        {
            for (int i = 0; i < fonts->nfont; ++i)
                add (*fonts->fonts[i]);

            FcFontSetDestroy (fonts);
        }

        FcPatternDestroy (pattern);
    }

    ~FontList()
    {
        for (auto& candidate : candidates)
            FcCharSetDestroy (candidate.characters);

        if (config != nullptr)
            FcConfigDestroy (config);
    }

    juce::Typeface::Ptr typefaceFor (juce::juce_wchar character)
    {
        for (auto& candidate : candidates)
            if (FcCharSetHasChar (candidate.characters, (FcChar32) character))
                if (auto typeface = open (candidate))
                    return typeface;

        return nullptr;
    }

private:
    struct Candidate
    {
        juce::StringArray families; // the names fontconfig knows it by, the first preferred
        juce::String style;
        FcCharSet* characters = nullptr; // a reference of our own
        juce::Typeface::Ptr typeface;
        bool opened = false;
    };

    void add (FcPattern& font)
    {
        Candidate candidate;
        FcChar8* text = nullptr;

        for (int n = 0; FcPatternGetString (&font, FC_FAMILY, n, &text) == FcResultMatch; ++n)
            candidate.families.add (juce::String::fromUTF8 (reinterpret_cast<const char*> (text)));

        if (FcPatternGetString (&font, FC_STYLE, 0, &text) == FcResultMatch)
            candidate.style = juce::String::fromUTF8 (reinterpret_cast<const char*> (text));

        // A family's first face in fontconfig's order stands for the family.
        if (candidate.families.isEmpty() || hasFamily (candidate.families[0]) || FcPatternGetCharSet (&font, FC_CHARSET, 0, &candidate.characters) != FcResultMatch)
            return;

        candidate.characters = FcCharSetCopy (candidate.characters);
        candidates.push_back (std::move (candidate));
    }

    bool hasFamily (const juce::String& family) const
    {
        return std::any_of (candidates.begin(), candidates.end(), [&family] (const Candidate& candidate) { return candidate.families[0] == family; });
    }

    // JUCE lists only TrueType and OpenType files: a family it cannot open gives nothing.
    static juce::Typeface::Ptr open (Candidate& candidate)
    {
        if (! candidate.opened)
        {
            candidate.opened = true;

            for (const auto& family : candidate.families)
                if ((candidate.typeface = openThroughJuce (family, candidate.style)) != nullptr)
                    break;
        }

        return candidate.typeface;
    }

    FcConfig* const config;
    std::vector<Candidate> candidates;

    JUCE_DECLARE_NON_COPYABLE (FontList)
};

#elif JUCE_WINDOWS
//==============================================================================
/*  The system's UI fonts, each asked through the glyph it gives a character: glyph 0 (from
    DirectWrite) or 0xffff (from GDI) is the missing one. */
class FontList
{
public:
    FontList()
    {
        for (const auto* family : { "Segoe UI", "Segoe UI Symbol", "Segoe UI Emoji", "Microsoft YaHei UI", "Microsoft JhengHei UI",
                                    "Yu Gothic UI", "Malgun Gothic", "Nirmala UI", "Leelawadee UI", "Segoe UI Historic", "Ebrima",
                                    "Gadugi", "Myanmar Text", "Javanese Text", "Mongolian Baiti", "Microsoft Himalaya",
                                    "Microsoft Yi Baiti", "Microsoft Tai Le", "Microsoft New Tai Lue", "Microsoft PhagsPa", "Sylfaen" })
            if (auto typeface = openThroughJuce (family, "Regular"))
                typefaces.add (typeface);
    }

    juce::Typeface::Ptr typefaceFor (juce::juce_wchar character)
    {
        for (auto* typeface : typefaces)
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            typeface->getGlyphPositions (juce::String::charToString (character), glyphs, offsets);

            if (! glyphs.isEmpty() && glyphs[0] != 0 && glyphs[0] != 0xffff)
                return typeface;
        }

        return nullptr;
    }

private:
    juce::ReferenceCountedArray<juce::Typeface> typefaces;

    JUCE_DECLARE_NON_COPYABLE (FontList)
};

#else
//==============================================================================
class FontList
{
public:
    juce::Typeface::Ptr typefaceFor (juce::juce_wchar) { return nullptr; }
};
#endif

//==============================================================================
class SystemFonts
{
public:
    juce::Typeface::Ptr findTypefaceFor (juce::juce_wchar character)
    {
        const juce::ScopedLock sl (lock);

        if (const auto known = byCharacter.find (character); known != byCharacter.end())
            return known->second;

        if (fonts == nullptr)
            fonts = std::make_unique<FontList>();

        return byCharacter[character] = fonts->typefaceFor (character);
    }

private:
    juce::CriticalSection lock;
    std::unique_ptr<FontList> fonts;
    std::map<juce::juce_wchar, juce::Typeface::Ptr> byCharacter;
};
} // namespace

juce::Typeface::Ptr SystemFallbackFonts::findTypefaceFor (juce::juce_wchar character)
{
    static SystemFonts systemFonts;
    return systemFonts.findTypefaceFor (character);
}
