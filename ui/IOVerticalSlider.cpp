/*
 * Lays out and drives the gain sliders. Geometry turns the size and thumb size into track and
 * text-box positions. The nested look-and-feel, paint and hitTest all read it, so JUCE's drag
 * maths matches the drawn thumb. Presses and drags pass through FineDrag and show the value. After
 * release, tick walks the popup state through hold, value fade-out and caption fade-in back to
 * idle.
 */
#include "IOVerticalSlider.h"

#include "AnimationClock.h"
#include "NormaliseNegativeZero.h"
#include "RoundHalfToEven.h"
#include "lookandfeel/EmbeddedFonts.h"

namespace
{
constexpr int textBoxSize = 60;
} // namespace

// A 40 x 200 slider with thumb 16 gives a text height of 60 and 140 rows above it. The thumb
// radius is 14 (12 + 2), top is 14, bottom is 16 and the track is 110. Each jmin keeps the parts
// inside a short slider.
IOVerticalSlider::Geometry::Geometry (int widthToUse, int heightToUse, int thumbSizeToUse)
    : width (widthToUse),
      height (heightToUse),
      thumbSize (thumbSizeToUse),
      textHeight (juce::jmin (height, textBoxSize)),
      areaAboveText (height - textHeight),
      thumbRadius (juce::jmax (2, roundHalfToEven (0.75 * thumbSize) + 2)),
      top (juce::jmin (areaAboveText, thumbRadius)),
      bottom (juce::jmin (areaAboveText - top, juce::jmax (thumbRadius, thumbSize))),
      trackLength (areaAboveText - top - bottom)
{
}

juce::Rectangle<int> IOVerticalSlider::Geometry::textBox() const
{
    // Integer divisions, toward zero: a slider lower than the box puts it partly above itself.
    return { (width - textBoxSize) / 2, areaAboveText + (textHeight - textBoxSize) / 2 - thumbSize, textBoxSize, textBoxSize };
}

//==============================================================================
int IOVerticalSlider::IoInteractionLnf::getSliderThumbRadius (juce::Slider& slider)
{
    // The dynamic_cast lets this look-and-feel serve any slider. Only an IOVerticalSlider gets its
    // geometry's radius.
    if (auto* io = dynamic_cast<IOVerticalSlider*> (&slider))
        return io->getGeometry().thumbRadius;

    return juce::LookAndFeel_V4::getSliderThumbRadius (slider);
}

juce::Slider::SliderLayout IOVerticalSlider::IoInteractionLnf::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;

    if (auto* io = dynamic_cast<IOVerticalSlider*> (&slider))
    {
        const auto geometry = io->getGeometry();
        // JUCE maps the value across these bounds, so top is the maximum and top + trackLength the
        // minimum, the same ends paint uses.
        layout.sliderBounds = { 0, geometry.top, geometry.width, geometry.trackLength };
    }
    else
    {
        layout.sliderBounds = slider.getLocalBounds();
    }

    return layout;
}

//==============================================================================
IOVerticalSlider::IOVerticalSlider (const juce::String& caption)
    : label (caption)
{
    setLookAndFeel (&ioLnf);
    setSliderStyle (LinearVertical);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setWantsKeyboardFocus (false);
    setMouseDragSensitivity (FineDrag::dragPixels);
}

IOVerticalSlider::~IOVerticalSlider()
{
    // The look-and-feel is a member: nothing may use it once it goes.
    setLookAndFeel (nullptr);
}

void IOVerticalSlider::setThumbSize (int size)
{
    thumbSize = size;

    // JUCE keeps the track it was given at the last layout, and drags by it.
    resized();
    repaint();
}

IOVerticalSlider::Geometry IOVerticalSlider::getGeometry() const
{
    return { getWidth(), getHeight(), thumbSize };
}

juce::String IOVerticalSlider::getShownValueText()
{
    return normaliseNegativeZero (getTextFromValue (getValue()));
}

//==============================================================================
void IOVerticalSlider::tick (juce::uint32 nowMs)
{
    // Progress is measured from the current state's start time; holdingAfterRelease ignores it and
    // times holdMs itself.
    const auto progress = AnimationClock::progress (popupStateMs, nowMs, fadeMs);

    switch (popupState)
    {
        case PopupState::holdingAfterRelease:
            if (nowMs - popupStateMs >= holdMs)
            {
                popupState = PopupState::valueFadingOut;
                popupStateMs = nowMs;
            }
            break;

        case PopupState::valueFadingOut:
            popupAlpha = 1.0f - progress;

            if (progress >= 1.0f)
            {
                // The text becomes the caption only here, at alpha 0, so the swap is never seen.
                showingValue = false;
                popupState = PopupState::captionFadingIn;
                popupStateMs = nowMs;
            }

            repaint();
            break;

        case PopupState::captionFadingIn:
            popupAlpha = progress;
            repaint();

            if (progress >= 1.0f)
                popupState = PopupState::idle;
            break;

        case PopupState::idle:
        case PopupState::pressed:
            break;
    }
}

