/*
 * Paints and drives a flat text button. The mouse handlers start hover fades, the timer steps them
 * with times from the shared clock, and paintButton chooses the filled or plain look from the
 * flags the setters store and from the current hover amount. Left presses and releases reach
 * juce::Button inside handlePointer, which marks them as coming from the pointer. Right presses
 * never reach juce::Button's press handling: they only bring its hover state in line with the
 * pointer and then call onRightClick.
 */
#include "BarButton.h"

#include "AnimationClock.h"
#include "lookandfeel/Palette.h"

namespace
{
// About 30 repaints per second while a fade runs.
constexpr int hoverTimerMs = 33;

// Perceived brightness: a weighted length of the colour's channels, bright above 0.65.
bool isBright (juce::Colour colour)
{
    const auto r = colour.getFloatRed(), g = colour.getFloatGreen(), b = colour.getFloatBlue();
    // Example: white gives sqrt(0.241 + 0.691 + 0.068) = 1, which is bright. A mid grey of 0.5
    // gives 0.5, which is dark and so gets white text.
    return std::sqrt (0.241f * r * r + 0.691f * g * g + 0.068f * b * b) > 0.65f;
}

juce::Colour contrastingTextFor (juce::Colour fill)
{
    return isBright (fill) ? juce::Colours::black : juce::Colours::white;
}
} // namespace

BarButton::BarButton (const juce::String& buttonText, const juce::Font& textFont)
    : juce::Button (buttonText), font (textFont)
{
}

BarButton::~BarButton()
{
    stopTimer();
}

//==============================================================================
void BarButton::setActive (bool shouldBeActive)
{
    // An unchanged value returns early and skips a needless repaint.
    if (active == shouldBeActive)
        return;

    active = shouldBeActive;
    repaint();
}

void BarButton::setRoundedCorners (bool topLeft, bool topRight, bool bottomRight, bool bottomLeft)
{
    corners = { topLeft, topRight, bottomRight, bottomLeft };
    repaint();
}

void BarButton::setCustomColours (juce::Colour background, juce::Colour textColour)
{
    customBackground = background;
    customText = textColour;
    useCustomColours = true;
    repaint();
}

void BarButton::setAutoContrastText (bool shouldPickContrast)
{
    autoContrastText = shouldPickContrast;
    repaint();
}

void BarButton::disableHoverOutline()
{
    hoverOutline = false;
    repaint();
}

//==============================================================================
void BarButton::animateHoverTo (float target)
{
    // While a menu holds the lock, every fade aims at fully lit, whatever target the caller
    // passed.
    hover.fadeTo (isMenuHoverLocked() ? 1.0f : target, AnimationClock::now());
    // Starting an already running timer just restarts its interval. tickHover stops the timer once
    // the fade settles.
    startTimer (hoverTimerMs);
}

void BarButton::resetHover()
{
    stopTimer();
    // The timer is stopped first, so no pending tick moves the fade on after the reset.
    hover.reset();
    repaint();
}

void BarButton::tickHover (juce::uint32 nowMs)
{
    hover.advance (nowMs);

    // The last tick still repaints below, so the final amount is drawn.
    if (! hover.isAnimating())
        stopTimer();

    repaint();
}

void BarButton::timerCallback()
{
    // A fade nobody can see would keep the timer running for nothing.
    if (! isShowing())
    {
        stopTimer();
        hover.stop();
        return;
    }

    tickHover (AnimationClock::now());
}

bool BarButton::isMenuHoverLocked() const
{
    // A missing property counts as unlocked.
    return static_cast<bool> (getProperties().getWithDefault (menuHoverLockProperty, false));
}

juce::Path BarButton::getBackgroundPath (juce::Rectangle<float> area, float radius) const
{
    return roundedRectanglePath (area, radius, corners);
}

//==============================================================================
void BarButton::mouseEnter (const juce::MouseEvent& e)
{
    juce::Button::mouseEnter (e);
    // The base class keeps its own button state, and the fade only affects painting.
    animateHoverTo (1.0f);
}

void BarButton::mouseExit (const juce::MouseEvent& e)
{
    juce::Button::mouseExit (e);

    // While the lock is set, the bar stays lit after the pointer leaves, until a later exit or
    // resetHover dims it.
    if (! isMenuHoverLocked())
        animateHoverTo (0.0f);
}

void BarButton::mouseDown (const juce::MouseEvent& e)
{
    // Any press, of any mouse button, lights the bar fully.
    animateHoverTo (1.0f);

    if (e.mods.isPopupMenu())
    {
        rightClickPressed = true;
        // juce::Button never sees this press, so only its hover state is set from where the
        // pointer is.
        settleStateOnPointer (e);

        // Nothing of the button is used after the callback, which may open a menu.
        if (onRightClick != nullptr)
            onRightClick (e);

        return;
    }

    // Cleared here so that the drags and release of a left press reach juce::Button even if an
    // earlier right press never got its release.
    rightClickPressed = false;
    // Runs the base-class press inside handlePointer, so isHandlingPointer() is true for any click
    // it causes.
    handlePointer ([this, &e] { juce::Button::mouseDown (e); });
}

