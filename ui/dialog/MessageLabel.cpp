#include "MessageLabel.h"

#include "MessageLines.h"

namespace KamDialog
{
int MessageLabel::getHeightToShowAll (int width) const
{
    const auto labelBorder = getBorderSize();
    const auto lines = getLinesFor (width - labelBorder.getLeftAndRight());
    return (int) std::ceil ((float) lines.size() * getFont().getHeight()) + labelBorder.getTopAndBottom();
}

juce::StringArray MessageLabel::getShownLines() const
{
    const auto textArea = getBorderSize().subtractedFrom (getLocalBounds());
    const auto linesThatFit = (int) ((float) textArea.getHeight() / getFont().getHeight());
    return keepFirstAndLastLines (getLinesFor (textArea.getWidth()), linesThatFit);
}

juce::StringArray MessageLabel::getLinesFor (int textWidth) const
{
    return wrapMessageLines (getText(), getFont(), (float) textWidth);
}

void MessageLabel::paint (juce::Graphics& g)
{
    // As JUCE's look-and-feel draws a label's text, with the line breaks made here: JUCE would
    // squash a line too wide, or leave it to overflow.
    const auto lines = getShownLines();
    g.setColour (findColour (textColourId));
    g.setFont (getFont());
    g.drawFittedText (lines.joinIntoString ("\n"), getBorderSize().subtractedFrom (getLocalBounds()), getJustificationType(), juce::jmax (1, lines.size()), 1.0f);
}
} // namespace KamDialog
