/*
 * A preset menu shown in a juce::CallOutBox and serving as its list's model: it keeps every row it
 * is given and shows a filtered copy in which presets fold away under their group headers. The
 * folding lives in the caller's map when one is passed, else in this content's own. Each fold
 * rebuilds the visible rows, resizes the content and the box to at most maxVisibleRows rows, puts
 * the box back in place and restores the scroll. A click on a preset or an action runs its
 * callback and dismisses the box.
 */
#include "PresetCalloutContent.h"

#include "CalloutPanelStyle.h"
#include "PresetCalloutIcons.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace KamDialog
{
namespace
{
// Keeps sizes from going negative when the content is smaller than its insets.
int max0 (int value) noexcept
{
    return juce::jmax (0, value);
}

// The panel's glass inset around the list.
constexpr int listInset = 4;
} // namespace

PresetCalloutContent::PresetCalloutContent (std::vector<PresetMenuRow> rows,
                                            std::function<void (const juce::String&)> onPresetChosenToUse,
                                            std::function<void()> onSaveClickedToUse,
                                            std::function<void()> onDeleteClickedToUse,
                                            bool canDeleteCurrent,
                                            std::map<juce::String, bool>* callersExpansion)
    : allRows (std::move (rows)),
      expansion (callersExpansion != nullptr ? *callersExpansion : ownExpansion),
      onPresetChosen (std::move (onPresetChosenToUse)),
      onSaveClicked (std::move (onSaveClickedToUse)),
      onDeleteClicked (std::move (onDeleteClickedToUse)),
      canDelete (canDeleteCurrent)
{
    setOpaque (false);
    addAndMakeVisible (list);

    list.setMultipleSelectionEnabled (false);
    list.setRowHeight (rowHeight);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    list.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);
    list.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    list.getVerticalScrollBar().setColour (juce::ScrollBar::trackColourId, colourDarkGrey());

    // try_emplace only adds headers the map lacks: a new group starts expanded, and one already
    // folded in the caller's map stays folded.
    for (const auto& row : allRows)
        if (row.kind == PresetMenuRow::groupHeader)
            expansion.try_emplace (row.headerName(), true);

    rebuildVisibleRows();

    // The list can only scroll once it has its size.
    pendingInitialScroll = findCurrentPresetRow() >= 0;

    setWantsKeyboardFocus (true);
}

void PresetCalloutContent::setAnchorPoint (juce::Point<int> point)
{
    anchorPoint = point;
    hasAnchorPoint = true;
}

//==============================================================================
void PresetCalloutContent::paint (juce::Graphics& g)
{
    auto style = makeCalloutPanelStyle (colourGrey());
    style.cornerRadius = kitCornerRadius;
    drawGlassPanel (g, getLocalBounds().toFloat(), style);
}

void PresetCalloutContent::resized()
{
    list.setBounds (listInset, listInset, max0 (getWidth() - 2 * listInset), max0 (getHeight() - 2 * listInset));

    // std::exchange clears the flag, so only the first resize selects and scrolls to the current
    // preset; later resizes, such as the one updateCalloutSize makes, leave the scroll alone.
    if (! std::exchange (pendingInitialScroll, false))
        return;

    if (const auto current = findCurrentPresetRow(); current >= 0)
    {
        selectWithoutScrolling (current);
        scrollToRow (current);
    }
}

//==============================================================================
int PresetCalloutContent::getNumRows()
{
    return (int) visibleRows.size();
}