void BarButton::mouseDrag (const juce::MouseEvent& e)
{
    // A right-button drag would put the button into its held-down state.
    if (! rightClickPressed)
        juce::Button::mouseDrag (e);
}

void BarButton::mouseUp (const juce::MouseEvent& e)
{
    // The release of a right press is swallowed just like the press.
    if (rightClickPressed)
    {
        rightClickPressed = false;
        settleStateOnPointer (e);
        return;
    }

    handlePointer ([this, &e] { juce::Button::mouseUp (e); });
}

void BarButton::handlePointer (const std::function<void()>& handleInButton)
{
    // A click may delete the button (a dialog's buttons close their dialog).
    const juce::Component::SafePointer<BarButton> self (this);
    handlingPointer = true;
    handleInButton();

    // If the click deleted the button, the SafePointer is null and the flag is left alone rather
    // than written into a deleted object.
    if (self != nullptr)
        handlingPointer = false;
}

void BarButton::settleStateOnPointer (const juce::MouseEvent& e)
{
    // juce::Button reads the real mouse buttons whenever the focus comes or goes, so a right press
    // that moved the focus (to this button, or to the menu it opened) would leave it in its
    // held-down state. Its pointer moves set the state from the pointer alone, without a click.
    if (contains (e.getPosition()))
        juce::Button::mouseEnter (e);
    else
        juce::Button::mouseExit (e);
}

bool BarButton::keyPressed (const juce::KeyPress&)
{
    // Returning false passes every key on to the parents, so keys never click this button.
    return false;
}

//==============================================================================
BarButton::Look BarButton::filledLook() const
{
    // Custom colours replace the background and the text together.
    const auto background = useCustomColours ? customBackground : colourCharcoal();
    const auto ownText = useCustomColours ? customText : juce::Colours::white;

    // The light-pink accent needs all three: role colours on, the shortcut role, and a background
    // exactly equal to the accent pink.
    const auto accent = roleColours && getProperties()[roleProperty].toString() == shortcutRole && background == colourAccentPink();

    // The hover colour is the first that applies: light pink for the shortcut accent, pink for
    // other role buttons, white over a bright background, grey over a dark one.
    const auto hoverColour = accent                  ? colourAccentPinkLight()
                             : roleColours           ? colourAccentPink()
                             : isBright (background) ? juce::Colours::white
                                                     : colourGrey();

    // Example: a hover amount of 0.5 gives a fill halfway between the background and the hover
    // colour. The clamp keeps the blend between the two.
    const auto fill = background.interpolatedWith (hoverColour, juce::jlimit (0.0f, 1.0f, hover.getAmount()));

    // Forced light text wins over contrast and custom text. The filled look never draws an
    // outline.
    if (forceLightText)
        return { fill, juce::Colours::white, false };

    // The shortcut accent keeps its own text colour rather than a contrast pick.
    if (autoContrastText && ! accent)
        return { fill, contrastingTextFor (fill), false };

    return { fill, ownText, false };
}

BarButton::Look BarButton::plainLook() const
{
    const auto enabled = isEnabled();
    // A disabled button ignores hover for its fill.
    const auto amount = enabled ? juce::jlimit (0.0f, 1.0f, hover.getAmount()) : 0.0f;

    const auto fill = hoverTintBackground ? colourDarkGrey().interpolatedWith (colourGrey(), amount) : colourGrey();
    // Light text needs the button enabled, so a disabled button has dark text even when toggled on
    // or active.
    const auto light = enabled && (forceLightText || getToggleState() || active);

    // The outline reads the hover amount itself, so it shows on a disabled button as well.
    const auto outline = ! hoverTintBackground && hoverOutline && hover.getAmount() > 0.001f;

    return { fill, light ? colourOffWhite() : colourNearBlack(), outline };
}

void BarButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto look = filledStyle ? filledLook() : plainLook();

    g.setColour (look.fill);
    // The fill and the outline share one corner path, so square corners stay square in both.
    g.fillPath (getBackgroundPath (bounds, cornerRadius));

    const auto width = bounds.getWidth();
    const auto inset = (float) textInset;
    g.setFont (font);
    g.setColour (look.text);
    // The text box loses the inset on both sides and never goes below zero width. For example,
    // width 80 with inset 6 leaves 68 pixels. Text that is too long is shortened with an ellipsis.
    g.drawText (getButtonText(), juce::Rectangle<float> (inset, 0.0f, juce::jmax (0.0f, width - 2.0f * inset), bounds.getHeight()),
                textJustification, true);

    if (look.outline)
    {
        const auto colour = autoContrastText ? contrastingTextFor (look.fill) : juce::Colours::white;
        // Insetting by half a pixel puts the 1-pixel stroke on whole pixels inside the bounds. The
        // radius shrinks by the same half pixel to stay parallel to the fill.
        const auto edge = juce::Rectangle<float> (0.5f, 0.5f, juce::jmax (width - 1.0f, 0.0f), juce::jmax (bounds.getHeight() - 1.0f, 0.0f));

        // The outline's opacity follows the hover amount, so it fades in and out with the hover.
        g.setColour (colour.withAlpha (hover.getAmount()));
        g.strokePath (getBackgroundPath (edge, juce::jmax (cornerRadius - 0.5f, 0.0f)),
                      juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
