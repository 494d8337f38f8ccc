#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace KamDialog
{
/** A dialog's message: a label that shows a text of any length whole, in lines as wide as it is
    (see wrapMessageLines), and tells how tall it must be to hold them all. When it is shorter
    than that, it shows the first and the last lines with "…" between.

    Its text stays the message as given; only the drawing breaks it into lines. A text that fits
    draws exactly as a plain juce::Label draws it.
*/
class MessageLabel : public juce::Label
{
public:
    MessageLabel() = default;

    /** The height that shows every line of the text at that width, the label's border included. */
    int getHeightToShowAll (int width) const;

    /** The lines as they show at the label's size. */
    juce::StringArray getShownLines() const;

    void paint (juce::Graphics& g) override;

private:
    juce::StringArray getLinesFor (int textWidth) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageLabel)
};
} // namespace KamDialog
