#pragma once

#include "XTestInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <string>

/** Shows a component as a real top-level window on the X display, in front and with the X input
    focus as a host's plug-in window has it, and works it with real input: pointer moves, button
    and key presses go through the X server (XTEST), so JUCE receives them exactly as a user's.
    For tests of focus, keys, hover, clicks, drags and call-out boxes (which close at once in a
    process without the focus).

    Needs the display scripts/test provides. Such tests go into a window test executable (see
    porvisco_add_juce_tests in tests/CMakeLists.txt), which ctest runs one at a time: windows of
    tests running side by side would take the focus and the pointer from each other.

    Positions are in the content's own coordinates. Each call returns once JUCE has dispatched the
    events it caused. Whatever is still held is let go, and the window removed, on destruction.
*/
class TestWindow
{
public:
    explicit TestWindow (juce::Component& contentToShow);
    ~TestWindow();

    /** True while the window shows and this process holds the X input focus. */
    bool isActive() const;

    /** Presses and releases the key, with the modifier keys it names held around it. */
    void pressKey (const juce::KeyPress& key);

    /** Types the text, a key for each character, in any script and letter case. */
    void typeText (const juce::String& text);

    /** The pointer moves there with no button held. */
    void moveMouse (juce::Point<int> position);

    /** Exactly the buttons and modifier keys given are held, with the pointer there: a press, or
        a drag while the buttons already were down (with the keys as given during the move). */
    void pressMouse (juce::Point<int> position, juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);

    /** The pointer moves there, then every button and modifier key comes up. */
    void releaseMouse (juce::Point<int> position);

    /** Press and release on one spot. */
    void click (juce::Point<int> position, juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);

private:
    void movePointer (juce::Point<int> position);
    void hold (juce::ModifierKeys wanted);
    void settle();

    XTestInput input;
    juce::Component& content;
    juce::ModifierKeys held;
    std::optional<std::string> environmentLocale; // LC_ALL as it was, if it was set

    JUCE_DECLARE_NON_COPYABLE (TestWindow)
};
