#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace KamDialog
{
/** What the dialog framework needs of the component it shows its dialogs in (the plug-in window):
    a stack of open dialog hosts, each a full-size child that dims the component and holds one
    dialog. The component passed to the show functions must implement this as well; a component
    that does not gets no dialog.

    DialogHostList does the work: an owner holds one and forwards these calls to it. Message
    thread, except where a call says otherwise.
*/
class DialogHostOwner
{
public:
    virtual ~DialogHostOwner() = default;

    /** Takes the host, shows it in front of everything, sized to the owner, with the keyboard
        focus. Off the message thread the host is deleted instead. */
    virtual void addDialogHost (std::unique_ptr<juce::Component> host) = 0;

    /** Removes and deletes the host, if it is one of the owner's; callable from any thread (the
        removal then happens on the message thread). */
    virtual void removeDialogHost (juce::Component* host) = 0;

    /** Brings the topmost host to the front, sized to the owner, with the keyboard focus; updates
        the count and the top host. */
    virtual void layoutDialogHosts() = 0;

    /** The number of hosts as of the last layout. */
    virtual int getDialogHostCount() const = 0;

    /** The topmost host, or null. */
    virtual juce::Component* getTopDialogHost() const = 0;
};
} // namespace KamDialog
