#pragma once

#include <juce_core/juce_core.h>

/** Writes a file so that it holds either all of its new bytes or its old ones, whatever happens
    on the way: a full disk, a failed write, a process killed in the middle.

    The new bytes go into a temporary file beside the target, are flushed to the disk and
    checked, and only then does the temporary file take the target's place (JUCE's replaceWithData
    renames an unchecked write over it, so a full disk left an empty file). A file that already
    holds exactly these bytes is not written at all.

    A target that is a symbolic link is written through: the file it leads to gets the new bytes,
    with the temporary file beside that file. The new file keeps the old one's permission bits
    (and on Windows, where ReplaceFileW puts it in place, its attributes and access rights). A file
    the user may not write (read-only, or without write permission) is refused, as Windows
    refuses it, and so is one with other hard links: a save through a temporary file would part
    it from them, and a save in place would change every linked copy (those a backup or
    deduplicating tool made too) with no way back from a half-written file.

    The temporary file's name does not grow with the target's: ".porvisco-", sixteen hex digits,
    ".tmp", so it fits wherever the target does and no listing of ".kam" files shows it. It is
    created only where no file or link stands, and only a bounded number of names is tried.
*/
namespace AtomicFileWrite
{
/** Makes the file hold exactly these bytes. On failure the result's message says why (see
    FileWriteError); the old file is then as it was and no temporary file is left. A name Windows
    reserves for a device ("CON.x.kam") is refused on every platform before anything is written. */
juce::Result replaceContents (const juce::File& target, const void* data, size_t numBytes);

/** The same, with the temporary files' names drawn from the given generator, which a test seeds
    to know them beforehand. */
juce::Result replaceContents (const juce::File& target, const void* data, size_t numBytes, juce::Random& temporaryNames);

/** The next temporary file name the generator gives. */
juce::String nextTemporaryName (juce::Random& temporaryNames);

/** True for a temporary file that a save killed in the middle left behind: a name of the
    temporary files' exact form, last written more than a few minutes before `now`, so that the
    file of a save in progress elsewhere is never taken for one. */
bool isLeftover (const juce::File& file, juce::Time now);

/** True for a file name longer than file systems take: 255 bytes of UTF-8 on Linux, 255 UTF-16
    units on Windows. */
bool isTooLongAName (const juce::String& fileName);

/** Makes every missing folder of the file's path; on failure the message says why. */
juce::Result createFoldersFor (const juce::File& file);
} // namespace AtomicFileWrite
