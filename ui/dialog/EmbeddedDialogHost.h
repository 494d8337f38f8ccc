#pragma once

#include "KamModalContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace KamDialog
{
/** The full-window layer one dialog lives in: it dims everything beneath, stops clicks on the
    dimmed area, centres its content and turns keys into answers (Esc cancels; Return confirms
    when the content lets plain Return confirm, Ctrl+Return always). Tab and Shift+Tab move the
    keyboard focus only among the content's parts that take it, so the focus stays in the
    dialog. Other keys go on to the window. Made by showModalContent, owned by a
    DialogHostOwner.

    A key's answer is posted to the close function, never run inside the key handler, since
    answering deletes this host.
*/
class EmbeddedDialogHost : public juce::Component,
                           private juce::Timer
{
public:
    static constexpr int tickIntervalMs = 16;

    explicit EmbeddedDialogHost (std::unique_ptr<KamModalContent> content);
    ~EmbeddedDialogHost() override;

    /** What close posts, with the answer. */
    void setCloseFunction (std::function<void (int)> newCloseFunction) { closeFunction = std::move (newCloseFunction); }

    /** Posts the close function with the answer (1 confirm, 0 cancel). Nothing without a message
        manager. */
    void close (int result);

    KamModalContent* getContent() const noexcept { return content.get(); }

    //==============================================================================
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

private:
    void moveFocusInside (bool forwards);
    void timerCallback() override;

    std::unique_ptr<KamModalContent> content;
    std::function<void (int)> closeFunction;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmbeddedDialogHost)
};
} // namespace KamDialog
