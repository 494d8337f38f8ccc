/*
 * Walks up from the focused component through its parents and answers true at the first
 * juce::TextEditor, false when nothing has the focus.
 */
#include "IsTextEditorFocused.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace KamDialog
{
bool isTextEditorFocused()
{
    for (auto* component = juce::Component::getCurrentlyFocusedComponent(); component != nullptr; component = component->getParentComponent())
        if (dynamic_cast<juce::TextEditor*> (component) != nullptr)
            return true;

    return false;
}
} // namespace KamDialog
