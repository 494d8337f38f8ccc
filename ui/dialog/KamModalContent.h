#pragma once

#include "KamDialogLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace KamDialog
{
/** The base of every dialog content: a glass panel (the default style with the kit's corner radius) that
    an EmbeddedDialogHost centres over the dimmed window.

    The content owns the dialogs' look-and-feel but does not set it on itself: the show function
    gives it to the host, so that the content and all its children find it through their parent.
*/
class KamModalContent : public juce::Component
{
public:
    KamModalContent();
    ~KamModalContent() override = default;

    /** Whether plain Return on the host confirms; Ctrl+Return always does. */
    virtual bool returnKeyConfirms() const { return true; }

    /** Called by the host every 16 ms with the clock seam's time. */
    virtual void tick (juce::uint32 /*nowMs*/) {}

    LookAndFeel& getDialogLookAndFeel() noexcept { return lookAndFeel; }

    void paint (juce::Graphics& g) override;

private:
    LookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KamModalContent)
};
} // namespace KamDialog
