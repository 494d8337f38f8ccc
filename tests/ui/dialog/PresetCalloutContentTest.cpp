/*
 * Tests the preset browser's callout content on its own: which rows the folding map lets show, the
 * content's height and scrolling, how single rows paint, and how clicks reach the callbacks and
 * close a callout box. The helpers build a content whose callbacks record into a Choices. They
 * find its list as child 0 and click rows by index, or by the word that describe gives each row.
 * They also paint one row at a time onto a cleared image so its pixels can be probed. Folding
 * state is a map from group name to an unfolded flag, and the caller may own that map.
 */
#include "dialog/PresetCalloutContent.h"
#include "lookandfeel/Palette.h"

#include "MessageLoop.h"
#include "PixelProbe.h"
#include "PresetRows.h"

#include <gtest/gtest.h>

using KamDialog::PresetCalloutContent;
using namespace PresetRows;

namespace
{
// What the content's callbacks were called with.
struct Choices
{
    // Keys handed to the preset callback, in the order of the clicks.
    juce::StringArray presets;
    int saves = 0;
    int deletes = 0;
};

// A content that records its callbacks, 406 pixels wide as the editor makes it.
std::unique_ptr<PresetCalloutContent> makeContent (std::vector<PresetMenuRow> rows, Choices& choices,
                                                   bool canDelete = true, std::map<juce::String, bool>* expansion = nullptr)
{
    // The callbacks capture choices by reference, so the Choices must outlive the content.
    auto content = std::make_unique<PresetCalloutContent> (
        std::move (rows),
        [&choices] (const juce::String& key) { choices.presets.add (key); },
        [&choices] { ++choices.saves; },
        [&choices] { ++choices.deletes; },
        canDelete, expansion);

    // The content sets its own height from its visible rows when it is built; only the width is
    // fixed here.
    content->setSize (406, content->getHeight());
    return content;
}

juce::ListBox& listOf (PresetCalloutContent& content)
{
    auto* list = dynamic_cast<juce::ListBox*> (content.getChildComponent (0));
    EXPECT_TRUE (list != nullptr && list->getName() == "PresetList");
    return *list;
}

int viewTop (PresetCalloutContent& content)
{
    return listOf (content).getViewport()->getViewPositionY();
}

void scrollTo (PresetCalloutContent& content, int y)
{
    listOf (content).getViewport()->setViewPosition (0, y);
}

int indexOf (const PresetCalloutContent& content, const juce::String& word)
{
    // describe gives one space-separated word per visible row, so a word's index is its row
    // number.
    const auto words = juce::StringArray::fromTokens (describe (content.getVisibleRows()), " ", "");
    const auto index = words.indexOf (word);
    // A missing word records a failure and returns -1, which clickRow then hands on as a row
    // outside the list.
    EXPECT_GE (index, 0) << word.toStdString() << " is not shown";
    return index;
}

// The list hands the model a click after it has handled the press on the row itself.
void clickRow (PresetCalloutContent& content, int row)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent click (juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys::leftButtonModifier,
                                  juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                  juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                  juce::MouseInputSource::defaultTiltY, &content, &content, now, {}, now, 1, false);
    // The model is called directly, as the list would call it once it has handled the press.
    content.listBoxItemClicked (row, click);
}

void clickRow (PresetCalloutContent& content, const juce::String& word)
{
    clickRow (content, indexOf (content, word));
}

// A group before the first header, two groups and the actions.
std::vector<PresetMenuRow> twoGroupsAndALoosePreset()
{
    // Loose/Early comes before any header, so no group holds it and no folding hides it; describe
    // shows 9 rows in all.
    return join ({ { preset ("Loose/Early") }, group ("Factory", 2), group ("User", 1), actions() });
}

// The content's 406 pixels less 4 on each side.
constexpr int listWidth = 398;
constexpr int rowHeight = PresetCalloutContent::rowHeight;

// One row painted alone, as the list paints it, on a transparent image.
juce::Image paintRow (PresetCalloutContent& content, int row, bool selected)
{
    // The image starts cleared, so any pixel the row leaves unpainted has alpha 0.
    juce::Image image (juce::Image::ARGB, listWidth, rowHeight, true);
    juce::Graphics g (image);
    content.paintListBoxItem (row, g, listWidth, rowHeight, selected);
    return image;
}

