#pragma once

namespace KamDialog
{
/** True while the keyboard focus is in a juce::TextEditor (the focused component is one, or lies
    inside one): the window's keyboard shortcuts then stay quiet, so typing a name into a dialog
    never triggers one. Message thread only. */
bool isTextEditorFocused();
} // namespace KamDialog
