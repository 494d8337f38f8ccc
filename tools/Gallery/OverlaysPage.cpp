/*
 * Shows EphemeralOverlay frozen at chosen points of its effects. Each case builds the window's top
 * strip with the A and B slot buttons and sets the overlay's colour and bounds. runFor then starts
 * the effect and ticks it to a fixed time, and the window goes into the one-column sheet. Each
 * case has its own scope, so the next window starts fresh.
 */
#include "ContactSheet.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"
#include "PaintedComponent.h"

#include "AnimationClock.h"
#include "BarButton.h"
#include "EditorLayout.h"
#include "EphemeralOverlay.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace
{
// The window's top with the compare-slot buttons, an overlay laid over part of it.
struct WindowWithOverlay : public PaintedComponent
{
    WindowWithOverlay()
        : PaintedComponent ({ EditorLayout::windowWidth, 200 }, [] (juce::Graphics& g, juce::Rectangle<float>) { paintEditorBackdrop (g); })
    {
        for (auto* button : { &slotA, &slotB })
        {
            addAndMakeVisible (button);
            button->setHoverTintBackground (true);
        }

        // A is shown as the active slot.
        slotA.setActive (true);
        slotA.setBounds (382, 15, 34, 34);
        slotB.setBounds (422, 15, 34, 34);
        // addChildComponent adds the overlay without making it visible.
        addChildComponent (overlay);
    }

    // Runs the overlay's fade on a stepped clock for the given time, ticked every 16 ms.
    void runFor (juce::uint32 ms, const std::function<void()>& start)
    {
        // The clock object exists for the start and for every tick, and the tick times carry the
        // same 1000 offset.
        const AnimationClock::Manual clock (1000);
        start();

        // Steps of 16 ms up to ms. For example, 208 gives 13 ticks ending exactly at 1208, and 64
        // gives 4 ticks ending at 1064.
        for (juce::uint32 t = 16; t <= ms; t += 16)
            overlay.tick (1000 + t);
    }

    BarButton slotA { "A", fontMedium (18.0f) };
    BarButton slotB { "B", fontMedium (18.0f) };
    EphemeralOverlay overlay;
};
} // namespace

juce::Image renderOverlays()
{
    ContactSheet sheet ("EphemeralOverlay: the bypass veil and the button flashes", 1, { EditorLayout::windowWidth, 200 });

    {
        WindowWithOverlay window;
        window.overlay.setOverlayColour (juce::Colours::black);
        window.overlay.setCornerRadius (0.0f);
        // Runs from y 64 to the bottom of the 200-pixel strip, 136 pixels, leaving the top bar
        // uncovered.
        window.overlay.setBounds (0, 64, EditorLayout::windowWidth, 136);
        // 208 ms is 13 ticks of 16, just past the 200 ms given to fadeInAndHold.
        window.runFor (208, [&window] { window.overlay.fadeInAndHold (200, 0.72f); });
        sheet.add ("the veil while bypassed: black at 0.72 below the top bar", window);
    }

    {
        WindowWithOverlay window;
        window.overlay.setOverlayColour (juce::Colours::white);
        window.overlay.setBounds (window.slotB.getBounds());
        // 64 ms is 4 ticks, just past the 60 given first, the point the caption calls the flash's
        // peak.
        window.runFor (64, [&window] { window.overlay.trigger (60, 260, 0.4f, 1); });
        sheet.add ("a click's flash over \"B\" at its peak (0.4), in the button's shape", window);
    }

    {
        WindowWithOverlay window;
        window.overlay.setOverlayColour (juce::Colour (0xffb84444));
        window.overlay.setBounds (window.slotB.getBounds());
        // The same timing as the white flash. Only the colour and the last argument, 2, differ.
        window.runFor (64, [&window] { window.overlay.trigger (60, 260, 0.4f, 2); });
        sheet.add ("the red flash of a failed copy over \"B\", first of its two pulses", window);
    }

    return sheet.render();
}
