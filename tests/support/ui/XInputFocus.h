#pragma once

/** Where the X server sends the keyboard, asked over a display connection of its own: for tests
    of windows whose components they cannot reach, such as a plug-in's window, which the host
    embeds in its own and which the plug-in's own copy of JUCE runs. Plain types only, like
    XTestInput. */
namespace XInputFocus
{
/** How far below the window (an X window ID) the window that holds the input focus lies: 0 for
    the window itself, 1 for a child of it, and so on; -1 when the focus lies elsewhere or there
    is no display. */
int depthBelow (unsigned long window);
} // namespace XInputFocus