int maxAlphaIn (const juce::Image& image, juce::Rectangle<int> area)
{
    // The largest alpha in the area; 0 means nothing was painted there.
    auto most = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            most = juce::jmax (most, (int) PixelProbe::storedPixel (image, x, y).getAlpha());

    return most;
}

// The colours of the clearly painted pixels where the texts are, made opaque.
std::vector<juce::Colour> textColoursIn (const juce::Image& image)
{
    std::vector<juce::Colour> colours;

    // Only x below 200, left of the icons. Alpha above 200 keeps the solidly painted pixels and
    // drops the anti-aliased edges.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < 200; ++x)
            if (const auto colour = image.getPixelAt (x, y); colour.getAlpha() > 200)
                colours.push_back (colour.withAlpha ((juce::uint8) 0xff));

    return colours;
}

// Equal but for the rounding of a pixel that is not quite opaque.
bool sameColour (juce::Colour a, juce::Colour b)
{
    // Alpha is ignored, and each channel may differ by 2.
    return std::abs (a.getRed() - b.getRed()) <= 2 && std::abs (a.getGreen() - b.getGreen()) <= 2 && std::abs (a.getBlue() - b.getBlue()) <= 2;
}
} // namespace

//==============================================================================
TEST (PresetCalloutContentTest, TheFoldingMapDecidesWhichPresetsShow)
{
    using Map = std::map<juce::String, bool>;

    // Each case gives the map before, the rows shown, and the map after. Groups missing from the
    // map are added as unfolded, and an entry for a group that has no rows, such as "Gone", stays.
    const struct
    {
        Map before;
        const char* shows;
        Map after;
    } cases[] = {
        { {}, "Loose/Early [Factory] Factory/Factory1 Factory/Factory2 [User] User/User1 - Save Delete", { { "Factory", true }, { "User", true } } },
        { { { "Factory", false } }, "Loose/Early [Factory] [User] User/User1 - Save Delete", { { "Factory", false }, { "User", true } } },
        { { { "User", false } }, "Loose/Early [Factory] Factory/Factory1 Factory/Factory2 [User] - Save Delete", { { "Factory", true }, { "User", false } } },
        { { { "Factory", false }, { "User", false }, { "Gone", true } }, "Loose/Early [Factory] [User] - Save Delete", { { "Factory", false }, { "User", false }, { "Gone", true } } },
    };

    for (const auto& c : cases)
    {
        Choices choices;
        // A copy, so each case starts from its own map.
        auto map = c.before;
        const auto content = makeContent (twoGroupsAndALoosePreset(), choices, true, &map);

        EXPECT_EQ (describe (content->getVisibleRows()), c.shows);
        EXPECT_EQ (map, c.after) << c.shows;
    }
}

TEST (PresetCalloutContentTest, AHeaderWithoutAKeyFoldsByItsLabel)
{
    // The header's key is empty, so its label "USER PRESETS" is the map entry that folds it and
    // hides Loose.
    const PresetMenuRow unnamed { PresetMenuRow::groupHeader, {}, "USER PRESETS" };
    std::map<juce::String, bool> map { { "USER PRESETS", false } };

    Choices choices;
    const auto content = makeContent (join ({ { unnamed, preset ("Loose") }, actions() }), choices, true, &map);
    EXPECT_EQ (describe (content->getVisibleRows()), "[USER PRESETS] - Save Delete");
}

TEST (PresetCalloutContentTest, FoldingLivesInTheCallersMapAndOutlivesTheContent)
{
    std::map<juce::String, bool> map;
    Choices choices;

    {
        // The content is destroyed at the end of this block; the fold it made must stay in the
        // map.
        const auto content = makeContent (twoGroupsAndALoosePreset(), choices, true, &map);
        clickRow (*content, "[Factory]");
        EXPECT_EQ (describe (content->getVisibleRows()), "Loose/Early [Factory] [User] User/User1 - Save Delete");
    }

    EXPECT_FALSE (map.at ("Factory"));

    const auto reopened = makeContent (twoGroupsAndALoosePreset(), choices, true, &map);
    EXPECT_EQ (describe (reopened->getVisibleRows()), "Loose/Early [Factory] [User] User/User1 - Save Delete");

    // Clicking a folded header unfolds it and writes true back.
    clickRow (*reopened, "[Factory]");
    EXPECT_TRUE (map.at ("Factory"));

    // Without a map of the caller's, the content keeps its own.
    const auto ownMap = makeContent (twoGroupsAndALoosePreset(), choices);
    // The first click folds User and the second unfolds it, which brings back every row.
    clickRow (*ownMap, "[User]");
    EXPECT_EQ (describe (ownMap->getVisibleRows()), "Loose/Early [Factory] Factory/Factory1 Factory/Factory2 [User] - Save Delete");
    clickRow (*ownMap, "[User]");
    EXPECT_EQ (describe (ownMap->getVisibleRows()), describe (twoGroupsAndALoosePreset()));
    // Header clicks never reach the preset callback.
    EXPECT_TRUE (choices.presets.isEmpty());
}

