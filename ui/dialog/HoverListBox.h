#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace KamDialog
{
/** A juce::ListBox that knows which row the mouse is over, so its model can paint a hover
    highlight: it listens to mouse moves on its rows and repaints the rows the mouse enters and
    leaves. */
class HoverListBox : public juce::ListBox
{
public:
    HoverListBox (const juce::String& name, juce::ListBoxModel* modelToUse);
    ~HoverListBox() override;

    /** The row under the mouse, or -1. */
    int getHoverRow() const noexcept { return hoverRow; }

    /** Called after the mouse left the list or one of its rows. */
    std::function<void()> onMouseExit;

    //==============================================================================
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void resized() override;

private:
    void watchRowContainer();
    void setHoverRow (int row);

    juce::Component::SafePointer<juce::Component> watchedRowContainer;
    int hoverRow = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HoverListBox)
};
} // namespace KamDialog
