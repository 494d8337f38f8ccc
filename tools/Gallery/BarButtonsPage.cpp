/*
 * Renders the BarButton gallery page: twenty cells on a four-column ContactSheet. Each cell holds
 * a freshly built button, set up the way the window sets up its top-bar, plain, filled,
 * role-coloured or shortcut buttons. Builder functions make the base button, and the lambdas and
 * in() then add disabled, toggled, active, custom-colour, hovered or pressed looks on top.
 * addControlCell snapshots each button onto its backdrop, and the sheet is rendered once every
 * cell has been added.
 */
#include "ControlCells.h"
#include "GalleryPages.h"

#include "BarButton.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
// The widest control, the 240-wide preset bar, fits in a 250-wide cell with 5 pixels on each side.
const juce::Point<int> cellSize { 250, 72 };

// As the window sets up its top bar: the plain scheme, tinted on hover.
std::unique_ptr<BarButton> topBarButton (const juce::String& text, int width)
{
    // Each caller passes its own width; the height is fixed at 34.
    auto button = std::make_unique<BarButton> (text, fontMedium (18.0f));
    button->setHoverTintBackground (true);
    button->setSize (width, 34);
    return button;
}

// The size of the panels' buttons, in the plain scheme with its hover outline.
std::unique_ptr<BarButton> panelButton (const juce::String& text)
{
    // Unlike topBarButton, no hover tint is set here. The captions call this scheme's hover look
    // an outline.
    auto button = std::make_unique<BarButton> (text, fontMedium (15.0f));
    button->setSize (128, 32);
    return button;
}

// As the window sets up its mode buttons and the information panel's buttons.
std::unique_ptr<BarButton> filledButton (const juce::String& text, bool roleColours = false)
{
    // Builds on panelButton, so filled buttons share its 128 by 32 size and 15-point font. Role
    // colours are added only when asked for.
    auto button = panelButton (text);
    button->setFilledStyle();
    button->setAutoContrastText (true);

    if (roleColours)
        button->enableRoleColours();

    return button;
}

std::unique_ptr<BarButton> shortcutsSwitch (bool on)
{
    // A role-coloured filled button tagged with the shortcut role. Its fill is set explicitly:
    // accent pink when on, charcoal when off, with white text in both cases.
    auto button = filledButton ("SHORTCUTS", true);
    button->getProperties().set (BarButton::roleProperty, BarButton::shortcutRole);
    button->setCustomColours (on ? colourAccentPink() : colourCharcoal(), juce::Colours::white);
    return button;
}

// The look a cell's button is put into before its snapshot.
enum class State
{
    atRest,
    hovered,
    pressed
};

std::unique_ptr<BarButton> in (State state, std::unique_ptr<BarButton> button)
{
    // Pressed also runs the hover fade first, so a pressed button looks hovered too, which matches
    // the "pressed (as hovered)" caption.
    if (state != State::atRest)
        showHovered (*button);

    if (state == State::pressed)
        button->setState (juce::Button::buttonDown);

    return button;
}

// "<", the preset display and ">" joined into one bar by their corners.
struct PresetBar : public juce::Component
{
    PresetBar()
    {
        for (auto* button : { previous.get(), display.get(), next.get() })
            addAndMakeVisible (button);

        // Only the outer ends of the bar are rounded; the display in the middle has no rounding at
        // all.
        previous->setRoundedCorners (true, false, false, true);
        display->setForceLightText (true);
        display->setCornerRadius (0.0f);
        display->setRoundedCorners (false, false, false, false);
        next->setRoundedCorners (false, true, true, false);
        previous->setForceLightText (true);
        next->setForceLightText (true);

        // "<" is 32 wide and the display 176, so they sit at 0, 32 and 32 + 176 = 208, for a total
        // width of 240.
        previous->setTopLeftPosition (0, 0);
        display->setTopLeftPosition (32, 0);
        next->setTopLeftPosition (208, 0);
        setSize (240, 34);
    }

    // Members are initialised before the constructor body runs, so all three buttons exist when it
    // adds them. ">" alone is built hovered.
    std::unique_ptr<BarButton> previous = topBarButton ("<", 32), display = topBarButton ("Default", 176), next = in (State::hovered, topBarButton (">", 32));
};
} // namespace

