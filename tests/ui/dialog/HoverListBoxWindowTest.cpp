/*
 * Checks in a real window that the list's hover row follows the mouse through a viewport scrolled
 * by 50 pixels, goes back to -1 when the mouse leaves and fires onMouseExit, and still follows
 * while a button is held. The window's coordinates are the holder's, so each expected row is (y -
 * 10 + 50) / 20, rounded down.
 */
#include "dialog/HoverListBox.h"

#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
struct NumberedRows : public juce::ListBoxModel
{
    int getNumRows() override { return 30; }
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
};

// A list of 30 rows of 20 pixels, 140 pixels high, scrolled down by two and a half rows.
struct ListHolder : public juce::Component
{
    ListHolder()
    {
        list.setRowHeight (20);
        list.setBounds (10, 10, 200, 140);
        addAndMakeVisible (list);
        // Scrolling by 50 puts the view's top two and a half rows down, so every hit test has to
        // add 50 to the list-local y.
        list.getViewport()->setViewPosition (0, 50);
        list.onMouseExit = [this] { ++exits; };
        setSize (300, 200);
    }

    NumberedRows rows;
    KamDialog::HoverListBox list { "list", &rows };
    int exits = 0;
};
} // namespace

TEST (HoverListBoxWindowTest, TracksTheRowUnderTheMouseThroughTheScrolledView)
{
    ListHolder holder;
    TestWindow window (holder);
    ASSERT_TRUE (window.isActive());
    ASSERT_EQ (holder.list.getViewport()->getViewPositionY(), 50);
    EXPECT_EQ (holder.list.getHoverRow(), -1);

    window.moveMouse ({ 60, 15 });
    // Window y 15 is 5 inside the list, which starts at 10; 5 + 50 = 55, and 55 / 20 gives row 2.
    EXPECT_EQ (holder.list.getHoverRow(), 2);

    window.moveMouse ({ 60, 125 });
    // 125 - 10 + 50 = 165, and 165 / 20 gives row 8.
    EXPECT_EQ (holder.list.getHoverRow(), 8);
    const auto exitsWhileInside = holder.exits;

    // x 250 is right of the list, which spans x 10 to 210.
    window.moveMouse ({ 250, 100 });
    EXPECT_EQ (holder.list.getHoverRow(), -1);
    EXPECT_GT (holder.exits, exitsWhileInside);

    // Dragging follows the mouse as well.
    window.pressMouse ({ 60, 15 });
    window.pressMouse ({ 60, 75 });
    // 75 - 10 + 50 = 115, and 115 / 20 gives row 5.
    EXPECT_EQ (holder.list.getHoverRow(), 5);
    window.releaseMouse ({ 60, 75 });
}
