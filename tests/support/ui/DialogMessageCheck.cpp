/*
 * Checks, in order, that the top dialog over a window shows a message whole, returning at the
 * first failure with a message naming what went wrong. It reaches the dialog through the window's
 * DialogHostOwner. In one pass over the content's children it finds the label holding the message
 * and the highest visible button. It then checks the bounds, the painted pixels and the shown
 * lines.
 */
#include "DialogMessageCheck.h"

#include "PixelProbe.h"
#include "dialog/DialogHostOwner.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/MessageLabel.h"

::testing::AssertionResult showsMessageWhole (juce::Component& window, const juce::String& message)
{
    auto* owner = dynamic_cast<KamDialog::DialogHostOwner*> (&window);
    auto* host = owner != nullptr ? dynamic_cast<KamDialog::EmbeddedDialogHost*> (owner->getTopDialogHost()) : nullptr;

    if (host == nullptr || host->getContent() == nullptr)
        return ::testing::AssertionFailure() << "no dialog shows";

    auto& content = *host->getContent();
    KamDialog::MessageLabel* label = nullptr;
    // Starts at the content's height, so with no visible button the label need only end inside the
    // content.
    auto buttonsTop = content.getHeight();

    for (auto* child : content.getChildren())
    {
        if (auto* messageLabel = dynamic_cast<KamDialog::MessageLabel*> (child); messageLabel != nullptr && messageLabel->getText() == message)
            label = messageLabel;

        if (dynamic_cast<juce::Button*> (child) != nullptr && child->isVisible())
            buttonsTop = juce::jmin (buttonsTop, child->getY());
    }

    if (label == nullptr)
        return ::testing::AssertionFailure() << "no label of the dialog shows the message";

    // Brings the content's bounds into the window's coordinates, so the two rectangles compare in
    // one space.
    const auto dialogArea = window.getLocalArea (&content, content.getLocalBounds());

    if (! window.getLocalBounds().contains (dialogArea))
        return ::testing::AssertionFailure() << "the dialog " << dialogArea.toString() << " reaches beyond the window";

    if (! content.getLocalBounds().contains (label->getBounds()) || label->getBottom() > buttonsTop)
        return ::testing::AssertionFailure() << "the message " << label->getBounds().toString() << " reaches beyond the dialog "
                                             << content.getLocalBounds().toString() << " or into its buttons at " << buttonsTop;

    if (const auto painted = PixelProbe::paintedArea (*label); ! label->getLocalBounds().contains (painted))
        return ::testing::AssertionFailure() << "the text paints " << painted.toString() << ", beyond its label " << label->getLocalBounds().toString();

    // Spaces and line breaks are dropped on both sides, since wrapping may turn a space into a
    // break; losing any other character fails.
    if (const auto shown = label->getShownLines().joinIntoString ("\n"); shown.removeCharacters (" \n") != message.removeCharacters (" \n"))
        return ::testing::AssertionFailure() << "the message shows only\n"
                                             << shown;

    return ::testing::AssertionSuccess();
}
