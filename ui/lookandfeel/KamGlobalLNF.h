#pragma once

#include "EmbeddedTypefaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The base of the kit's look-and-feels: any font JUCE asks it about resolves to one of the
    embedded typefaces (see EmbeddedTypefaces::resolve).

    In JUCE 7 JUCE consults getTypefaceForFont only on the process-wide default look-and-feel,
    which a plug-in never replaces; so the kit's texts carry their typefaces themselves
    (EmbeddedFonts.h) and this override is what that rule would choose anywhere else.
*/
class KamGlobalLNF : public juce::LookAndFeel_V4
{
public:
    /** Resolves against the process's embedded typefaces, or against the set given. */
    explicit KamGlobalLNF (EmbeddedTypefaces typefacesToUse = EmbeddedTypefaces::shared());

    /** The resolved typeface, else Montserrat Medium, else (when that failed to load) the
        system's typeface for the font, as the base class would choose: never null. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

private:
    const EmbeddedTypefaces typefaces;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamGlobalLNF)
};
