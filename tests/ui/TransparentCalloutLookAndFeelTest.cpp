/*
 * Checks that TransparentCalloutLookAndFeel gives a CallOutBox no border and no painted frame, so
 * its content fills it exactly, and that one shared instance serves all holders. A control test
 * with LookAndFeel_V4 shows that the same probe does see JUCE's usual frame.
 */
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
// A content that paints nothing, so whatever shows comes from the box.
struct EmptyContent : public juce::Component
{
    EmptyContent() { setSize (120, 80); }
};

struct BoxOnParent
{
    // The look-and-feel is set before updatePosition so the box sizes itself with that border
    // size; arrow size 0 leaves no room for an arrow.
    explicit BoxOnParent (juce::LookAndFeel& lnf)
    {
        parent.setSize (400, 300);
        box.setLookAndFeel (&lnf);
        box.setArrowSize (0.0f);
        box.updatePosition ({ 180, 20, 40, 20 }, parent.getLocalBounds());
    }

    // Detaches the caller's look-and-feel before the box is destroyed, since the caller owns it.
    ~BoxOnParent() { box.setLookAndFeel (nullptr); }

    // Native ARGB 0 is a fully transparent pixel; the parent and the empty content paint nothing,
    // so any other value over the box came from the box.
    bool snapshotIsTransparentOverTheBox()
    {
        const auto image = PixelProbe::snapshotOf (parent);
        const auto area = box.getBounds();

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (PixelProbe::storedPixel (image, x, y).getNativeARGB() != 0)
                    return false;

        return true;
    }

    juce::Component parent;
    EmptyContent content;
    juce::CallOutBox box { content, { 180, 20, 40, 20 }, &parent };
};
} // namespace

TEST (TransparentCalloutLookAndFeelTest, OneInstanceServesEveryHolder)
{
    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> first, second;
    EXPECT_EQ (&first.get(), &second.get());
}

TEST (TransparentCalloutLookAndFeelTest, TheBoxDrawsNothingAndItsContentFillsIt)
{
    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lnf;
    BoxOnParent callout (*lnf);

    EXPECT_EQ (lnf->getCallOutBoxBorderSize (callout.box), 0);
    EXPECT_EQ (callout.content.getBounds(), callout.box.getLocalBounds());
    EXPECT_TRUE (callout.snapshotIsTransparentOverTheBox());
}

TEST (TransparentCalloutLookAndFeelTest, JucesOwnBoxDrawsAroundTheContent)
{
    // The same set-up with JUCE's look-and-feel, to show the test above can tell the difference.
    juce::LookAndFeel_V4 lnf;
    BoxOnParent callout (lnf);

    EXPECT_GT (callout.box.getWidth(), callout.content.getWidth());
    EXPECT_FALSE (callout.snapshotIsTransparentOverTheBox());
}
