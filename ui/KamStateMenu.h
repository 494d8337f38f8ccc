#pragma once

#include "BarButton.h"

#include <functional>

/** The small menu a compare slot's button opens on a right click, shown in a call-out box: four
    rows stacked into one rounded bar, top to bottom "Copy A to B" (or "Copy B to A"), "Copy state",
    "Paste state" and "Reset to default". "Paste state" takes clicks only when the menu was made
    with something to paste.

    A row click runs the row's action, then asks the call-out box the menu sits in to go. The menu
    paints nothing itself: the rows fill it, 32 pixels each. Message thread only.
*/
class KamStateMenu : public juce::Component
{
public:
    using Action = std::function<void()>;

    static constexpr int width = 160;
    static constexpr int height = 128;
    static constexpr int rowHeight = 32;

    KamStateMenu (const juce::String& title, bool canPaste, Action copyToOther, Action copyState, Action pasteState, Action reset);

    void paint (juce::Graphics&) override {}
    void resized() override;

private:
    void addItemButton (BarButton& row, Action action, RoundedCorners corners);
    void runItemAndDismiss (const Action& action);

    BarButton copyToOtherRow, copyStateRow, pasteStateRow, resetRow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamStateMenu)
};
