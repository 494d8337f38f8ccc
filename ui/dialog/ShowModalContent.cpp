#include "ShowModalContent.h"

#include "DialogHostOwner.h"
#include "EmbeddedDialogHost.h"

#include <atomic>

namespace KamDialog
{
namespace
{
// What every copy of one dialog's close function shares. Safe pointers only (and the content,
// which lives as long as its host), so a pending close never keeps a dialog alive.
struct PendingClose
{
    std::shared_ptr<std::atomic<bool>> closed;
    juce::Component::SafePointer<juce::Component> ownerComponent;
    DialogHostOwner* owner = nullptr; // the same object as ownerComponent
    juce::Component::SafePointer<juce::Component> host;
    KamModalContent* content = nullptr;
    ResultAdapter onResult;
};

// Takes its own copy: the close function it is called from belongs to the dialog, and removing
// the dialog deletes it.
void finishModal (PendingClose close, int result)
{
    if (close.ownerComponent == nullptr || close.host == nullptr)
        return;

    if (close.onResult != nullptr && close.content != nullptr)
        close.onResult (close.content, result);

    // The answer may have closed the whole window.
    if (close.ownerComponent != nullptr && close.host != nullptr)
        close.owner->removeDialogHost (close.host);
}

void closeModalOnce (const PendingClose& close, int result)
{
    if (close.closed->exchange (true))
        return;

    if (juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        finishModal (close, result);
        return;
    }

    juce::MessageManager::callAsync ([close, result] { finishModal (close, result); });
}
} // namespace

void showModalContent (juce::Component* ownerComponent, std::unique_ptr<KamModalContent> content, WireUpFunction wireUp, ResultAdapter onResult)
{
    auto* owner = dynamic_cast<DialogHostOwner*> (ownerComponent);

    if (owner == nullptr || content == nullptr || ! juce::MessageManager::existsAndIsCurrentThread())
        return;

    PendingClose pending;
    pending.closed = std::make_shared<std::atomic<bool>> (false);
    pending.content = content.get();

    auto host = std::make_unique<EmbeddedDialogHost> (std::move (content));
    auto* const shownHost = host.get();

    pending.ownerComponent = ownerComponent;
    pending.owner = owner;
    pending.host = shownHost;
    pending.onResult = std::move (onResult);

    const std::function<void (int)> closeFunction = [pending] (int result) { closeModalOnce (pending, result); };

    shownHost->setCloseFunction (closeFunction);
    owner->addDialogHost (std::move (host));

    if (wireUp != nullptr)
        wireUp (pending.content, shownHost, closeFunction);
}
} // namespace KamDialog
