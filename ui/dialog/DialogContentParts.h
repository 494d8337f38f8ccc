#pragma once

#include "BarButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/*  What the dialog contents share: the header row ("kamVOX  |" and the title), the message, and
    the confirm and cancel buttons at the bottom, in their fonts, colours and places. */

namespace KamDialog
{
/** Adds the prefix, title and message labels to the content, visible, in this order. */
void addHeaderAndMessage (juce::Component& content, juce::Label& prefix, juce::Label& title, juce::Label& message,
                          const juce::String& titleText, const juce::String& messageText);

/** Adds the button, visible: filled, pink on hover, white text, its name in upper case as its
    text (the name itself stays as given). It takes no keyboard focus. */
void addDialogButton (juce::Component& content, BarButton& button);

/** The header row at (12, 6), as wide as the content less 24: the prefix at its text's measured
    width (or the row's, when that is narrower), the title in the rest. */
void layoutHeaderRow (juce::Label& prefix, juce::Label& title, int contentWidth, int rowHeight);

/** The buttons, 128 x 32, 44 above the content's bottom: side by side 20 apart and centred
    together, or, while the cancel button is hidden, the confirm button alone, centred. */
void layoutDialogButtons (BarButton& confirm, BarButton& cancel, int contentWidth, int contentHeight);
} // namespace KamDialog
