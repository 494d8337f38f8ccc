#pragma once

#include <juce_core/juce_core.h>

/** Files the plug-in reads without having written them (presets) are read only when they are
    regular files: a FIFO, socket or device named like one, or a link to such a thing, would
    block the reading thread for ever in open() or read() or stream without end.

    On Windows no such thing lies in a folder, but a name Windows reserves for a device ("CON.kam")
    opens the device in any folder: such a name is refused there, and any other file is what JUCE
    calls one.
*/
namespace RegularFile
{
/** Reads the whole file when it is a regular file (or a link to one) of at most maxBytes; false
    otherwise, with the data's content unspecified. It asks for the file's kind before opening it,
    opens it without blocking and checks the kind of what it opened, so a file swapped for
    something else in between is refused too. */
bool read (const juce::File& file, juce::MemoryBlock& data, size_t maxBytes);
} // namespace RegularFile