juce::Image renderBarButtons()
{
    struct Cell
    {
        const char* caption;
        CellBackdrop backdrop;
        std::function<std::unique_ptr<juce::Component>()> make;
    };

    // Each of these lambdas takes ownership of a button, changes one setting and hands the button
    // back, so they nest with the builders and in().
    const auto disabled = [] (std::unique_ptr<BarButton> button) {
        button->setEnabled (false);
        return button;
    };

    const auto customColours = [] (std::unique_ptr<BarButton> button, juce::Colour background, juce::Colour text) {
        button->setCustomColours (background, text);
        return button;
    };

    const auto active = [] (std::unique_ptr<BarButton> button) {
        button->setActive (true);
        return button;
    };

    const auto toggledOn = [] (std::unique_ptr<BarButton> button) {
        button->setToggleState (true, juce::dontSendNotification);
        return button;
    };

    const auto top = CellBackdrop::topBar;
    const auto panel = CellBackdrop::panel;

    // Listed row by row: each group of four fills one row of the sheet's four columns.
    const Cell cells[] = {
        { "top bar: at rest", top, [] { return in (State::atRest, topBarButton ("A", 34)); } },
        { "top bar: hovered (tinted)", top, [] { return in (State::hovered, topBarButton ("A", 34)); } },
        { "top bar: pressed (as hovered)", top, [] { return in (State::pressed, topBarButton ("A", 34)); } },
        { "top bar: active slot", top, [active] { return active (topBarButton ("A", 34)); } },

        { "plain: at rest", panel, [] { return in (State::atRest, panelButton ("CANCEL")); } },
        { "plain: hovered (outline)", panel, [] { return in (State::hovered, panelButton ("CANCEL")); } },
        { "plain: toggled on", panel, [toggledOn] { return toggledOn (panelButton ("CANCEL")); } },
        { "plain: disabled, hovered (outline only)", panel, [disabled] { return in (State::hovered, disabled (panelButton ("CANCEL"))); } },

        { "filled: at rest", panel, [] { return in (State::atRest, filledButton ("STEREO")); } },
        { "filled: hovered", panel, [] { return in (State::hovered, filledButton ("STEREO")); } },
        { "filled, light, auto contrast", panel, [customColours] { return customColours (filledButton ("SAFE"), colourLightGrey(), juce::Colours::white); } },
        { "filled, light, auto contrast: hovered", panel, [customColours] { return in (State::hovered, customColours (filledButton ("SAFE"), colourLightGrey(), juce::Colours::white)); } },

        { "role colours: at rest", panel, [] { return in (State::atRest, filledButton ("MANUAL", true)); } },
        { "role colours: hovered", panel, [] { return in (State::hovered, filledButton ("MANUAL", true)); } },
        { "shortcut switch on", panel, [] { return in (State::atRest, shortcutsSwitch (true)); } },
        { "shortcut switch on: hovered (accent)", panel, [] { return in (State::hovered, shortcutsSwitch (true)); } },

        { "custom text: AGGRO", panel, [customColours] { return customColours (filledButton ("AGGRO"), colourLightGrey(), colourCharcoal()); } },
        { "dimmed custom colours: MONO", panel, [customColours] { auto b = customColours (filledButton ("MONO"), colourCharcoal().withAlpha ((juce::uint8) 0x8c), colourMidGrey()); b->setAutoContrastText (false); return b; } },
        { "shortcut switch off", panel, [] { return in (State::atRest, shortcutsSwitch (false)); } },
        { "corners: \"<\" display \">\" as one bar, \">\" hovered", top, [] { return std::make_unique<PresetBar>(); } },
    };

    // 20 cells in four columns make five rows of 250 by 72.
    ContactSheet sheet ("BarButton: plain and filled schemes, at rest, hovered, pressed, active, disabled", 4, cellSize);

    for (const auto& cell : cells)
    {
        // The control lives only for this iteration; the sheet keeps a snapshot of it, not the
        // component.
        const auto control = cell.make();
        addControlCell (sheet, cellSize, cell.caption, *control, cell.backdrop);
    }

    return sheet.render();
}