void PresetCalloutContent::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (! juce::isPositiveAndBelow (rowNumber, getNumRows()))
        return;

    const auto& row = visibleRows[(size_t) rowNumber];
    // Text stops 20 px short of the row: a 200 px row gives 180.
    const auto textWidth = (float) max0 (width - 20);
    const auto fullHeight = (float) max0 (height);
    const auto iconHeight = (float) max0 (height - 12);

    if (const auto background = rowBackground (rowNumber, rowIsSelected); ! background.isTransparent())
    {
        g.setColour (background);
        g.fillRoundedRectangle (4.0f, 2.0f, (float) max0 (width - 8), (float) max0 (height - 4), kitCornerRadius);
    }

    const auto drawLabel = [&g] (const juce::String& text, juce::Rectangle<float> area) { g.drawText (text, area, juce::Justification::centredLeft, true); };

    g.setColour (juce::Colours::white);
    g.setFont (fontMediumWithFallback (17.0f));

    switch (row.kind)
    {
        case PresetMenuRow::groupHeader:
            g.setFont (fontBoldWithFallback (18.0f));
            // The label leaves 26 px for the folder icon: with a text width of 180 the label spans
            // 10 to 164 and the icon 170 to 190, bright when expanded and faint when folded.
            drawLabel (row.label, { 10.0f, 0.0f, textWidth - juce::jmin (26.0f, textWidth), fullHeight });
            drawFolderIcon (g, { textWidth - 10.0f, 6.0f, 20.0f, iconHeight }, isGroupExpanded (row.headerName()) ? 0.9f : 0.45f);
            break;

        case PresetMenuRow::preset:
            if (row.isCurrent)
            {
                // The tick takes up to 16 px, and the name starts just past it.
                const auto tickWidth = juce::jmin (16.0f, textWidth);
                drawTickIcon (g, { 12.0f, 6.0f, juce::jmax (0.0f, tickWidth - 4.0f), iconHeight });
                drawLabel ("  " + row.label, { tickWidth + 10.0f, 0.0f, textWidth - tickWidth, fullHeight });
            }
            else
            {
                // Indented by spaces to about where the current preset's name starts beside its tick.
                drawLabel ("       " + row.label, { 10.0f, 0.0f, textWidth, fullHeight });
            }
            break;

        case PresetMenuRow::separator:
            g.setColour (juce::Colours::black);
            // A black line across the row's vertical middle, 8 px in from each side.
            g.drawLine (8.0f, (float) (height / 2), (float) (width - 8), (float) (height / 2), 1.0f);
            break;

        case PresetMenuRow::savePreset:
            drawLabel ("Save Preset", { 10.0f, 0.0f, textWidth, fullHeight });
            break;

        case PresetMenuRow::deleteCurrentPreset:
            // Without canDelete the action is drawn near-black, and a click on it runs nothing.
            g.setColour (canDelete ? juce::Colours::white : colourNearBlack());
            drawLabel ("Delete Current Preset", { 10.0f, 0.0f, textWidth, fullHeight });
            break;
    }
}

void PresetCalloutContent::listBoxItemClicked (int rowNumber, const juce::MouseEvent&)
{
    if (! juce::isPositiveAndBelow (rowNumber, getNumRows()))
        return;

    // Copies: folding rebuilds the visible rows, and a callback may end the content's life.
    const auto row = visibleRows[(size_t) rowNumber];
    std::function<void()> chosen;

    switch (row.kind)
    {
        case PresetMenuRow::groupHeader:
            toggleGroup (row.headerName());
            list.deselectAllRows();
            return;

        case PresetMenuRow::separator:
            list.deselectAllRows();
            return;

        case PresetMenuRow::preset:
            // Selected at once so the clicked preset highlights; the callback gets the row's key,
            // not its index.
            selectWithoutScrolling (rowNumber);

            if (onPresetChosen != nullptr)
                chosen = [callback = onPresetChosen, key = row.key] { callback (key); };
            break;

        case PresetMenuRow::savePreset:
            chosen = onSaveClicked;
            break;

        case PresetMenuRow::deleteCurrentPreset:
            if (canDelete)
                chosen = onDeleteClicked;
            break;
    }

    const SafePointer<PresetCalloutContent> self (this);

    // Headers and separators returned above, so every other row ends by dismissing the box, even
    // when no callback was set, as with Delete while canDelete is false.
    if (chosen != nullptr)
        chosen();

    // A callback that broke the rule and deleted the box took this content with it.
    if (self != nullptr)
        dismissBox();
}

//==============================================================================
void PresetCalloutContent::rebuildVisibleRows()
{
    auto& viewport = *list.getViewport();
    const auto rememberedPosition = viewport.getViewPosition();
    // True only when toggleGroup asked for this rebuild; std::exchange resets it.
    const auto scrollToHeader = std::exchange (scrollToHeaderPending, false);

    // Presets before the first header belong to no group and always show.
    visibleRows.clear();
    // Starts true so that presets before the first header always show.
    auto groupExpanded = true;

    for (const auto& row : allRows)
    {
        if (row.kind == PresetMenuRow::groupHeader)
            groupExpanded = isGroupExpanded (row.headerName());

        // Headers, separators and action rows always show; presets only under an expanded group.
        if (row.kind != PresetMenuRow::preset || groupExpanded)
            visibleRows.push_back (row);
    }

    list.updateContent();
    updateCalloutSize();

    const auto header = std::find_if (visibleRows.begin(), visibleRows.end(), [this] (const PresetMenuRow& row) { return row.kind == PresetMenuRow::groupHeader && row.headerName() == rememberedHeader; });

    if (scrollToHeader && header != visibleRows.end())
        viewport.setViewPosition (rememberedPosition.x, (int) std::distance (visibleRows.begin(), header) * rowHeight);
    else
        viewport.setViewPosition (rememberedPosition);

    // Indexes shift when groups fold, so the current preset is selected again by where it now
    // sits; after a fold the view stays on the header instead of jumping to it.
    if (const auto current = findCurrentPresetRow(); current >= 0)
    {
        selectWithoutScrolling (current);

        if (! scrollToHeader)
            scrollToRow (current);
    }
    else
    {
        // The current preset is folded away, so no row stays selected.
        list.deselectAllRows();
    }

    repaint();
}

