#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace KamDialog
{
/** The open dialog hosts of a DialogHostOwner, in opening order, owned: the owner's
    implementation of that interface forwards to one of these, a member of the owner.

    Hosts are children of the owner, sized to it; the last one opened lies in front with the
    keyboard focus. Removing it hands the front and the focus back to the one before.
*/
class DialogHostList
{
public:
    /** `owner` is the component the hosts are shown in; it must be the DialogHostOwner that holds
        this list. */
    explicit DialogHostList (juce::Component& owner);

    /** See DialogHostOwner::addDialogHost. */
    void add (std::unique_ptr<juce::Component> host);

    /** See DialogHostOwner::removeDialogHost: callable from any thread. Nothing without a message
        manager (shut-down) or for a host that is not in the list. */
    void remove (juce::Component* host);

    /** See DialogHostOwner::layoutDialogHosts. */
    void layout();

    /** Deletes every host at once, no answer given: for the owner's shut-down. From any thread. */
    void removeAll();

    int getCount() const noexcept { return count; }
    juce::Component* getTop() const noexcept { return top.getComponent(); }

private:
    juce::Component& owner;
    std::vector<std::unique_ptr<juce::Component>> hosts;
    int count = 0;
    juce::Component::SafePointer<juce::Component> top;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogHostList)
};
} // namespace KamDialog
