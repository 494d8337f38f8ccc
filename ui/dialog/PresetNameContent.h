#pragma once

#include "TextInputContent.h"

namespace KamDialog
{
/** The compact name prompt, 480 x 192: a single-line text field under a one-line message (in a
    slightly smaller font), the two together centred between the header row and the buttons. */
class PresetNameContent : public TextInputContent
{
public:
    PresetNameContent (const juce::String& title, const juce::String& message, const juce::String& initialText);

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetNameContent)
};
} // namespace KamDialog
