#include "AnimationClock.h"
#include "PanelFader.h"

#include <gtest/gtest.h>

namespace
{
// JUCE keeps a component's alpha in steps of 1/255.
constexpr float alphaStep = 1.0f / 255.0f;
constexpr juce::uint32 start = 10000;

// A panel inside a window that is not on the screen: fades in work there, fades out just hide.
class PanelFaderTest : public ::testing::Test
{
protected:
    PanelFaderTest()
    {
        window.setSize (300, 300);
        window.addChildComponent (panel);
        panel.setBounds (10, 10, 100, 100);
    }

    AnimationClock::Manual clock { start };
    juce::Component window, panel;
    PanelFader fader;
};
} // namespace

TEST_F (PanelFaderTest, FadesAHiddenPanelUpLinearlyOverItsDuration)
{
    fader.fadeIn (panel, 200);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getAlpha(), 0.0f);

    const std::pair<juce::uint32, float> timeline[] = { { 50, 0.25f }, { 100, 0.5f }, { 199, 0.995f }, { 200, 1.0f } };

    for (const auto& [at, alpha] : timeline)
    {
        SCOPED_TRACE (testing::Message() << "at +" << at << " ms");
        fader.tick (start + at);
        EXPECT_NEAR (panel.getAlpha(), alpha, alphaStep);
        EXPECT_TRUE (panel.isVisible());
    }

    EXPECT_FALSE (fader.isFading (panel));
}

TEST_F (PanelFaderTest, LeavesAPanelAloneThatIsVisibleAtFullAlpha)
{
    // So an owner that makes a panel visible first shows it at once.
    panel.setVisible (true);
    fader.fadeIn (panel, 200);

    EXPECT_FALSE (fader.isFading (panel));
    EXPECT_EQ (panel.getAlpha(), 1.0f);

    // A visible panel below full alpha still fades up, from 0.
    panel.setAlpha (0.5f);
    fader.fadeIn (panel, 200);
    EXPECT_TRUE (fader.isFading (panel));
    EXPECT_EQ (panel.getAlpha(), 0.0f);
}

TEST_F (PanelFaderTest, HidesAPanelThatIsNotOnTheScreenAtOnceAndKeepsItsAlpha)
{
    panel.setVisible (true);
    fader.fadeOut (panel, 200);

    EXPECT_FALSE (panel.isVisible());
    EXPECT_FALSE (fader.isFading (panel));
    EXPECT_EQ (panel.getAlpha(), 1.0f);
    EXPECT_EQ (window.getNumChildComponents(), 1);
}

TEST_F (PanelFaderTest, AFadeInStartedAgainGoesOnFromWhereItWas)
{
    fader.fadeIn (panel, 200);
    fader.tick (start + 100);

    panel.setVisible (false);
    clock.setNow (start + 100);
    fader.fadeIn (panel, 200);
    EXPECT_NEAR (panel.getAlpha(), 0.5f, alphaStep);

    fader.tick (start + 200);
    EXPECT_NEAR (panel.getAlpha(), 0.75f, alphaStep);
}

TEST_F (PanelFaderTest, FinishAllEndsEveryFadeAndADeletedPanelIsForgotten)
{
    auto other = std::make_unique<juce::Component>();
    window.addChildComponent (*other);

    fader.fadeIn (panel, 200);
    fader.fadeIn (*other, 200);
    other.reset();
    fader.tick (start + 50);

    fader.finishAll();
    EXPECT_EQ (panel.getAlpha(), 1.0f);
    EXPECT_FALSE (fader.isFading (panel));
}
