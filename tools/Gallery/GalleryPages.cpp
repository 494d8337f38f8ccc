/*
 * Holds the single table that maps each output file name to a description and a render function.
 * The vector is built on the first call and the same one is returned afterwards, so callers can
 * keep references into it. The program's main checks requested names against these file names and
 * writes the pages in this order.
 */
#include "GalleryPages.h"

const std::vector<GalleryPage>& galleryPages()
{
    // A function-local static, so it is initialised once, and C++ makes that initialisation
    // thread-safe. Rows hold only string literals and function pointers, so there is nothing to
    // free. A file name without ".png" is also the name the command line accepts for that page, so
    // each file name must be unique.
    static const std::vector<GalleryPage> pages {
        { "palette.png", "the shared colours, with their names and values", renderPalette },
        { "fonts.png", "the six font getters at the sizes the kit uses", renderFonts },
        { "other-scripts.png", "a preset name in other scripts in the display, the browser, the name prompt and a question", renderOtherScripts },
        { "glass-panels.png", "glass panels: default style, corner 12, without shadows, small", renderGlassPanels },
        { "glass-panels-in-window.png", "the information and mixing panels where the window puts them", renderGlassPanelsInWindow },
        { "shadows.png", "the two shadow layers alone, and the radius clamps", renderShadows },
        { "callout-boxes.png", "a call-out box with the transparent look-and-feel, and JUCE's own for comparison", renderCalloutBoxes },
        { "pedal-knobs.png", "a pedal knob at its minimum, middle and maximum, and the white knob image", renderPedalKnobs },
        { "small-knobs.png", "the small vector knobs with their captions: idle, dragged, released, fading back", renderSmallKnobs },
        { "gain-sliders.png", "both gain sliders over their meters: idle, pressed, fading, at the top", renderGainSliders },
        { "level-meters.png", "a level meter at three levels, and one tick after a step", renderLevelMeters },
        { "preset-callout.png", "the preset browser: one group folded and the current preset ticked; a long list scrolled to it; both folded", renderPresetCallout },
        { "bar-buttons.png", "BarButton in both schemes: at rest, hovered, pressed, active, disabled, role colours, corners", renderBarButtons },
        { "foot-switch.png", "the bypass foot switch at rest and held down", renderFootSwitch },
        { "info-panel.png", "the information panel with its buttons, and the logo's hit box hovered", renderInfoPanel },
        { "delay-control.png", "the delay control at 0 and above, hovered and dragged", renderDelayControl },
        { "overlays.png", "the bypass veil and the button flashes", renderOverlays },
        { "dialogs.png", "the name prompt, a question, a message, a hovered button and the longest messages, each over the dimmed window", renderDialogs },
        { "state-menu.png", "a compare slot's menu under its button: nothing to paste, something to paste, a row hovered", renderStateMenu },
    };

    return pages;
}
