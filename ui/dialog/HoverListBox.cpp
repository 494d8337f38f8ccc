/*
 * Tracks the row under the mouse by listening to the list's row container as well as to the list
 * itself, turning each move into a row index and repainting only the rows whose hover state
 * changed. The container can change as the list lays itself out, so resized attaches the listener
 * again.
 */
#include "HoverListBox.h"

namespace KamDialog
{
HoverListBox::HoverListBox (const juce::String& name, juce::ListBoxModel* modelToUse)
    : juce::ListBox (name, modelToUse)
{
    // Watches whatever row container exists now; resized attaches to one that appears or changes
    // later.
    watchRowContainer();
}

HoverListBox::~HoverListBox()
{
    // The SafePointer is null once the container is gone, so only a living container is detached.
    if (watchedRowContainer != nullptr)
        watchedRowContainer->removeMouseListener (this);
}

//==============================================================================
void HoverListBox::mouseMove (const juce::MouseEvent& e)
{
    // Moves on a row arrive relative to that row, so the position is first taken into the list's
    // coordinates; a point below the last row gives -1.
    const auto position = e.getEventRelativeTo (this).getPosition();
    setHoverRow (getRowContainingPosition (position.x, position.y));
}

void HoverListBox::mouseDrag (const juce::MouseEvent& e)
{
    mouseMove (e);
}

void HoverListBox::mouseExit (const juce::MouseEvent&)
{
    // Leaving a single row lands here too; the next move over another row sets the hover again.
    setHoverRow (-1);

    if (onMouseExit != nullptr)
        onMouseExit();
}

void HoverListBox::resized()
{
    juce::ListBox::resized();
    watchRowContainer();
}

//==============================================================================
void HoverListBox::watchRowContainer()
{
    // The rows sit in the viewport's viewed component: listening there, nested children
    // included, brings their mouse moves here.
    auto* container = getViewport()->getViewedComponent();

    // Same container, or still none: the listener is already where it belongs.
    if (container == watchedRowContainer.getComponent())
        return;

    if (watchedRowContainer != nullptr)
        watchedRowContainer->removeMouseListener (this);

    if (container != nullptr)
        container->addMouseListener (this, true);

    watchedRowContainer = container;
}

void HoverListBox::setHoverRow (int row)
{
    if (row == hoverRow)
        return;

    // Both the row that lost the highlight and the row that gained it repaint; -1 on either side
    // skips that repaint.
    const auto previous = std::exchange (hoverRow, row);

    if (previous >= 0)
        repaintRow (previous);

    if (row >= 0)
        repaintRow (row);
}
} // namespace KamDialog
