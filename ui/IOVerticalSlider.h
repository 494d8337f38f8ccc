#pragma once

#include "FineDrag.h"

/** The input and output gain sliders: a white thumb with two soft shadows on no visible track,
    and under it a text field showing the caption ("IN", "OUT"), or the gain while the slider is
    pressed and for 1.5 s after, followed by a 250 ms fade out of the value and a 250 ms fade in
    of the caption. The owner calls tick from its animation timer with the kit's clock
    (AnimationClock).

    A press jumps the value to the pointer and follows it; a press with Shift keeps the value and
    moves it relatively, the whole range per 4000 pixels (per 500 once Shift is let go, see
    FineDrag). Only the track, lengthened by the thumb's radius at both ends, takes the mouse.
*/
class IOVerticalSlider : public juce::Slider
{
public:
    /** Where the parts of a slider of the given size lie, in pixels. The track runs from
        y = top (maximum) to y = top + trackLength (minimum). */
    struct Geometry
    {
        Geometry (int width, int height, int thumbSize);

        int width, height, thumbSize;
        int textHeight, areaAboveText;
        int thumbRadius;
        int top, bottom, trackLength;

        /** The 60 x 60 text box, its bottom edge thumbSize above the slider's bottom. */
        juce::Rectangle<int> textBox() const;
    };

    //==============================================================================
    /** Gives JUCE's slider logic the geometry an IOVerticalSlider is drawn with; any other
        slider gets its whole area as the track and LookAndFeel_V4's thumb radius. */
    class IoInteractionLnf : public juce::LookAndFeel_V4
    {
    public:
        IoInteractionLnf() = default;

        int getSliderThumbRadius (juce::Slider& slider) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IoInteractionLnf)
    };

    //==============================================================================
    enum class PopupState
    {
        idle,
        pressed,
        holdingAfterRelease,
        valueFadingOut,
        captionFadingIn
    };

    static constexpr juce::uint32 holdMs = 1500;
    static constexpr juce::uint32 fadeMs = 250;

    explicit IOVerticalSlider (const juce::String& caption);
    ~IOVerticalSlider() override;

    const juce::String& getCaption() const noexcept { return label; }

    void setThumbSize (int size);
    int getThumbSize() const noexcept { return thumbSize; }

    Geometry getGeometry() const;

    void tick (juce::uint32 nowMs);

    bool isShowingValue() const noexcept { return showingValue; }
    float getPopupAlpha() const noexcept { return popupAlpha; }
    PopupState getPopupState() const noexcept { return popupState; }

    /** The value's own text with a minus sign dropped from a zero. */
    juce::String getShownValueText();

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;
    void valueChanged() override;

private:
    void showValue();

    IoInteractionLnf ioLnf;
    const juce::String label;
    int thumbSize = 16;
    FineDrag fineDrag { *this };
    bool showingValue = false;
    float popupAlpha = 1.0f;
    PopupState popupState = PopupState::idle;
    juce::uint32 popupStateMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IOVerticalSlider)
};
