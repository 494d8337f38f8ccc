/*
 * Renders two sheets, one of gain sliders over their meters and one of level meters alone, each
 * control built inside a WindowPiece at the editor layout's position. Each render function owns
 * one manual AnimationClock that its scenes share, and time moves only when the code advances it
 * before a tick. settle runs a meter until its bar reaches a level, and GainStrip's SyntheticMouse
 * presses the slider at a chosen gain.
 */
#include "ContactSheet.h"
#include "GalleryPages.h"
#include "SyntheticMouse.h"
#include "WindowPiece.h"

#include "AnimationClock.h"
#include "EditorLayout.h"
#include "IOVerticalSlider.h"
#include "SimpleVUMeter.h"

namespace
{
// Ticks the meter every 16 ms, as the window does, until its bar stands at the level.
void settle (SimpleVUMeter& meter, AnimationClock::Manual& clock, float level)
{
    meter.setVisible (true);
    meter.setSources ([level] { return level; },
                      [] { return true; });

    // 100 ticks of 16 ms make 1.6 s of clock time, and the clock is advanced before each tick.
    for (int i = 0; i < 100; ++i)
    {
        clock.advance (16);
        meter.tick();
    }
}

// A gain slider of the window's range over its meter, where the window puts them.
struct GainStrip
{
    // The piece is the slider's area rounded to whole pixels and grown by 20 on each side and by
    // 12 above and below.
    GainStrip (const char* caption, juce::Rectangle<float> sliderArea, juce::Rectangle<float> meterArea)
        : piece (sliderArea.toNearestInt().expanded (20, 12)), slider (caption)
    {
        piece.place (meter, meterArea.toNearestInt());
        piece.place (slider, sliderArea.toNearestInt());
        slider.setRange (-30.0, 30.0, 0.01);
        slider.setNumDecimalPlacesToDisplay (1);
        slider.setTextValueSuffix (" dB");
        slider.setThumbSize (16);
    }

    // Pressed where the track shows the gain.
    void pressAt (double dB)
    {
        const auto geometry = slider.getGeometry();
        // Maps the gain linearly down the track, with +30 dB at geometry.top and -30 dB at top +
        // trackLength. For example, 6 dB gives (30 - 6) / 60 = 0.4 of the track length below the
        // top.
        const auto row = (float) geometry.top + (float) geometry.trackLength * (float) ((30.0 - dB) / 60.0);
        mouse.press ({ (float) slider.getWidth() / 2.0f, row });
    }

    WindowPiece piece;
    SimpleVUMeter meter;
    IOVerticalSlider slider;
    // Declared after slider, since members are built in declaration order and the mouse is built
    // on the slider.
    SyntheticMouse mouse { slider };
};

// Returning a braced list builds the strip in place. `auto strip = inputStrip()` then relies on
// C++17 guaranteed copy elision, since WindowPiece is non-copyable.
GainStrip inputStrip() { return { "IN", EditorLayout::inputSlider, EditorLayout::inputMeter }; }
GainStrip outputStrip() { return { "OUT", EditorLayout::outputSlider, EditorLayout::outputMeter }; }
} // namespace

juce::Image renderGainSliders()
{
    AnimationClock::Manual clock (10000);
    ContactSheet sheet ("Gain sliders over their meters, where the window puts them", 4, { 120, 300 });

    {
        auto strip = inputStrip();
        strip.slider.setValue (-12.0);
        settle (strip.meter, clock, 0.5f);
        sheet.add ("IN, -12 dB, idle", strip.piece);
    }
    {
        auto strip = outputStrip();
        settle (strip.meter, clock, 0.8f);
        // -0.004 dB sits 0.50007 of the way down the track, just below its middle.
        strip.pressAt (-0.004);
        sheet.add ("OUT pressed near -0", strip.piece);
    }
    {
        auto strip = outputStrip();
        settle (strip.meter, clock, 0.8f);
        strip.pressAt (6.0);
        strip.mouse.release ({ 30.0f, 0.0f });
        // The 1500 ms and 100 ms advances after the release add up to the 1.6 s in the caption,
        // and the slider is ticked after each one.
        clock.advance (1500);
        strip.slider.tick (AnimationClock::now());
        clock.advance (100);
        strip.slider.tick (AnimationClock::now());
        sheet.add ("OUT 1.6 s after release", strip.piece);
    }
    {
        auto strip = inputStrip();
        strip.slider.setValue (30.0);
        settle (strip.meter, clock, 1.0f);
        sheet.add ("IN at +30, meter full", strip.piece);
    }

    return sheet.render();
}

juce::Image renderLevelMeters()
{
    AnimationClock::Manual clock (10000);
    ContactSheet sheet ("Level meters where the window puts the input meter", 5, { 110, 220 });
    const auto meterArea = EditorLayout::inputMeter.toNearestInt();

    for (const auto level : { 0.25f, 0.75f, 1.0f })
    {
        WindowPiece piece (meterArea.expanded (40, 20));
        SimpleVUMeter meter;
        piece.place (meter, meterArea);
        settle (meter, clock, level);
        sheet.add ("level " + juce::String (level, 2), piece);

        if (level == 1.0f)
        {
            const auto top = meter.createComponentSnapshot ({ 0, 0, meter.getWidth(), 24 });
            sheet.add ("its top, 8x", [top] (juce::Graphics& g, juce::Rectangle<int> cell) {
                g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
                // The 24 px strip is drawn at eight times its size, 192 px tall, with low
                // resampling quality so its pixels show as blocks.
                g.drawImage (top, cell.withSizeKeepingCentre (top.getWidth() * 8, top.getHeight() * 8).toFloat());
            });
        }
    }

    {
        // One 16 ms tick after the level stepped from 0 to 1: the 50 ms attack has 0.274 of it.
        WindowPiece piece (meterArea.expanded (40, 20));
        SimpleVUMeter meter;
        piece.place (meter, meterArea);
        meter.setSources ([] { return 1.0f; },
                          [] { return true; });
        clock.advance (16);
        meter.tick();
        sheet.add ("step to 1, first tick", piece);
    }

    return sheet.render();
}
