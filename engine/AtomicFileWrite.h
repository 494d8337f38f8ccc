#pragma once

#include <juce_core/juce_core.h>

/** Writes a file so that it holds either all of its new bytes or its old ones, whatever happens
    on the way: a full disk, a failed write, a process killed in the middle.

    The new bytes go into a temporary file beside the target, are flushed to the disk and
    checked, and only then is the temporary file renamed over the target (JUCE's replaceWithData
    renames an unchecked write over it, so a full disk left an empty file). A file that already
    holds exactly these bytes is not written at all.

    The temporary file's name starts with a dot and ends in ".tmp" ("." + target name + "." +
    eight hex digits + ".tmp"), so no listing of ".kam" files shows it, even the one a killed
    process left. Only a bounded number of such names is tried.
*/
namespace AtomicFileWrite
{
/** Makes the file hold exactly these bytes; true when it does. On failure the old file is as
    it was and no temporary file is left. A name Windows reserves for a device ("CON.x.kam") is
    refused on every platform before anything is written. */
bool replaceContents (const juce::File& target, const void* data, size_t numBytes);
} // namespace AtomicFileWrite
