/*
 * Checks how ToggleImageButton paints by snapshotting it and probing pixels: which image it shows
 * for each toggle state, how it fits an image to its bounds, how it dims when held down, when its
 * caption shows, and that a click toggles it without taking focus. Images are solid colours, so a
 * single pixel at the centre tells which one was drawn.
 */
#include "ToggleImageButton.h"

#include "MessageLoop.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
const juce::Colour red (0xffff0000), blue (0xff0000ff), green (0xff00ff00);

juce::Image solid (juce::Colour colour, int width = 8, int height = 8)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), colour);
    return image;
}

// True when every pixel of the snapshot has alpha 0, that is, the button painted nothing.
bool drawsNothing (ToggleImageButton& button)
{
    const auto image = PixelProbe::snapshotOf (button);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (PixelProbe::storedPixel (image, x, y).getAlpha() != 0)
                return false;

    return true;
}

// withOn and withOff say which images are set; whenOff and whenOn give the colour expected at the
// centre for each toggle state.
struct SwitchCase
{
    const char* name;
    bool withOn, withOff, noFallback;
    std::optional<juce::Colour> whenOff, whenOn; // nothing drawn when empty
};

// With noFallback set, the missing on image is not replaced by the off one, so the on state draws
// nothing.
const SwitchCase switchCases[] = {
    { "both images", true, true, false, blue, red },
    { "only the off image stands in for both", false, true, false, blue, blue },
    { "only the on image stands in for both", true, false, false, red, red },
    { "only the off image, no fall-back", false, true, true, blue, std::nullopt },
    { "no image", false, false, false, std::nullopt, std::nullopt },
};
} // namespace

TEST (ToggleImageButtonTest, ShowsTheImageOfItsStateOrTheOtherOneInItsPlace)
{
    for (const auto& c : switchCases)
    {
        SCOPED_TRACE (c.name);
        ToggleImageButton button ("bypassOn");
        button.setSize (20, 20);

        if (c.withOn)
            button.setOnImage (solid (red));

        if (c.withOff)
            button.setOffImage (solid (blue));

        button.setNoImageFallback (c.noFallback);

        for (const auto on : { false, true })
        {
            // dontSendNotification changes the state without notifying listeners; only the
            // painting is under test.
            button.setToggleState (on, juce::dontSendNotification);
            const auto& expected = on ? c.whenOn : c.whenOff;

            if (expected.has_value())
                EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 10, 10, *expected, 0));
            else
                EXPECT_TRUE (drawsNothing (button));
        }
    }
}

// The 40 x 20 image is scaled by 20 / 20 = 1 and centred at x = (20 - 40) / 2 = -10, so image
// columns 10 to 29, the red ones, fill the button; x 0 and 19 are its outermost columns.
TEST (ToggleImageButtonTest, CoversItsBoundsKeepingTheImagesShape)
{
    // A 2:1 image on a square: scaled to the height, centred, its green ends cropped away.
    auto image = solid (green, 40, 20);
    image.clear ({ 10, 0, 20, 20 }, red);

    ToggleImageButton button ("bypassOn");
    button.setSize (20, 20);
    button.setOffImage (image);

    const auto painted = PixelProbe::snapshotOf (button);
    EXPECT_TRUE (PixelProbe::pixelNear (painted, 0, 10, red, 0));
    EXPECT_TRUE (PixelProbe::pixelNear (painted, 19, 10, red, 0));
}

TEST (ToggleImageButtonTest, HeldDownItDimsAndWithPaintOnlyWhenDownItShowsOnlyThen)
{
    ToggleImageButton button ("bypassOn");
    button.setSize (20, 20);
    button.setOffImage (solid (red));

    button.setState (juce::Button::buttonDown);
    // Held down, the image is drawn at alpha 0.85; a tolerance of 1 allows for rounding in the
    // blend.
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 10, 10, red.withAlpha (0.85f), 1));

    button.setPaintOnlyWhenDown (true);
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (button), 10, 10, red.withAlpha (0.85f), 1));

    button.setState (juce::Button::buttonOver);
    EXPECT_TRUE (drawsNothing (button));

    button.setState (juce::Button::buttonNormal);
    EXPECT_TRUE (drawsNothing (button));
}

TEST (ToggleImageButtonTest, ItsCaptionShowsInWhiteOverAnImageOnly)
{
    ToggleImageButton button ("bypassOn");
    button.setSize (80, 30);
    button.setCaptions ("ON", "OFF");
    button.setOffImage (solid (juce::Colours::black));
    button.setNoImageFallback (true);

    const auto brightest = [&button] {
        const auto image = PixelProbe::snapshotOf (button);
        auto result = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                result = juce::jmax (result, (int) PixelProbe::storedPixel (image, x, y).getGreen());

        return result;
    };

    // The image is black, so green above 200 can only come from the light caption drawn over it.
    EXPECT_GT (brightest(), 200);

    // On, there is no image to draw, so no caption either.
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (drawsNothing (button));
}

TEST (ToggleImageButtonTest, AClickTogglesItAndItNeverTakesTheFocus)
{
    ToggleImageButton button ("bypassOn");
    EXPECT_EQ (button.getName(), "bypassOn");
    EXPECT_FALSE (button.getWantsKeyboardFocus());

    button.triggerClick();
    // The toggle is checked by pumping the message loop until it shows, rather than right after
    // the call.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&button] { return button.getToggleState(); }));
}
