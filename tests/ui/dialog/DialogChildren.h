#pragma once

#include "BarButton.h"
#include "dialog/KamDialogTextEditor.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Finding a dialog content's children the way a user tells them apart: labels by the text they
    show, buttons by their names, the text field by its class. */
namespace DialogChildren
{
template<typename ChildType>
ChildType* find (juce::Component& content, const std::function<bool (ChildType&)>& matches)
{
    for (auto* child : content.getChildren())
        if (auto* typed = dynamic_cast<ChildType*> (child); typed != nullptr && matches (*typed))
            return typed;

    ADD_FAILURE() << "no such child";
    return nullptr;
}

inline juce::Label& label (juce::Component& content, const juce::String& text)
{
    return *find<juce::Label> (content, [&text] (juce::Label& l) { return l.getText() == text; });
}

inline BarButton& button (juce::Component& content, const juce::String& name)
{
    return *find<BarButton> (content, [&name] (BarButton& b) { return b.getName() == name; });
}

inline KamDialog::KamDialogTextEditor& field (juce::Component& content)
{
    return *find<KamDialog::KamDialogTextEditor> (content, [] (auto&) { return true; });
}
} // namespace DialogChildren
