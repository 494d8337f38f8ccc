#pragma once

#include "BarButton.h"
#include "KamModalContent.h"
#include "MessageLabel.h"

namespace KamDialog
{
/** A question or a message, 480 x 180: the header row with the title, the message centred below,
    and a confirm button beside a cancel button, or the confirm button alone when there is no
    cancel text. Button texts show in upper case; the buttons' names keep the texts as given.

    A message of more lines than the usual size holds (four) makes the content taller, so that
    every line shows; see MessageLabel for how it breaks into lines. */
class ConfirmContent : public KamModalContent
{
public:
    /** An empty confirm text reads "OK"; an empty cancel text leaves the cancel button hidden. */
    ConfirmContent (const juce::String& title, const juce::String& message, const juce::String& confirmText, const juce::String& cancelText);
    ~ConfirmContent() override = default;

    BarButton& getConfirmButton() noexcept { return confirmButton; }
    BarButton& getCancelButton() noexcept { return cancelButton; }

    /** Makes the content no taller than that, though never shorter than the usual 180: the
        message then shows its first and last lines with "…" between. */
    void keepWithinHeight (int maximumHeight);

    void resized() override;

private:
    juce::Label prefixLabel, titleLabel;
    MessageLabel messageLabel;
    BarButton confirmButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmContent)
};
} // namespace KamDialog