//==============================================================================
TEST (PresetCalloutContentTest, HeightIsFourPixelsAroundAtMostFourteenRows)
{
    // Height is 8 plus 28 per row for at most 14 rows: 3 gives 92 and 13 gives 372. 14 and 20 both
    // give 400, and only 20 needs a scroll bar.
    const struct
    {
        int presets;
        int height;
        bool scrolls;
    } cases[] = {
        { 0, 8, false },
        { 3, 92, false },
        { 13, 372, false },
        { 14, 400, false },
        { 20, 400, true },
    };

    for (const auto& c : cases)
    {
        std::vector<PresetMenuRow> rows;

        for (int i = 0; i < c.presets; ++i)
            rows.push_back (preset ("User/" + juce::String (i)));

        Choices choices;
        const auto content = makeContent (rows, choices);
        EXPECT_EQ (content->getHeight(), c.height) << c.presets;
        // The list sits 4 pixels in from every side.
        EXPECT_EQ (listOf (*content).getBounds(), juce::Rectangle<int> (4, 4, 398, c.height - 8)) << c.presets;
        EXPECT_EQ (listOf (*content).getVerticalScrollBar().isVisible(), c.scrolls) << c.presets;
    }
}

TEST (PresetCalloutContentTest, FoldingResizesAContentOutsideABox)
{
    Choices choices;
    const auto content = makeContent (join ({ group ("Factory", 5), group ("User", 10), actions() }), choices);
    ASSERT_EQ (content->getHeight(), 400);

    clickRow (*content, "[User]");
    EXPECT_EQ (content->getHeight(), 10 * 28 + 8);
    EXPECT_EQ (content->getWidth(), 406);

    clickRow (*content, "[User]");
    EXPECT_EQ (content->getHeight(), 400);
}

//==============================================================================
TEST (PresetCalloutContentTest, TheFirstLayoutShowsTheRowAboveTheCurrentPresetAtTheTop)
{
    // 20 rows in a list 392 pixels high: it scrolls at most 20 x 28 - 392 = 168 pixels.
    const struct
    {
        int current;
        int viewTop;
    } cases[] = {
        { -1, 0 },
        { 0, 0 },
        { 1, 0 },
        { 2, 28 },
        { 7, 168 },
        { 19, 168 },
    };

    // View top is (current - 1) * 28, clamped to 0..168: current 2 gives 28, 7 gives exactly 168,
    // and 19 clamps to 168; -1 and 0 clamp to 0.
    for (const auto& c : cases)
    {
        std::vector<PresetMenuRow> rows;

        for (int i = 0; i < 20; ++i)
            rows.push_back (preset ("User/" + juce::String (i), i == c.current));

        Choices choices;
        const auto content = makeContent (rows, choices);
        auto& list = listOf (*content);

        EXPECT_EQ (viewTop (*content), c.viewTop) << c.current;
        // The current preset is also the list's selected row, and with no current preset nothing
        // is selected.
        EXPECT_EQ (list.getSelectedRow(), c.current) << c.current;
        EXPECT_EQ (list.getNumSelectedRows(), c.current >= 0 ? 1 : 0) << c.current;
    }
}

