#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The colours the kit, the editor and the drawn background images share, and the radius of their
    rounded corners. White and black are JUCE's own. A control that needs a translucent variant
    replaces the alpha of one of these.

    Functions rather than constants: juce::Colour has no constexpr constructor in JUCE 7, so a
    namespace-scope colour would be initialised dynamically, too late for another static's use.
*/

/** Dialog prefix and title labels, BarButton text. */
inline juce::Colour colourOffWhite() noexcept { return juce::Colour (0xfff2f0e9); }

/** The white small knob's disc, the delay control, the editor's mode buttons. */
inline juce::Colour colourLightGrey() noexcept { return juce::Colour (0xffe6e7e8); }

/** The preset browser's hovered row (at alpha D9), the channel-mode button. */
inline juce::Colour colourMidGrey() noexcept { return juce::Colour (0xff8e8e8e); }

/** The preset browser's panel accent, BarButton, the delay control. */
inline juce::Colour colourGrey() noexcept { return juce::Colour (0xff4c4c4c); }

/** Scroll-bar tracks, BarButton. */
inline juce::Colour colourDarkGrey() noexcept { return juce::Colour (0xff383838); }

/** Text-field and meter backgrounds, BarButton, the small knob's dot, the editor's switches. */
inline juce::Colour colourCharcoal() noexcept { return juce::Colour (0xff2d2d2d); }

/** Current and selected preset rows, hit-box buttons, BarButton, the editor. */
inline juce::Colour colourNearBlack() noexcept { return juce::Colour (0xff1c1c1c); }

/** Text caret and selection (at alpha 42), BarButton accent, the shortcuts switch when on. */
inline juce::Colour colourAccentPink() noexcept { return juce::Colour (0xffd368ac); }

/** BarButton accent while hovered. */
inline juce::Colour colourAccentPinkLight() noexcept { return juce::Colour (0xffdc91c2); }

/** Laid over the editor behind a dialog. */
inline juce::Colour colourDialogDim() noexcept { return juce::Colour (0x80000000); }

/** The level meters' cap zone; the bypass LED image glows in the same red. */
inline juce::Colour colourMeterRed() noexcept { return juce::Colour (0xffc01c2c); }

/** The flash over a compare-slot button after a copy to it, or after a copy that failed. */
inline juce::Colour colourSlotFlash() noexcept { return juce::Colour (0xffb84444); }

/** The corners of the kit's rounded shapes: glass panels, dialogs and their text field, buttons,
    menu and browser rows, flashes, the delay field, the logo's hover. */
inline constexpr float kitCornerRadius = 12.0f;
