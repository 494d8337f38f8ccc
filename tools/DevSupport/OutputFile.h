#pragma once

#include <cstddef>
#include <string>

/** The files the host tools write: a rendered WAV, a screenshot, a saved state or chunk. A path
    may name a new file or an existing regular file, which is written over in place; anything else
    already there (a device such as /dev/null, a FIFO, a folder, or a link to one) is refused and
    left as it is, so a tool never deletes or replaces what it did not create, whoever runs it.

    On Windows no device or FIFO lies in a folder, so there only a folder is refused. Plain C++,
    paths in UTF-8: the AAX host links no JUCE.
*/
namespace OutputFile
{
/** Why the path is refused, or nothing when it names a new file or a regular one. */
std::string refusalOf (const std::string& path);

/** Makes the bytes the file's whole contents: nothing when written, else why not (the refusal,
    or that the file cannot be written). */
std::string write (const std::string& path, const void* data, size_t numBytes);
} // namespace OutputFile
