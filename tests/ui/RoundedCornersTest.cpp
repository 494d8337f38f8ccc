/*
 * Checks that BarButton and EphemeralOverlay round exactly the corners their setRoundedCorners
 * flags name, and no corner when no flag is set or the radius is 0. Each case lays the component
 * out at 60 x 40, paints it to an image and reads the alpha of its four corner pixels; a clear
 * pixel means the corner was cut off.
 */
#include "BarButton.h"
#include "EphemeralOverlay.h"
#include "RoundedCorners.h"
#include "lookandfeel/EmbeddedFonts.h"

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace
{
constexpr int width = 60, height = 40;

struct Corner
{
    const char* name;
    juce::Point<int> pixel;
};

// In the order the kit's setters take them: clockwise from the top left.
const Corner corners[] = {
    { "top left", { 0, 0 } },
    { "top right", { width - 1, 0 } },
    { "bottom right", { width - 1, height - 1 } },
    { "bottom left", { 0, height - 1 } },
};

// Whether each corner pixel was left clear (rounded off) by a component painting with the flags.
template<typename ComponentWithCorners>
std::array<bool, 4> clearCornersOf (ComponentWithCorners& component, std::array<bool, 4> flags)
{
    component.setBounds (0, 0, width, height);
    component.setRoundedCorners (flags[0], flags[1], flags[2], flags[3]);

    const auto image = PixelProbe::snapshotOf (component);
    std::array<bool, 4> clear {};

    // Index i of the result and of the flags name the same corner, since corners lists them in
    // setter order.
    for (size_t i = 0; i < 4; ++i)
        clear[i] = PixelProbe::storedPixel (image, corners[i].pixel.x, corners[i].pixel.y).getAlpha() == 0;

    return clear;
}
} // namespace

TEST (RoundedCornersTest, EachSetterFlagRoundsItsOwnCorner)
{
    BarButton button ("", fontMedium (15.0f));
    EphemeralOverlay overlay;
    // The overlay colour gives the overlay paint of its own, so an unrounded corner reads as not
    // clear.
    overlay.setOverlayColour (juce::Colours::white);

    for (size_t rounded = 0; rounded < 4; ++rounded)
    {
        SCOPED_TRACE (corners[rounded].name);

        std::array<bool, 4> flags {};
        flags[rounded] = true;

        // Setting one flag at a time shows each flag clears its own corner and leaves the other
        // three painted.
        EXPECT_EQ (clearCornersOf (button, flags), flags);
        EXPECT_EQ (clearCornersOf (overlay, flags), flags);
    }

    EXPECT_EQ (clearCornersOf (button, { true, true, true, true }), (std::array<bool, 4> { true, true, true, true }));
    EXPECT_EQ (clearCornersOf (overlay, { true, true, true, true }), (std::array<bool, 4> { true, true, true, true }));
}

TEST (RoundedCornersTest, NoFlagOrNoRadiusGivesASharpRectangle)
{
    BarButton button ("", fontMedium (15.0f));
    EphemeralOverlay overlay;
    overlay.setOverlayColour (juce::Colours::white);

    // Radius 12, no flag.
    EXPECT_EQ (clearCornersOf (button, {}), (std::array<bool, 4> {}));
    EXPECT_EQ (clearCornersOf (overlay, {}), (std::array<bool, 4> {}));

    // All flags, radius 0.
    button.setCornerRadius (0.0f);
    overlay.setCornerRadius (0.0f);
    // With radius 0 the flags have nothing to cut away, so every corner keeps its paint.
    EXPECT_EQ (clearCornersOf (button, { true, true, true, true }), (std::array<bool, 4> {}));
    EXPECT_EQ (clearCornersOf (overlay, { true, true, true, true }), (std::array<bool, 4> {}));

    // A negative radius yields a path whose bounds are the rectangle itself.
    EXPECT_EQ (roundedRectanglePath ({ 1.0f, 2.0f, 30.0f, 20.0f }, -1.0f, {}).getBounds(), juce::Rectangle<float> (1.0f, 2.0f, 30.0f, 20.0f));
}
