#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A page of captioned cells in rows, for showing controls in their states side by side. A cell
    either paints itself or shows a component as it paints now (its snapshot, centred). */
class ContactSheet
{
public:
    using CellPainter = std::function<void (juce::Graphics&, juce::Rectangle<int> cell)>;

    ContactSheet (juce::String title, int columns, juce::Point<int> cellSize);

    void add (const juce::String& caption, CellPainter paintCell);
    void add (const juce::String& caption, juce::Component& component);

    juce::Image render() const;

private:
    struct Cell
    {
        juce::String caption;
        CellPainter paint;
    };

    const juce::String title;
    const int columns;
    const juce::Point<int> cellSize;
    std::vector<Cell> cells;

    JUCE_DECLARE_NON_COPYABLE (ContactSheet)
};
