#include "EmbeddedDialogHost.h"

#include "AnimationClock.h"
#include "lookandfeel/Palette.h"

namespace KamDialog
{
namespace
{
// The size a content that has none yet is shown at.
constexpr int fallbackContentWidth = 480;
constexpr int fallbackContentHeight = 384;
} // namespace

EmbeddedDialogHost::EmbeddedDialogHost (std::unique_ptr<KamModalContent> contentToShow)
    : content (std::move (contentToShow))
{
    setOpaque (false);

    // Clicks on the dimmed area stop here, and leave the focus in the dialog's text field.
    setInterceptsMouseClicks (true, true);
    setMouseClickGrabsKeyboardFocus (false);

    if (content != nullptr)
        addAndMakeVisible (*content);

    // Tab walks only through what lies inside: the keyboard never leaves the dialog for the
    // window beneath it.
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    startTimer (tickIntervalMs);
}

EmbeddedDialogHost::~EmbeddedDialogHost()
{
    stopTimer();

    // The look-and-feel belongs to the content, which goes next.
    setLookAndFeel (nullptr);

    closeFunction = nullptr;
    content.reset();
}

//==============================================================================
void EmbeddedDialogHost::close (int result)
{
    if (closeFunction == nullptr || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
        return;

    juce::MessageManager::callAsync ([function = closeFunction, result] { function (result); });
}

//==============================================================================
void EmbeddedDialogHost::paint (juce::Graphics& g)
{
    g.fillAll (colourDialogDim());
}

void EmbeddedDialogHost::resized()
{
    if (content == nullptr)
        return;

    const auto width = content->getWidth() > 0 ? content->getWidth() : fallbackContentWidth;
    const auto height = content->getHeight() > 0 ? content->getHeight() : fallbackContentHeight;
    content->setBounds ((getWidth() - width) / 2, (getHeight() - height) / 2, width, height);
}

bool EmbeddedDialogHost::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::tabKey))
    {
        moveFocusInside (! key.getModifiers().isShiftDown());
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        close (0);
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::returnKey) && content != nullptr && (content->returnKeyConfirms() || key.getModifiers().isCtrlDown()))
    {
        close (1);
        return true;
    }

    return false;
}

void EmbeddedDialogHost::moveFocusInside (bool forwards)
{
    auto* focused = getCurrentlyFocusedComponent();

    // From a part inside, JUCE's traversal goes round within this container; from the host
    // itself it would look for the next part in the window, so it starts inside instead. A
    // dialog without focusable parts keeps the focus here.
    if (focused != nullptr && focused != this && isParentOf (focused))
        focused->moveKeyboardFocusToSibling (forwards);
    else if (auto* first = juce::KeyboardFocusTraverser().getDefaultComponent (this))
        first->grabKeyboardFocus();
}

void EmbeddedDialogHost::timerCallback()
{
    if (content != nullptr)
        content->tick (AnimationClock::now());
}
} // namespace KamDialog
