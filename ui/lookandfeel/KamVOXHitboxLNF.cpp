/*
 * Paints the shade of the window's hit-box buttons as a near-black rounded rectangle at 80% alpha
 * times a strength, and never draws their text.
 */
#include "KamVOXHitboxLNF.h"

#include "KamVOXPanelToggleHitboxButton.h"
#include "Palette.h"

void KamVOXHitboxLNF::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                            bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    auto strength = 1.0f;

    if (auto* hitbox = dynamic_cast<KamVOXPanelToggleHitboxButton*> (&button))
    {
        strength = hitbox->getHoverAmount();

        // A hit-box button shows its shade by hover amount alone, pressed or not; an amount of 0.5
        // gives alpha 0.4, and near zero draws nothing.
        if (strength <= 0.001f)
            return;
    }
    else if (! (shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown))
    {
        return;
    }

    g.setColour (colourNearBlack().withAlpha (0.8f * strength));
    g.fillRoundedRectangle (button.getLocalBounds().toFloat(), kitCornerRadius);
}

void KamVOXHitboxLNF::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}
