#pragma once

#include "KamModalContent.h"

#include <functional>
#include <memory>

namespace KamDialog
{
/** Connects a content's buttons and fields to the close function (called with 1 to confirm, 0 to
    cancel) and gives the host the content's look-and-feel. */
using WireUpFunction = std::function<void (KamModalContent* content, juce::Component* host, std::function<void (int)> close)>;

/** Turns the content's answer into the caller's callback; runs while the dialog still shows. */
using ResultAdapter = std::function<void (KamModalContent* content, int result)>;

/** Shows the content over the owner in a new EmbeddedDialogHost, on top of any dialog already
    open, and returns at once.

    The first close, from whichever source (a button, a key, a text field's Return, any thread),
    hands its result to `onResult` on the message thread, exactly once; every later close is
    ignored. A close called on the message thread answers within the call; keys on the host post
    theirs. The dialog still shows while `onResult` runs, so it may show the next dialog, which
    then lies above; the host is removed right after. When the owner or the host is gone by then,
    nothing is called.

    `owner` must be a juce::Component that is a DialogHostOwner. Without an owner or a content,
    off the message thread, or without a message manager, the content is deleted, nothing shows
    and neither function is ever called.
*/
void showModalContent (juce::Component* owner, std::unique_ptr<KamModalContent> content, WireUpFunction wireUp, ResultAdapter onResult);
} // namespace KamDialog
