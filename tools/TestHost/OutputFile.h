#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The files the test host writes: a rendered WAV, a screenshot, a saved state. A path may name
    a new file or an existing regular file, which is written over in place; anything else already
    there (a device such as /dev/null, a FIFO, a folder, or a link to one) is refused, so the tool
    never deletes or replaces what it did not create, whoever runs it.

    On Windows no device or FIFO lies in a folder, so there only a folder is refused.
*/
namespace OutputFile
{
/** Why the path is refused, or nothing when it names a new file or a regular one. */
juce::String refusalOf (const juce::File& file);

/** The file opened for writing at its start and emptied; null when the path is refused or the file cannot be opened. */
std::unique_ptr<juce::FileOutputStream> open (const juce::File& file);

/** Opens the file as open() does and has the function write its contents: false when the path
    is refused or a write fails. */
bool write (const juce::File& file, const std::function<bool (juce::OutputStream&)>& writeContents);
} // namespace OutputFile
