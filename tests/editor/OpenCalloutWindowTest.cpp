#include "OpenCallout.h"

#include "AnimationClock.h"
#include "MessageLoop.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
// What a window hears of the boxes it listens to.
struct BoxEars : public juce::ComponentListener
{
    void componentVisibilityChanged (juce::Component&) override { heard.add ("visibility"); }
    void componentBeingDeleted (juce::Component& box) override
    {
        heard.add ("deleted");

        if (onDeleted != nullptr)
            onDeleted (box);
    }

    juce::StringArray heard;
    std::function<void (juce::Component&)> onDeleted;
};

struct Form : public juce::Component
{
    Form() { setSize (400, 300); }
};

class OpenCalloutWindowTest : public ::testing::Test
{
protected:
    /** A box under the form's top left, as the window opens its menus. */
    juce::CallOutBox& launchBox()
    {
        auto content = std::make_unique<juce::Component>();
        content->setSize (120, 80);
        return juce::CallOutBox::launchAsynchronously (std::move (content), { 20, 20, 40, 20 }, &form);
    }

    static bool goes (juce::Component::SafePointer<juce::CallOutBox>& box)
    {
        return MessageLoop::pumpUntil ([&box] { return box == nullptr; });
    }

    Form form;
    BoxEars ears;
};
} // namespace

TEST_F (OpenCalloutWindowTest, AClosedBoxGoesAndIsNeverHeardFromAgain)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    OpenCallout callout (ears);

    juce::Component::SafePointer<juce::CallOutBox> box (&launchBox());
    callout.hold (*box);
    EXPECT_EQ (callout.get(), box.getComponent());
    EXPECT_EQ (callout.getIfShowing(), box.getComponent());

    callout.close();
    EXPECT_EQ (callout.get(), nullptr);
    EXPECT_TRUE (goes (box));
    EXPECT_TRUE (ears.heard.isEmpty());
}

TEST_F (OpenCalloutWindowTest, ABoxThatGoesByItselfIsForgottenBeforeItsListenerHears)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    OpenCallout callout (ears);
    bool forgotten = false;
    ears.onDeleted = [&] (juce::Component&) { forgotten = callout.get() == nullptr; };

    juce::Component::SafePointer<juce::CallOutBox> box (&launchBox());
    callout.hold (*box);

    // As a click outside dismisses it.
    window.click ({ 380, 280 });
    EXPECT_TRUE (goes (box));
    EXPECT_TRUE (forgotten);
    EXPECT_EQ (callout.get(), nullptr);
    EXPECT_EQ (ears.heard, juce::StringArray ({ "visibility", "deleted" }));
}

TEST_F (OpenCalloutWindowTest, ANewBoxClosesTheOneBeforeAndAGoneHolderHearsNothing)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    juce::Component::SafePointer<juce::CallOutBox> first (&launchBox()), second;
    {
        OpenCallout callout (ears);
        callout.hold (*first);
        second = &launchBox();
        callout.hold (*second);
        EXPECT_TRUE (goes (first));
    }

    // The holder went with the second box still open: closing it reaches nobody.
    ASSERT_NE (second, nullptr);
    second->dismiss();
    EXPECT_TRUE (goes (second));
    EXPECT_TRUE (ears.heard.isEmpty());
}

TEST_F (OpenCalloutWindowTest, ALaunchedBoxIsJustItsContentFadesInAndKeepsItsLookUntilItHasGone)
{
    TestWindow window (form);
    ASSERT_TRUE (window.isActive());
    AnimationClock::Manual clock (1000);
    PanelFader fader;
    OpenCallout callout (ears);

    auto content = std::make_unique<juce::Component>();
    content->setSize (160, 128);
    juce::Component::SafePointer<juce::CallOutBox> box (&callout.launch (std::move (content), { 200, 20, 40, 20 }, form, fader));
    EXPECT_EQ (callout.get(), box.getComponent());

    // No border and no arrow: the box is the content, right under the target area.
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (140, 40, 160, 128));
    EXPECT_NE (dynamic_cast<TransparentCalloutLookAndFeel*> (&box->getLookAndFeel()), nullptr);

    EXPECT_EQ (box->getAlpha(), 0.0f);
    clock.advance (75);
    fader.tick (AnimationClock::now());
    EXPECT_NEAR (box->getAlpha(), 0.5f, 0.01f);
    clock.advance (75);
    fader.tick (AnimationClock::now());
    EXPECT_EQ (box->getAlpha(), 1.0f);

    // Until its posted dismissal has run, the closed box keeps its look: JUCE's own background
    // and border never flash up in its last frame.
    auto* lookAndFeel = &box->getLookAndFeel();
    callout.close();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (&box->getLookAndFeel(), lookAndFeel);
    EXPECT_TRUE (goes (box));
}
