#pragma once

#include "HoverFade.h"
#include "RoundedCorners.h"
#include "lookandfeel/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The flat, rounded bar behind almost every clickable text of the window: the preset display and
    its arrows, the compare slots, the panels' buttons, the rows of the A/B menu and the dialogs'
    buttons.

    Two colour schemes. The plain scheme is a grey bar with dark text that turns light while the
    button is toggled on or marked active; on hover it either tints its background or fades in a
    thin outline. The filled scheme fills the bar with a dark or custom background and blends it
    towards a hover colour: grey or white by the background's brightness, or, with role colours,
    pink (light pink for the pink shortcut switch, whose component property "role" is
    "shortcut"). Any corner may be square, so buttons can be joined into one segmented bar.

    The hover amount fades over 150 ms on the button's own 33 ms timer, with times from the clock
    seam. While the component property "menuHoverLock" is true (the owner sets it while a menu
    that belongs to the button is open) the bar stays fully lit.

    A right-button press goes to onRightClick and nowhere else: the button neither changes state
    nor clicks, and the release and any drag in between are swallowed too. The button never takes
    keys, so Return and space do not click it and reach the component's parents instead.
*/
class BarButton : public juce::Button,
                  private juce::Timer
{
public:
    /** The component properties the button reads, and the one role it knows. */
    static constexpr const char* menuHoverLockProperty = "menuHoverLock";
    static constexpr const char* roleProperty = "role";
    static constexpr const char* shortcutRole = "shortcut";

    /** The text is both the button's name and its text. */
    BarButton (const juce::String& buttonText, const juce::Font& textFont);
    ~BarButton() override;

    const juce::Font& getFont() const noexcept { return font; }

    /** Called with the press event when a right-button press lands on the button. */
    std::function<void (const juce::MouseEvent&)> onRightClick;

    /** True while the button handles a press or release of the pointer, so inside the clicks the
        pointer makes: a click announced otherwise comes from code, such as a parameter attachment
        setting the toggle state with a notification. */
    bool isHandlingPointer() const noexcept { return handlingPointer; }

    //==============================================================================
    // Appearance. The setters in this group repaint.

    /** Marks the button as selected: light text in the plain scheme. Repaints only on a change. */
    void setActive (bool shouldBeActive);
    bool isActive() const noexcept { return active; }

    void setRoundedCorners (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft);
    RoundedCorners getRoundedCorners() const noexcept { return corners; }

    /** The filled scheme's background and text colours, in place of the dark default. */
    void setCustomColours (juce::Colour background, juce::Colour textColour);

    /** Black or white text by the brightness of the fill, and a matching hover outline. Yields to
        light text forced on and to the accent of the shortcut switch. */
    void setAutoContrastText (bool shouldPickContrast);

    /** The plain scheme draws no hover outline. */
    void disableHoverOutline();

    //==============================================================================
    // Appearance. The setters in this group only store: the caller repaints.

    void setCornerRadius (float newRadius) noexcept { cornerRadius = newRadius; }
    float getCornerRadius() const noexcept { return cornerRadius; }

    void setFilledStyle() noexcept { filledStyle = true; }

    /** The filled scheme fades towards pink on hover; with the role "shortcut" and the pink
        background, towards light pink. */
    void enableRoleColours() noexcept { roleColours = true; }

    /** Light text whatever the state. */
    void setForceLightText (bool shouldForceLightText) noexcept { forceLightText = shouldForceLightText; }

    /** The plain scheme's background goes from dark grey to grey with the hover amount, with no
        outline. */
    void setHoverTintBackground (bool shouldTint) noexcept { hoverTintBackground = shouldTint; }

    void setTextJustification (juce::Justification newJustification) noexcept { textJustification = newJustification; }

    /** Pixels kept free left and right of the text. */
    void setTextInset (int newInset) noexcept { textInset = newInset; }

    //==============================================================================
    /** Starts a 150 ms fade of the hover amount to the target (1 while "menuHoverLock" is set). */
    void animateHoverTo (float target);

    /** Hover amount 0 at once, no fade running. */
    void resetHover();

    /** Moves the hover fade on to the given time and repaints. The button's timer calls this
        while the button shows; a gallery or test may call it with a stepped clock. */
    void tickHover (juce::uint32 nowMs);

    float getHoverAmount() const noexcept { return hover.getAmount(); }
    bool isHoverFading() const noexcept { return hover.isAnimating(); }

    /** The bar's outline for the area: the flagged corners rounded by `radius`, a plain rectangle
        when the radius is 0 or less or no corner is flagged. */
    juce::Path getBackgroundPath (juce::Rectangle<float> area, float radius) const;

    //==============================================================================
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    struct Look
    {
        juce::Colour fill;
        juce::Colour text;
        bool outline;
    };

    Look filledLook() const;
    Look plainLook() const;
    bool isMenuHoverLocked() const;
    void settleStateOnPointer (const juce::MouseEvent&);
    void handlePointer (const std::function<void()>& handleInButton);
    void timerCallback() override;

    juce::Font font;
    bool active = false;
    bool forceLightText = false;
    float cornerRadius = kitCornerRadius;
    RoundedCorners corners;
    bool filledStyle = false;
    bool roleColours = false;
    bool useCustomColours = false;
    juce::Colour customBackground { 0x00000000 };
    juce::Colour customText { 0x00000000 };
    bool autoContrastText = false;
    bool rightClickPressed = false;
    bool handlingPointer = false;
    bool hoverTintBackground = false;
    bool hoverOutline = true;
    HoverFade hover { HoverFade::Easing::linear };
    juce::Justification textJustification = juce::Justification::centred;
    int textInset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BarButton)
};
