#include "lookandfeel/PhatLookAndFeel.h"

#include "DrawnKnob.h"
#include "lookandfeel/Palette.h"

#include <gtest/gtest.h>

namespace
{
// The point `radius` pixels from the knob's centre, `degrees` clockwise from 12 o'clock.
juce::Point<int> onDial (float degrees, float radius)
{
    const auto angle = juce::degreesToRadians (degrees);
    return juce::Point<float> (40.0f + radius * std::sin (angle), 40.0f - radius * std::cos (angle)).toInt();
}

int brightness (const juce::Image& image, juce::Point<int> p)
{
    const auto pixel = PixelProbe::storedPixel (image, p.x, p.y);
    return (pixel.getRed() + pixel.getGreen() + pixel.getBlue()) / 3;
}
} // namespace

TEST (PhatLookAndFeelTest, ThePointerTurnsAboutTheKnobsCentreThroughJucesDefaultSweep)
{
    // As the window's pedal knobs: the 160 x 160 image drawn at 80 x 80.
    PhatLookAndFeel lnf;
    DrawnKnob pedal (lnf, { 0, 0, 80, 80 });

    struct Case
    {
        double value;
        float pointerDegrees;
    };

    const Case cases[] = { { 0.0, 216.0f }, { 0.5, 0.0f }, { 1.0, 144.0f }, { 0.25, 288.0f } };

    for (const auto& c : cases)
    {
        const auto image = pedal.at (c.value);

        // The cream pointer runs from 8 to 28 pixels out; elsewhere on that circle the knob is dark.
        for (const auto radius : { 14.0f, 20.0f, 26.0f })
            EXPECT_TRUE (PixelProbe::pixelNear (image, onDial (c.pointerDegrees, radius).x, onDial (c.pointerDegrees, radius).y, colourOffWhite(), 60))
                << "value " << c.value << ", " << radius << " pixels out";

        for (const auto other : { 30.0f, 90.0f, 180.0f, 270.0f, 330.0f })
            EXPECT_LT (brightness (image, onDial (c.pointerDegrees + other, 20.0f)), 100) << "value " << c.value << ", " << other << " degrees off the pointer";

        // Centred in the bounds: the knob's edge, 31 pixels out, is dark all round; the corners are empty.
        for (const auto degrees : { 45.0f, 135.0f, 225.0f, 315.0f })
            EXPECT_GT (PixelProbe::storedPixel (image, onDial (degrees, 29.0f).x, onDial (degrees, 29.0f).y).getAlpha(), 250);

        EXPECT_EQ (PixelProbe::storedPixel (image, 2, 2).getAlpha(), 0);
        EXPECT_EQ (PixelProbe::storedPixel (image, 77, 77).getAlpha(), 0);
    }
}

TEST (PhatLookAndFeelTest, DrawsTheWhiteKnobWhenTheSliderAsksForIt)
{
    PhatLookAndFeel lnf;
    DrawnKnob pedal (lnf, { 0, 0, 80, 80 });
    const juce::Point<int> face (40, 56); // below the centre, away from either pointer

    EXPECT_LT (brightness (pedal.at (0.5), face), 100);

    pedal.knob.getProperties().set ("knob_image", "bravik_white");
    EXPECT_GT (brightness (pedal.at (0.5), face), 200);

    pedal.knob.getProperties().set ("knob_image", "something_else");
    EXPECT_LT (brightness (pedal.at (0.5), face), 100);
}

TEST (PhatLookAndFeelTest, WithoutAUsableImageDrawsJucesOwnRotary)
{
    juce::LookAndFeel_V4 plain;
    DrawnKnob plainKnob (plain, { 0, 0, 80, 80 });
    const auto expected = plainKnob.at (0.3);

    PhatLookAndFeel withoutImages ({}, {});
    DrawnKnob knob (withoutImages, { 0, 0, 80, 80 });
    EXPECT_TRUE (PixelProbe::imagesMatch (knob.at (0.3), expected));

    // A missing white image falls back to the black knob, not to JUCE's.
    juce::Image black (juce::Image::ARGB, 16, 16, true);
    black.clear (black.getBounds(), juce::Colours::black);
    PhatLookAndFeel blackOnly (black, {});
    DrawnKnob whiteWanted (blackOnly, { 0, 0, 80, 80 });
    whiteWanted.knob.getProperties().set ("knob_image", "bravik_white");
    EXPECT_TRUE (PixelProbe::pixelNear (whiteWanted.at (0.3), 40, 40, juce::Colours::black, 0));
}

TEST (PhatLookAndFeelTest, GivesEveryFontAnEmbeddedTypeface)
{
    PhatLookAndFeel lnf;

    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Montserrat", 16.0f, juce::Font::bold)), montserratBoldTypeface());
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Jost", 16.0f, juce::Font::plain)), jostBlackTypeface());
    EXPECT_EQ (lnf.getTypefaceForFont (juce::Font ("Arial", 16.0f, juce::Font::plain)), montserratMediumTypeface());
}
