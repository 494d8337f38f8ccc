#include "dialog/PresetCalloutContent.h"
#include "lookandfeel/Palette.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

#include "MessageLoop.h"
#include "PixelProbe.h"
#include "PresetRows.h"
#include "TestWindow.h"
#include "WindowStandIn.h"

#include <gtest/gtest.h>

using KamDialog::PresetCalloutContent;
using namespace PresetRows;

namespace
{
// The plug-in window with the browser dropped from its preset display, the way the editor opens
// it: a launched box with the transparent look-and-feel, its corner anchored 6 pixels below the
// display.
class PresetCalloutWindowTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (box != nullptr)
        {
            box->dismiss();
            EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return box == nullptr; }));
        }
    }

    void open (std::vector<PresetMenuRow> rows, bool canDelete = true)
    {
        auto newContent = std::make_unique<PresetCalloutContent> (
            std::move (rows),
            [this] (const juce::String& key) { chosen.add (key); },
            [this] { chosen.add ("save"); },
            [this] { chosen.add ("delete"); },
            canDelete, &expansion);

        const auto height = newContent->getHeight();
        newContent->setSize (406, height);
        content = newContent.get();

        box = &juce::CallOutBox::launchAsynchronously (std::move (newContent), { 56, 49, 406, 1 }, &editor);
        box->setLookAndFeel (&lnf.get());
        box->setArrowSize (0.0f);
        box->setSize (406, height);
        box->setTopLeftPosition (anchor);
        content->setAnchorPoint (anchor);
    }

    juce::ListBox& list() const { return *dynamic_cast<juce::ListBox*> (content->getChildComponent (0)); }

    // The middle of a shown row, right of its text, in the window.
    juce::Point<int> rowPoint (int row) const
    {
        const auto viewTop = list().getViewport()->getViewPositionY();
        return box->getPosition() + juce::Point<int> (4 + 300, 4 + row * PresetCalloutContent::rowHeight + 14 - viewTop);
    }

    const juce::Point<int> anchor { 56, 55 };
    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lnf;
    WindowStandIn editor;
    TestWindow window { editor };
    std::map<juce::String, bool> expansion;
    juce::StringArray chosen;
    juce::Component::SafePointer<juce::CallOutBox> box;
    juce::Component::SafePointer<PresetCalloutContent> content;
};

std::vector<PresetMenuRow> browserRows()
{
    return join ({ group ("Factory", 3, 2), group ("User", 4), actions() });
}
} // namespace

//==============================================================================
TEST_F (PresetCalloutWindowTest, AnAnchoredBoxStaysOpenAndInPlaceUntilARowIsChosen)
{
    ASSERT_TRUE (window.isActive());
    open (browserRows());

    // A box of a process without the focus closes itself within 200 ms.
    MessageLoop::pumpFor (400);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (56, 55, 406, 12 * 28 + 8));
    EXPECT_EQ (content->getBounds(), box->getLocalBounds());

    // JUCE re-places a box around its content whenever the content's size changes (here by hand,
    // as it would): folding "User" shrinks the box and puts it back at its anchor.
    box->updatePosition ({ 56, 49, 406, 1 }, editor.getLocalBounds());
    ASSERT_EQ (box->getY(), 50);

    window.click (rowPoint (4));
    MessageLoop::pumpFor (50);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (describe (content->getVisibleRows()), "[Factory] Factory/Factory1 Factory/Factory2* Factory/Factory3 [User] - Save Delete");
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (56, 55, 406, 8 * 28 + 8));
    EXPECT_EQ (content->getBounds(), box->getLocalBounds());

    window.click (rowPoint (1));
    EXPECT_EQ (chosen, juce::StringArray ("Factory/Factory1"));
    EXPECT_TRUE (MessageLoop::pumpUntil ([this] { return box == nullptr && content == nullptr; }));
}

TEST_F (PresetCalloutWindowTest, AClickOnEachKindOfRowReachesItsCallback)
{
    ASSERT_TRUE (window.isActive());

    const struct
    {
        int row;
        bool canDelete;
        const char* calls;
        bool closes;
    } cases[] = {
        { 1, true, "Factory/Factory1", true },
        { 2, true, "Factory/Factory2", true }, // the current preset, already selected
        { 10, true, "save", true },
        { 11, true, "delete", true },
        { 11, false, "", true }, // disabled, but the box closes all the same
        { 9, true, "", false },  // the separator
        { 4, true, "", false },  // a header folds its group (last: the folding is checked below)
    };

    for (const auto& c : cases)
    {
        const auto trace = juce::String (c.row) + (c.canDelete ? "" : " (cannot delete)");
        expansion.clear();
        chosen.clear();
        open (browserRows(), c.canDelete);
        MessageLoop::pumpFor (250);
        ASSERT_NE (box, nullptr) << trace;

        window.click (rowPoint (c.row));
        MessageLoop::pumpFor (50);

        EXPECT_EQ (chosen.joinIntoString (","), c.calls) << trace;
        ASSERT_EQ (box == nullptr, c.closes) << trace;

        if (! c.closes)
        {
            EXPECT_EQ (list().getNumSelectedRows(), 0) << trace;
            box->dismiss();
            ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return box == nullptr; }));
        }
    }

    EXPECT_FALSE (expansion.at ("User"));
}

TEST_F (PresetCalloutWindowTest, HoveringHighlightsPresetAndActionRowsButNotTheCurrentOne)
{
    ASSERT_TRUE (window.isActive());
    open (browserRows());
    MessageLoop::pumpFor (250);
    ASSERT_NE (box, nullptr);

    const auto hoverColour = colourMidGrey().withAlpha ((juce::uint8) 0xd9);
    const auto plain = PixelProbe::snapshotOf (editor);
    const auto plainAt = [&plain] (juce::Point<int> p) { return plain.getPixelAt (p.x, p.y); };

    const struct
    {
        int row;
        bool highlighted;
    } cases[] = {
        { 1, true },  // a preset
        { 3, true },  // the one after the current preset
        { 10, true }, // "Save Preset"
        { 11, true }, // "Delete Current Preset"
        { 0, false }, // a header
        { 9, false }, // the separator
    };

    for (const auto& c : cases)
    {
        window.moveMouse (rowPoint (c.row));
        MessageLoop::pumpFor (20);
        const auto image = PixelProbe::snapshotOf (editor);

        for (int row = 0; row < 12; ++row)
        {
            const auto p = rowPoint (row);
            const auto expected = row == 2                        ? colourNearBlack()
                                  : row == c.row && c.highlighted ? plainAt (p).overlaidWith (hoverColour)
                                                                  : plainAt (p);
            EXPECT_TRUE (PixelProbe::pixelNear (image, p.x, p.y, expected, 2)) << "hovering row " << c.row << ", row " << row;
        }
    }

    // The current preset keeps its mark under the mouse.
    window.moveMouse (rowPoint (2));
    MessageLoop::pumpFor (20);
    EXPECT_TRUE (PixelProbe::pixelNear (PixelProbe::snapshotOf (editor), rowPoint (2).x, rowPoint (2).y, colourNearBlack(), 0));

    // Leaving the list takes the highlight away.
    window.moveMouse (rowPoint (1));
    window.moveMouse ({ 300, 500 });
    MessageLoop::pumpFor (20);
    const auto left = PixelProbe::snapshotOf (editor);
    EXPECT_TRUE (PixelProbe::pixelNear (left, rowPoint (1).x, rowPoint (1).y, plainAt (rowPoint (1)), 0));
}
