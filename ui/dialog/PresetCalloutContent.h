#pragma once

#include "HoverListBox.h"
#include "PendingCalls.h"
#include "PresetMenuRow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <vector>

namespace KamDialog
{
/** The preset browser's content for a juce::CallOutBox: a glass panel with a scrolling list of
    group headers (a click folds their presets in or out), presets, a separator and the actions
    "Save Preset" and "Delete Current Preset".

    The box is as high as the visible rows (at most 14, then the list scrolls) and keeps the
    top-left corner given by setAnchorPoint when folding changes its height. The current preset
    is marked and, on the first layout, scrolled to just below the top.

    A chosen preset or action reaches its callback inside the click; the content then posts the
    box's dismissal. A callback that closes the box should post it the same way
    (CallOutBox::dismiss) rather than delete the box inside the click. Message thread only.
*/
class PresetCalloutContent : public juce::Component,
                             public juce::ListBoxModel
{
public:
    static constexpr int rowHeight = 28;
    static constexpr int maxVisibleRows = 14;

    /** `expansion` maps a header name to whether its group is unfolded (a missing name counts as
        unfolded, and is added so); when it is the caller's, the folding outlives the content, and
        the map must outlive it too. Without one the content keeps its own. */
    PresetCalloutContent (std::vector<PresetMenuRow> rows,
                          std::function<void (const juce::String&)> onPresetChosen,
                          std::function<void()> onSaveClicked,
                          std::function<void()> onDeleteClicked,
                          bool canDelete,
                          std::map<juce::String, bool>* expansion);

    /** Where the box's top-left corner belongs, in its parent's coordinates. */
    void setAnchorPoint (juce::Point<int> point);

    /** The rows the list shows now: headers, the presets of unfolded groups and before the first
        header, the separator and the actions, in the caller's order. */
    const std::vector<PresetMenuRow>& getVisibleRows() const noexcept { return visibleRows; }

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int rowNumber, const juce::MouseEvent& e) override;

private:
    void rebuildVisibleRows();
    void updateCalloutSize();
    void scrollToRow (int row);
    int findCurrentPresetRow() const;
    void selectWithoutScrolling (int row);
    bool isGroupExpanded (const juce::String& headerName) const;
    void toggleGroup (const juce::String& headerName);
    void dismissBox();
    juce::Colour rowBackground (int rowNumber, bool rowIsSelected) const;

    std::vector<PresetMenuRow> visibleRows;
    const std::vector<PresetMenuRow> allRows;
    std::map<juce::String, bool> ownExpansion;
    std::map<juce::String, bool>& expansion;
    const std::function<void (const juce::String&)> onPresetChosen;
    const std::function<void()> onSaveClicked;
    const std::function<void()> onDeleteClicked;
    const bool canDelete;
    juce::Point<int> anchorPoint;
    bool hasAnchorPoint = false;
    bool pendingInitialScroll = false;
    juce::String rememberedHeader;
    bool scrollToHeaderPending = false;
    HoverListBox list { "PresetList", this };
    PendingCalls pendingCalls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCalloutContent)
};
} // namespace KamDialog
