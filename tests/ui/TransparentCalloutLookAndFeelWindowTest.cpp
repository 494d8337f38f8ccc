/*
 * Opens a real CallOutBox in an active TestWindow, with the transparent look-and-feel and a
 * painted glass panel as content, then checks from a snapshot that only the panel shows. Corner
 * pixels must match the colour beneath, while the centre of the top edge must differ from it.
 */
#include "GlassPanel.h"
#include "lookandfeel/Palette.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

#include "MessageLoop.h"
#include "PixelProbe.h"
#include "TestWindow.h"
#include "WindowStandIn.h"

#include <gtest/gtest.h>

namespace
{
struct PanelContent : public juce::Component
{
    PanelContent() { setSize (240, 160); }

    void paint (juce::Graphics& g) override
    {
        auto style = defaultPanelStyle();
        style.cornerRadius = 12.0f;
        drawGlassPanel (g, getLocalBounds().toFloat(), style);
    }
};
} // namespace

TEST (TransparentCalloutLookAndFeelWindowTest, ALaunchedBoxStaysOpenAndShowsOnlyItsContent)
{
    WindowStandIn editor;
    TestWindow window (editor);
    ASSERT_TRUE (window.isActive());

    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lnf;
    const juce::Rectangle<int> target (168, 15, 176, 34);
    // The SafePointer becomes null once the box deletes itself, which lets the test see whether it
    // closed.
    juce::Component::SafePointer<juce::CallOutBox> box (&juce::CallOutBox::launchAsynchronously (std::make_unique<PanelContent>(), target, &editor));
    box->setLookAndFeel (&lnf.get());
    box->setArrowSize (0.0f);
    box->updatePosition (target, editor.getLocalBounds());

    // A box of a process without the focus closes itself within 200 ms.
    MessageLoop::pumpFor (400);
    ASSERT_NE (box, nullptr);

    // Child 0 is the panel passed in; with no border it should cover the box exactly.
    const auto& content = *box->getChildComponent (0);
    EXPECT_EQ (content.getBounds(), box->getLocalBounds());

    const auto image = PixelProbe::snapshotOf (editor);
    const auto area = box->getBounds();

    // The panel's rounded corner shows the editor beneath: no box background, arrow or border.
    EXPECT_TRUE (PixelProbe::pixelNear (image, area.getX(), area.getY(), colourNearBlack(), 0));
    EXPECT_TRUE (PixelProbe::pixelNear (image, area.getRight() - 1, area.getBottom() - 1, colourNearBlack(), 0));
    // Its outline reaches the box's edge.
    EXPECT_FALSE (PixelProbe::pixelNear (image, area.getCentreX(), area.getY(), colourNearBlack(), 8));

    // The look-and-feel is cleared before dismissing; dismiss deletes the box later, so the loop
    // is pumped until the pointer turns null.
    box->setLookAndFeel (nullptr);
    box->dismiss();
    EXPECT_TRUE (MessageLoop::pumpUntil ([&box] { return box == nullptr; }));
}
