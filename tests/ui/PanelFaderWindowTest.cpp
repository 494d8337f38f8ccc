#include "AnimationClock.h"
#include "PanelFader.h"

#include "PixelProbe.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
constexpr float alphaStep = 1.0f / 255.0f;
constexpr juce::uint32 start = 10000;
const juce::Colour panelColour (0xffd368ac);

struct Panel : public juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (panelColour); }
    void mouseDown (const juce::MouseEvent&) override { ++presses; }
    int presses = 0;
};

// A black window with a pink panel on it, on the screen.
struct Form : public juce::Component
{
    Form()
    {
        setOpaque (true);
        addAndMakeVisible (panel);
        panel.setBounds (20, 20, 100, 80);
        setSize (200, 150);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    /** The picture fading in the panel's place, if there is one. */
    juce::Component* snapshot() const
    {
        for (auto* child : getChildren())
            if (child != &panel)
                return child;

        return nullptr;
    }

    Panel panel;
};

class PanelFaderWindowTest : public ::testing::Test
{
protected:
    AnimationClock::Manual clock { start };
    Form form;
    PanelFader fader;
};
} // namespace

TEST_F (PanelFaderWindowTest, AFadeOutHidesThePanelAtOnceAndFadesItsPictureInItsPlace)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    fader.fadeOut (form.panel, 200);

    // The panel takes no more clicks, while its picture still shows where it was.
    EXPECT_FALSE (form.panel.isVisible());
    auto* snapshot = form.snapshot();
    ASSERT_NE (snapshot, nullptr);
    EXPECT_EQ (snapshot->getBounds(), form.panel.getBounds());
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (form), 70, 60, panelColour, 2));

    window.click ({ 70, 60 });
    EXPECT_EQ (form.panel.presses, 0);

    fader.tick (start + 100);
    EXPECT_NEAR (snapshot->getAlpha(), 0.5f, alphaStep);
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (form), 70, 60, juce::Colours::black.interpolatedWith (panelColour, 0.5f), 3));

    // At the end the picture goes and the panel waits at alpha 0, so its next opening fades.
    fader.tick (start + 200);
    EXPECT_EQ (form.snapshot(), nullptr);
    EXPECT_FALSE (form.panel.isVisible());
    EXPECT_EQ (form.panel.getAlpha(), 0.0f);
    EXPECT_FALSE (fader.isFading (form.panel));
}

TEST_F (PanelFaderWindowTest, APanelReopenedWhileItFadesOutComesBackFromItsPicturesAlphaAndStays)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    fader.fadeOut (form.panel, 200);
    fader.tick (start + 50);

    // Reopened as the window reopens its panels: made visible, then faded in.
    clock.setNow (start + 50);
    form.panel.setVisible (true);
    fader.fadeIn (form.panel, 200);

    EXPECT_EQ (form.snapshot(), nullptr);
    EXPECT_NEAR (form.panel.getAlpha(), 0.75f, alphaStep);

    for (juce::uint32 at = 66; at <= 600; at += 16)
        fader.tick (start + at);

    EXPECT_TRUE (form.panel.isVisible());
    EXPECT_EQ (form.panel.getAlpha(), 1.0f);
}

TEST_F (PanelFaderWindowTest, NoPictureOutlivesTheFadeOrTheFader)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());

    fader.fadeOut (form.panel, 200);
    fader.finishAll();
    EXPECT_EQ (form.snapshot(), nullptr);
    EXPECT_EQ (form.panel.getAlpha(), 0.0f);

    form.panel.setVisible (true);
    form.panel.setAlpha (1.0f);
    {
        PanelFader shortLived;
        shortLived.fadeOut (form.panel, 200);
        ASSERT_NE (form.snapshot(), nullptr);
    }
    EXPECT_EQ (form.snapshot(), nullptr);
}
