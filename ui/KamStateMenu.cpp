/*
 * Builds the state menu from four BarButtons styled alike, which resized stacks into one bar with
 * only its outer corners rounded. Each row's click runs its action through runItemAndDismiss. That
 * method guards against the action deleting the menu before it dismisses the enclosing call-out
 * box.
 */
#include "KamStateMenu.h"

#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
constexpr float rowFontHeight = 18.0f;
constexpr int rowTextInset = 16;
} // namespace

KamStateMenu::KamStateMenu (const juce::String& title, bool canPaste, Action copyToOther, Action copyState, Action pasteState, Action reset)
    : copyToOtherRow (title, fontMedium (rowFontHeight)),
      copyStateRow ("Copy state", fontMedium (rowFontHeight)),
      pasteStateRow ("Paste state", fontMedium (rowFontHeight)),
      resetRow ("Reset to default", fontMedium (rowFontHeight))
{
    setOpaque (false);

    // One bar: only its outer corners are round.
    addItemButton (copyToOtherRow, std::move (copyToOther), { true, true, false, false });
    addItemButton (copyStateRow, std::move (copyState), { false, false, false, false });
    addItemButton (pasteStateRow, std::move (pasteState), { false, false, false, false });
    addItemButton (resetRow, std::move (reset), { false, false, true, true });

    // A disabled row takes no clicks, so the paste action cannot run.
    pasteStateRow.setEnabled (canPaste);
    setSize (width, height);
}

void KamStateMenu::addItemButton (BarButton& row, Action action, RoundedCorners corners)
{
    addAndMakeVisible (row);
    row.setForceLightText (true);
    row.setHoverTintBackground (true);
    row.setTextJustification (juce::Justification::centredLeft);
    row.setTextInset (rowTextInset);
    row.setCornerRadius (kitCornerRadius);
    row.setRoundedCorners (corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft);
    // The action is moved into the lambda, so each row holds its own copy.
    row.onClick = [this, action = std::move (action)] { runItemAndDismiss (action); };
}

void KamStateMenu::runItemAndDismiss (const Action& action)
{
    // The action may close the window, and the menu with it: it runs from a copy, and the box is
    // asked to go only when the menu is still there.
    const juce::Component::SafePointer<KamStateMenu> menu (this);
    const auto run = action;

    if (run != nullptr)
        run();

    if (menu == nullptr)
        return;

    // The box is found by walking up the parents; a menu not inside a call-out box dismisses
    // nothing.
    if (auto* box = menu->findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void KamStateMenu::resized()
{
    auto area = getLocalBounds();

    for (auto* row : { &copyToOtherRow, &copyStateRow, &pasteStateRow, &resetRow })
        row->setBounds (area.removeFromTop (juce::jmin (rowHeight, area.getHeight())));
}
