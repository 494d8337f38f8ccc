/*
 * Collects captioned cell painters and draws them into one RGB image: a title line first, then the
 * cells left to right in rows of the given number of columns. A component cell is snapshotted when
 * it is added, so later changes to that component don't reach the page.
 */
#include "ContactSheet.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
constexpr int margin = 16;
constexpr int titleHeight = 28;
constexpr int captionHeight = 22;
} // namespace

ContactSheet::ContactSheet (juce::String sheetTitle, int numColumns, juce::Point<int> size)
    : title (std::move (sheetTitle)), columns (numColumns), cellSize (size)
{
}

void ContactSheet::add (const juce::String& caption, CellPainter paintCell)
{
    cells.push_back ({ caption, std::move (paintCell) });
}

void ContactSheet::add (const juce::String& caption, juce::Component& component)
{
    const auto snapshot = component.createComponentSnapshot (component.getLocalBounds());

    add (caption, [snapshot] (juce::Graphics& g, juce::Rectangle<int> cell) { g.drawImageAt (snapshot, cell.getCentreX() - snapshot.getWidth() / 2, cell.getCentreY() - snapshot.getHeight() / 2); });
}

juce::Image ContactSheet::render() const
{
    // Rounds up: 5 cells in 4 columns make 2 rows. Each cell advances by its size plus the margin,
    // and each row also by the caption height.
    const auto rows = ((int) cells.size() + columns - 1) / columns;
    const auto pitch = cellSize + juce::Point<int> (margin, margin + captionHeight);

    // For 4 columns of 250-by-72 cells: 16 + 4 × 266 = 1080 wide, and with 5 rows 16 + 28 + 5 ×
    // 110 = 594 high.
    juce::Image image (juce::Image::RGB, margin + columns * pitch.x, margin + titleHeight + rows * pitch.y, false);
    juce::Graphics g (image);
    g.fillAll (colourNearBlack());

    g.setColour (colourOffWhite());
    g.setFont (fontBold (16.0f));
    g.drawText (title, margin, margin, image.getWidth() - 2 * margin, titleHeight - 8, juce::Justification::centredLeft, true);

    for (size_t i = 0; i < cells.size(); ++i)
    {
        const auto column = (int) i % columns, row = (int) i / columns;
        const juce::Rectangle<int> cell (margin + column * pitch.x, margin + titleHeight + row * pitch.y, cellSize.x, cellSize.y);

        {
            // Clipped and moved to the cell's origin, so a painter draws from (0, 0) and can't
            // spill into its neighbours. The saved state is restored before the caption is drawn.
            const juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (cell);
            g.setOrigin (cell.getPosition());
            cells[i].paint (g, cell.withZeroOrigin());
        }

        g.setColour (colourMidGrey());
        g.setFont (fontMedium (12.0f));
        g.drawText (cells[i].caption, cell.getX(), cell.getBottom() + 4, cell.getWidth(), captionHeight - 6, juce::Justification::centredLeft, true);
    }

    return image;
}
