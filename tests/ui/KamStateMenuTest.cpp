/*
 * Builds a KamStateMenu whose four actions record their names. It checks that the rows stack into
 * one bar with rounded outer corners, and that clicking a row runs its action once and dismisses
 * the surrounding CallOutBox. It also checks that an action which deletes the menu itself can run.
 */
#include "KamStateMenu.h"

#include "MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
struct Menu
{
    // canPaste decides whether the third row, Paste state, is enabled.
    explicit Menu (bool canPaste)
        : menu (std::make_unique<KamStateMenu> ("Copy B to A", canPaste, record ("copy to other"), record ("copy state"), record ("paste state"), record ("reset")))
    {
    }

    KamStateMenu::Action record (const juce::String& action)
    {
        // Each action appends its name to ran, so a test can read which actions ran and in what
        // order. The lambda holds this Menu's address.
        return [this, action] { ran.add (action); };
    }

    // A reference dynamic_cast throws std::bad_cast if the child is not a BarButton.
    BarButton& row (int index) { return dynamic_cast<BarButton&> (*menu->getChildComponent (index)); }

    juce::StringArray ran;
    std::unique_ptr<KamStateMenu> menu;
};
} // namespace

TEST (KamStateMenuTest, FourRowsStackedIntoOneRoundedBar)
{
    Menu m (false);
    auto& menu = *m.menu;
    // Four rows of 32 pixels on a 160-wide menu give 160 by 128.
    EXPECT_EQ (menu.getBounds(), juce::Rectangle<int> (160, 128));
    EXPECT_FALSE (menu.isOpaque());
    ASSERT_EQ (menu.getNumChildComponents(), 4);

    const struct
    {
        const char* text;
        bool enabled;
        // Only the first row rounds its top corners and only the last its bottom ones, so the
        // stack reads as one rounded bar.
        RoundedCorners corners;
    } rows[] = {
        { "Copy B to A", true, { true, true, false, false } },
        { "Copy state", true, { false, false, false, false } },
        { "Paste state", false, { false, false, false, false } },
        { "Reset to default", true, { false, false, true, true } },
    };

    for (int i = 0; i < 4; ++i)
    {
        auto& row = m.row (i);
        SCOPED_TRACE (row.getButtonText());
        EXPECT_EQ (row.getButtonText(), rows[i].text);
        EXPECT_EQ (row.isEnabled(), rows[i].enabled);
        EXPECT_EQ (row.getBounds(), juce::Rectangle<int> (0, 32 * i, 160, 32));
        const auto corners = row.getRoundedCorners();
        EXPECT_EQ (corners.topLeft, rows[i].corners.topLeft);
        EXPECT_EQ (corners.topRight, rows[i].corners.topRight);
        EXPECT_EQ (corners.bottomRight, rows[i].corners.bottomRight);
        EXPECT_EQ (corners.bottomLeft, rows[i].corners.bottomLeft);
        EXPECT_EQ (row.getCornerRadius(), 12.0f);
        EXPECT_EQ (row.getFont().getHeight(), 18.0f);
    }

    // Squeezed, the rows keep 32 pixels from the top down and the last ones get what is left.
    menu.setSize (160, 80);
    // At 80 pixels high, rows 0 and 1 take 64, row 2 gets the 16 left over and row 3 gets nothing.
    EXPECT_EQ (m.row (2).getBounds(), juce::Rectangle<int> (0, 64, 160, 16));
    EXPECT_EQ (m.row (3).getHeight(), 0);
}

TEST (KamStateMenuTest, ARowRunsItsActionOnceAndThenSendsTheBoxAway)
{
    juce::Component parent;
    parent.setSize (400, 300);

    for (int index = 0; index < 4; ++index)
    {
        Menu m (true);
        juce::CallOutBox box (*m.menu, { 20, 20, 40, 20 }, &parent);
        ASSERT_TRUE (box.isVisible());

        m.row (index).triggerClick();
        // The box is hidden through the message loop, so the test pumps until it is gone.
        ASSERT_TRUE (MessageLoop::pumpUntil ([&box] { return ! box.isVisible(); }));
        // ran must hold exactly one name: the one for the clicked row.
        EXPECT_EQ (m.ran, juce::StringArray (juce::StringArray ({ "copy to other", "copy state", "paste state", "reset" })[index]));
    }
}

TEST (KamStateMenuTest, AnActionThatClosesTheWindowTakesTheMenuWithIt)
{
    // The action deletes the menu, and with it the row and the action being run.
    std::unique_ptr<KamStateMenu> menu;
    bool ran = false;
    auto closeWindow = [&menu, &ran] {
        menu.reset();
        ran = true;
    };
    menu = std::make_unique<KamStateMenu> ("Copy A to B", false, closeWindow, nullptr, nullptr, nullptr);

    // onClick is called directly so the action runs at once, inside the row that it destroys.
    dynamic_cast<juce::Button&> (*menu->getChildComponent (0)).onClick();
    EXPECT_TRUE (ran);
    EXPECT_EQ (menu, nullptr);
}
