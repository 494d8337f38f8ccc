#include "OutputFile.h"

#if ! JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace OutputFile
{
juce::String refusalOf (const juce::File& file)
{
#if JUCE_WINDOWS
    const auto holdsSomethingElse = file.isDirectory();
#else
    // JUCE takes a device or a FIFO for a file: the system tells the kind, through any link.
    struct stat info;
    const auto holdsSomethingElse = ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && ! S_ISREG (info.st_mode);
#endif

    return holdsSomethingElse ? file.getFullPathName() + " exists and is not a regular file: not written" : juce::String();
}

std::unique_ptr<juce::FileOutputStream> open (const juce::File& file)
{
    if (refusalOf (file).isNotEmpty())
        return nullptr;

    // JUCE opens an existing file at its end: the new contents start at the beginning, and the rest goes.
    auto stream = std::make_unique<juce::FileOutputStream> (file);

    if (! stream->openedOk() || ! stream->setPosition (0) || stream->truncate().failed())
        return nullptr;

    return stream;
}

bool write (const juce::File& file, const std::function<bool (juce::OutputStream&)>& writeContents)
{
    const auto stream = open (file);

    if (stream == nullptr || ! writeContents (*stream))
        return false;

    stream->flush();
    return stream->getStatus().wasOk();
}
} // namespace OutputFile
