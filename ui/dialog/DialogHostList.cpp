/*
 * Keeps the owner's dialog hosts as an owned stack whose last entry is the top. add and remove
 * change the stack on the message thread and then call layout. layout caches the count and the top
 * host and gives the top the owner's bounds, the front place and the focus. A remove from another
 * thread is posted to the message thread and goes back through the owner's DialogHostOwner
 * interface.
 */
#include "DialogHostList.h"

#include "DialogHostOwner.h"

namespace KamDialog
{
namespace
{
bool onMessageThread()
{
    return juce::MessageManager::existsAndIsCurrentThread();
}
} // namespace

DialogHostList::DialogHostList (juce::Component& ownerToUse)
    : owner (ownerToUse)
{
}

//==============================================================================
void DialogHostList::add (std::unique_ptr<juce::Component> host)
{
    // Off the message thread the unique_ptr is simply released at the return, deleting the host
    // unshown.
    if (host == nullptr || ! onMessageThread())
        return;

    // The new host is the top one: the layout puts it in front, sized, with the focus.
    owner.addAndMakeVisible (*host);
    hosts.push_back (std::move (host));
    layout();
}

void DialogHostList::remove (juce::Component* host)
{
    // Without a message manager nothing can be posted, so the call is ignored.
    if (host == nullptr || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;

    if (! onMessageThread())
    {
        auto removeOnMessageThread = [safeOwner = juce::Component::SafePointer<juce::Component> (&owner),
                                      safeHost = juce::Component::SafePointer<juce::Component> (host)] {
            // SafePointers make the posted call do nothing if the owner or the host was deleted in
            // the meantime.
            if (auto* stillThere = dynamic_cast<DialogHostOwner*> (safeOwner.getComponent()); stillThere != nullptr && safeHost != nullptr)
                stillThere->removeDialogHost (safeHost);
        };

        juce::MessageManager::callAsync (std::move (removeOnMessageThread));
        return;
    }

    const auto entry = std::find_if (hosts.begin(), hosts.end(), [host] (const auto& h) { return h.get() == host; });

    if (entry == hosts.end())
        return;

    // Out of the list before it dies, so nothing its deletion sets off finds it half gone.
    auto removed = std::move (*entry);
    hosts.erase (entry);
    owner.removeChildComponent (removed.get());
    removed.reset();

    layout();
}

void DialogHostList::layout()
{
    // Cached here, so getCount and getTop reflect the last layout, not later changes.
    count = (int) hosts.size();
    top = hosts.empty() ? nullptr : hosts.back().get();

    if (top == nullptr)
        return;

    top->setBounds (owner.getLocalBounds());
    top->toFront (true);
    // The focus comes only with the layout, so after a removal it returns to the new top.
    top->grabKeyboardFocus();
}

void DialogHostList::removeAll()
{
    // Moved out first, so the list is already empty while the hosts are destroyed.
    auto removed = std::move (hosts);
    hosts.clear();
    removed.clear();

    count = 0;
    top = nullptr;
}
} // namespace KamDialog