TEST (PresetCalloutContentTest, AFoldedHeaderMovesToTheTopAndStaysThereWhenUnfolded)
{
    Choices choices;
    const auto content = makeContent (join ({ group ("A", 20, 3), group ("B", 20), group ("C", 20), actions() }), choices);
    // The first layout put the row above the current preset of A at the top.
    ASSERT_EQ (viewTop (*content), 2 * 28);

    // Header B (row 21) in the middle of the view; folding it scrolls it to the top, not back to
    // the current preset.
    scrollTo (*content, 15 * 28);
    clickRow (*content, "[B]");
    EXPECT_EQ (content->getVisibleRows().size(), 46u);
    // B's 20 rows are gone (66 to 46), and header B at row 21 now sits at the top, with no row
    // left selected.
    EXPECT_EQ (viewTop (*content), 21 * 28);
    EXPECT_EQ (listOf (*content).getNumSelectedRows(), 0);

    clickRow (*content, "[B]");
    EXPECT_EQ (content->getVisibleRows().size(), 66u);
    // Unfolding adds the rows back below the header, so the view does not move.
    EXPECT_EQ (viewTop (*content), 21 * 28);

    // Header C near the end: as far as the list scrolls.
    scrollTo (*content, 66 * 28);
    clickRow (*content, "[C]");
    // Folding C leaves 46 rows, so the list scrolls at most 46 * 28 - 392 = 896. That is less than
    // header C's 42 * 28 = 1176, so the header cannot reach the top.
    EXPECT_EQ (viewTop (*content), 46 * 28 - 392);
}

//==============================================================================
TEST (PresetCalloutContentTest, RowsPaintTheirBackgroundsTextsAndIcons)
{
    const auto current = preset ("Factory/Crunch", true);
    const auto other = preset ("Factory/Clean");
    // Rows 0 to 6: header Factory, current, other, header User (folded by the map), then the
    // separator, Save and Delete.
    const std::vector<PresetMenuRow> rows { header ("Factory"), current, other, header ("User"), actions()[0], actions()[1], actions()[2] };
    std::map<juce::String, bool> map { { "User", false } };

    Choices choices;
    const auto deletable = makeContent (rows, choices, true, &map);
    const auto undeletable = makeContent (rows, choices, false, &map);

    const juce::Colour noBackground;
    // Right of any text, halfway down the 28-pixel row.
    const juce::Point<int> backgroundProbe (300, 14);
    // Where the folder icon and the tick are drawn within a row.
    const juce::Rectangle<int> folderArea (366, 6, 24, 16), tickArea (10, 6, 14, 16);

    const struct
    {
        PresetCalloutContent& content;
        int row;
        bool selected;
        juce::Colour background;
        juce::Colour text;
    } cases[] = {
        { *deletable, 0, true, noBackground, juce::Colours::white },       // a header, even when selected
        { *deletable, 1, false, colourNearBlack(), juce::Colours::white }, // the current preset
        { *deletable, 2, false, noBackground, juce::Colours::white },
        { *deletable, 2, true, noBackground, juce::Colours::white }, // a selected preset is not marked
        { *deletable, 5, false, noBackground, juce::Colours::white },
        { *deletable, 5, true, colourNearBlack(), juce::Colours::white },
        { *deletable, 6, true, colourNearBlack(), juce::Colours::white },
        { *undeletable, 6, true, noBackground, colourNearBlack() },
    };

    for (const auto& c : cases)
    {
        const auto image = paintRow (c.content, c.row, c.selected);
        const auto trace = describe ({ c.content.getVisibleRows()[(size_t) c.row] }) + (c.selected ? " selected" : "");

        // A transparent expected colour means the probe must find no background there.
        EXPECT_TRUE (PixelProbe::pixelNear (image, backgroundProbe.x, backgroundProbe.y, c.background, 1)) << trace;

        // Text in its colour; on a row without a background, nothing else left of the icons.
        const auto colours = textColoursIn (image);
        EXPECT_GT (std::count_if (colours.begin(), colours.end(), [&c] (juce::Colour colour) { return sameColour (colour, c.text); }),
                   40)
            << trace;

        // Rows with a background are skipped, because its pixels also fall within x below 200.
        if (c.background.isTransparent())
        {
            for (const auto colour : colours)
                ASSERT_TRUE (sameColour (colour, c.text)) << trace << ": " << colour.toString();
        }
    }

    // The tick marks the current preset only.
    EXPECT_GT (maxAlphaIn (paintRow (*deletable, 1, false), tickArea), 0);
    // A selected preset that is not the current one gets no tick.
    EXPECT_EQ (maxAlphaIn (paintRow (*deletable, 2, true), tickArea), 0);

    // The folder shows an unfolded group brighter than a folded one.
    EXPECT_NEAR (maxAlphaIn (paintRow (*deletable, 0, false), folderArea), 0.9 * 255, 3);
    // Row 3 is the User header, which the map folds: about 115 alpha, against about 230 for the
    // unfolded Factory.
    EXPECT_NEAR (maxAlphaIn (paintRow (*deletable, 3, false), folderArea), 0.45 * 255, 3);

    // The separator: a black line across the middle, nothing above it.
    const auto separator = paintRow (*deletable, 4, false);
    // The line fills y 13 and 14 from x 8 to 390. The two probes below find rows 0 to 11 and 16 to
    // 27 empty.
    EXPECT_GT (maxAlphaIn (separator, { 8, 13, 382, 2 }), 100);
    EXPECT_EQ (maxAlphaIn (separator, { 0, 0, listWidth, 12 }), 0);
    EXPECT_EQ (maxAlphaIn (separator, { 0, 16, listWidth, 12 }), 0);
    EXPECT_EQ (separator.getPixelAt (200, 14).withAlpha (1.0f), juce::Colours::black);

    // A row number past the list paints nothing.
    EXPECT_EQ (maxAlphaIn (paintRow (*deletable, 7, true), { 0, 0, listWidth, rowHeight }), 0);
}

