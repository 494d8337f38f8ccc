#pragma once

#include <juce_core/juce_core.h>

/** Lists the files in a folder without trusting their names.

    JUCE's own listing makes a juce::String of every name it reads, and on Linux a name that is
    not valid UTF-8 (a Latin-1 name, an archive unpacked from another system) overflows the heap
    there. This walk checks each name's bytes (on Windows its UTF-16 units) first and leaves out
    every entry whose name is not valid Unicode. Such a file is not shown with replacement
    characters: a juce::File can name only valid text, so the file could be neither loaded nor
    saved over through the name shown, and one whose name really holds those characters would be
    taken for it.

    Only regular files are listed (links to them too, as what they lead to), each under the path
    the walk reached it by. Linked folders are entered (a synced folder linked into the library),
    and each folder is read once however many paths lead to it, told by its device and inode: a
    link to a folder above it, or to one already read, ends there. Folders reached without a link
    are read first, so a folder is listed where it really lies; those reached through links are
    read up to a bounded number of names in all, so a link to a whole disk costs moments.
*/
namespace FolderWalk
{
/** The regular files directly in the folder, or at any depth below it when recursive, hidden
    ones included, in no particular order. */
juce::Array<juce::File> findRegularFiles (const juce::File& folder, bool recursive);
} // namespace FolderWalk