void PresetCalloutContent::updateCalloutSize()
{
    // One row height per visible row, capped at maxVisibleRows, plus the inset above and below: 3
    // rows give 3 * rowHeight + 8.
    const auto newHeight = rowHeight * juce::jmin (maxVisibleRows, getNumRows()) + 2 * listInset;
    auto* box = findParentComponentOfClass<juce::CallOutBox>();

    // Taken before resizing: the box re-places itself around a content whose size changes.
    const auto boxTarget = (box == nullptr || hasAnchorPoint) ? anchorPoint : box->getPosition();

    if (newHeight != getHeight())
    {
        setBounds (getBounds().withHeight (newHeight));

        if (box != nullptr)
            box->setBounds (box->getBounds().withSize (getWidth(), newHeight));
    }

    if (box == nullptr)
        return;

    // A set anchor point wins over the box's own position.
    box->setTopLeftPosition (boxTarget);

    // The box may move itself once more as it takes in the new size: put it back afterwards.
    // The box owns this content, so a call still pending goes with the box.
    pendingCalls.post ([this, boxTarget] {
        if (auto* boxNow = findParentComponentOfClass<juce::CallOutBox>())
            boxNow->setTopLeftPosition (boxTarget);
    },
                       1);
}

void PresetCalloutContent::scrollToRow (int row)
{
    // The row above the target stays in view above it.
    auto& viewport = *list.getViewport();
    // Row 0 and row 1 both scroll to the top; row 5 starts the view at 4 * rowHeight.
    viewport.setViewPosition (viewport.getViewPositionX(), max0 (row - 1) * rowHeight);
}

int PresetCalloutContent::findCurrentPresetRow() const
{
    const auto current = std::find_if (visibleRows.begin(), visibleRows.end(), [] (const PresetMenuRow& row) { return row.kind == PresetMenuRow::preset && row.isCurrent; });

    return current != visibleRows.end() ? (int) std::distance (visibleRows.begin(), current) : -1;
}

void PresetCalloutContent::selectWithoutScrolling (int row)
{
    // Scrolling is left off and any other selection is cleared.
    list.selectRow (row, true, true);
}

bool PresetCalloutContent::isGroupExpanded (const juce::String& headerName) const
{
    const auto entry = expansion.find (headerName);
    // A header missing from the map counts as expanded.
    return entry == expansion.end() || entry->second;
}

void PresetCalloutContent::toggleGroup (const juce::String& headerName)
{
    expansion[headerName] = ! isGroupExpanded (headerName);
    // Remembered so the rebuild keeps this header at the top of the view.
    rememberedHeader = headerName;
    scrollToHeaderPending = true;
    rebuildVisibleRows();
}

void PresetCalloutContent::dismissBox()
{
    // Posted, not done here: the click that chose the row is still being handled.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

// In order of precedence: the current preset is near-black, then a selected Save or a deletable
// Delete, then a hovered preset or action row is translucent mid grey; headers and separators
// never take a hover highlight.
juce::Colour PresetCalloutContent::rowBackground (int rowNumber, bool rowIsSelected) const
{
    const auto& row = visibleRows[(size_t) rowNumber];
    const auto isAction = row.kind == PresetMenuRow::savePreset || row.kind == PresetMenuRow::deleteCurrentPreset;

    if (row.kind == PresetMenuRow::preset && row.isCurrent)
        return colourNearBlack();

    if (rowIsSelected && (row.kind == PresetMenuRow::savePreset || (row.kind == PresetMenuRow::deleteCurrentPreset && canDelete)))
        return colourNearBlack();

    if ((row.kind == PresetMenuRow::preset || isAction) && rowNumber == list.getHoverRow())
        return colourMidGrey().withAlpha ((juce::uint8) 0xd9);

    return juce::Colours::transparentBlack;
}
} // namespace KamDialog