//==============================================================================
TEST (PresetCalloutContentTest, TheBoxIsDismissedOnlyAfterTheClickReturns)
{
    juce::Component editor;
    editor.setSize (512, 528);

    Choices choices;
    const auto content = makeContent (twoGroupsAndALoosePreset(), choices);
    // The box shows the content, so a chosen row must also dismiss the box.
    juce::CallOutBox box (*content, { 56, 49, 406, 1 }, &editor);

    clickRow (*content, "User/User1");
    // The callback runs inside the click, before the click returns.
    EXPECT_EQ (choices.presets, juce::StringArray ("User/User1"));

    // Its dismissal waits in the message queue: the click's handling may still use the box.
    EXPECT_TRUE (box.isVisible());
    // The box only goes once the message loop runs.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&box] { return ! box.isVisible(); }));
}

TEST (PresetCalloutContentTest, RowsOutsideTheListAndMissingCallbacksAreHarmless)
{
    juce::Component editor;
    editor.setSize (512, 528);

    // All three callbacks are null, and no folding map is given.
    PresetCalloutContent content (twoGroupsAndALoosePreset(), nullptr, nullptr, nullptr, true, nullptr);
    content.setSize (406, content.getHeight());
    juce::CallOutBox box (content, { 56, 49, 406, 1 }, &editor);

    // -1, 9 (one past the last of the 9 rows) and 100 are all ignored: no callback, no fold, no
    // dismissal.
    for (const auto row : { -1, 9, 100 })
        clickRow (content, row);

    MessageLoop::pumpFor (20);
    EXPECT_TRUE (box.isVisible());
    EXPECT_EQ (content.getVisibleRows().size(), 9u);

    // No callback to call: the box closes all the same.
    clickRow (content, "Save");
    MessageLoop::pumpFor (20);
    // Save has no callback, but the click still closes the box.
    EXPECT_FALSE (box.isVisible());
}

TEST (PresetCalloutContentTest, ACallbackThatDeletesTheBoxLeavesTheContentAlone)
{
    juce::Component editor;
    editor.setSize (512, 528);

    std::unique_ptr<PresetCalloutContent> content;
    std::unique_ptr<juce::CallOutBox> box;
    // Deletes the box first and then the content, inside the callback, while the click is still
    // being handled.
    const auto closeAtOnce = [&] {
        box.reset();
        content.reset();
    };

    content = std::make_unique<PresetCalloutContent> (
        twoGroupsAndALoosePreset(), [&] (const juce::String&) { closeAtOnce(); },
        closeAtOnce, closeAtOnce, true, nullptr);
    content->setSize (406, content->getHeight());
    box = std::make_unique<juce::CallOutBox> (*content, juce::Rectangle<int> (56, 49, 406, 1), &editor);

    clickRow (*content, "Factory/Factory2");
    // Shows that the preset callback ran during the click and destroyed the content.
    EXPECT_TRUE (content == nullptr);
    // The box that held the content is gone from the editor too.
    EXPECT_EQ (editor.getNumChildComponents(), 0);
    // Runs any message the click left queued after the box and content are gone.
    MessageLoop::pumpFor (20);
}