//==============================================================================
void IOVerticalSlider::mouseDown (const juce::MouseEvent& e)
{
    // Without Shift the thumb jumps to the pointer; with Shift the press keeps the value and drags
    // relatively at the rate FineDrag manages.
    setSliderSnapsToMousePosition (! e.mods.isShiftDown());
    // This call comes before the base mouseDown, so FineDrag takes the press's starting point
    // first.
    fineDrag.pressed (e);
    juce::Slider::mouseDown (e);
    showValue();
}

void IOVerticalSlider::mouseDrag (const juce::MouseEvent& e)
{
    juce::Slider::mouseDrag (fineDrag.dragged (e));
    showValue();
}

void IOVerticalSlider::mouseUp (const juce::MouseEvent& e)
{
    juce::Slider::mouseUp (e);
    setSliderSnapsToMousePosition (true);
    // The hold is timed from release; tick moves on only once holdMs have passed since this time.
    popupState = PopupState::holdingAfterRelease;
    popupStateMs = AnimationClock::now();
}

void IOVerticalSlider::showValue()
{
    showingValue = true;
    popupAlpha = 1.0f;
    popupState = PopupState::pressed;
    repaint();
}

bool IOVerticalSlider::hitTest (int x, int y)
{
    const auto geometry = getGeometry();
    // Rows run from one thumb radius above the track to one radius below it. In the 40 x 200
    // example that is y 0 to 137, and jmax gives no rows when the sum goes negative.
    const auto firstRow = geometry.top - geometry.thumbRadius;
    const auto rows = juce::jmax (0, geometry.trackLength + 2 * geometry.thumbRadius);

    return x >= 0 && x < juce::jmax (0, geometry.width) && y >= firstRow && y < firstRow + rows;
}

void IOVerticalSlider::valueChanged()
{
    repaint();
}

//==============================================================================
void IOVerticalSlider::paint (juce::Graphics& g)
{
    const auto geometry = getGeometry();
    const auto range = getMaximum() - getMinimum();
    // An empty or inverted range counts as proportion 0, which puts the thumb at the track's
    // bottom.
    const auto proportion = range > 0.0 ? (float) juce::jlimit (0.0, 1.0, (getValue() - getMinimum()) / range) : 0.0f;

    const auto diameter = 1.5f * (float) thumbSize;
    const auto cx = (float) (geometry.width / 2);
    // ty is the thumb's top edge. At proportion 1 the centre sits on top, and at 0 on top +
    // trackLength. With thumb 16 (diameter 24) at 0.5 on a 110 track from 14, ty = 57.
    const auto ty = (float) (geometry.top + geometry.trackLength) - proportion * (float) geometry.trackLength - diameter / 2.0f;
    // The two shadows are clipped at the thumb's centre row, so the faint one shows only above it
    // and the dark one only below.
    const auto centreRow = roundHalfToEven (ty + diameter / 2.0f);

    // Two soft ellipses hint at light from above: a faint one over the thumb, a darker one under it.
    const auto shadow = [&] (juce::Rectangle<int> clip, float top, juce::Colour colour, float from, float to) {
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (clip);
        g.setGradientFill (juce::ColourGradient (colour, cx, from, juce::Colours::transparentBlack, cx, to, false));
        g.fillEllipse (cx - 0.675f * diameter, top, 1.35f * diameter, 0.45f * diameter);
    };

    shadow ({ 0, 0, geometry.width, centreRow }, ty - 0.36f * diameter, juce::Colour (0x0d000000), ty + 0.09f * diameter, ty - 0.36f * diameter);
    shadow ({ 0, centreRow, geometry.width, geometry.height - centreRow }, ty + 0.91f * diameter, juce::Colour (0x66000000), ty + 0.91f * diameter, ty + 1.36f * diameter);

    g.setColour (juce::Colours::white);
    g.fillEllipse (cx - diameter / 2.0f, ty, diameter, diameter);

    const auto alpha = popupAlpha <= 0.0f ? 0 : (popupAlpha >= 1.0f ? 255 : roundHalfToEven (popupAlpha * 255.0f));
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) alpha));
    g.setFont (fontMedium (18.0f));
    g.drawText (showingValue ? getShownValueText() : label, geometry.textBox(), juce::Justification::centred, false);
}
