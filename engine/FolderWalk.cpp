#include "FolderWalk.h"
#include "ValidUnicode.h"

#include <algorithm>
#include <vector>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace
{
/** An entry of a folder whose name is valid Unicode. */
struct Entry
{
    juce::String name;
    bool isRealFolder; // a folder, not a link to one
    bool isRegularFile;
};

template<typename Unit>
bool isDotOrDotDot (const Unit* name, size_t length)
{
    return (length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.');
}

#if JUCE_WINDOWS
std::vector<Entry> readFolder (const juce::File& folder)
{
    static_assert (sizeof (wchar_t) == sizeof (char16_t));

    std::vector<Entry> entries;
    WIN32_FIND_DATAW found;
    const auto pattern = juce::File::addTrailingSeparator (folder.getFullPathName()) + "*";
    const auto handle = ::FindFirstFileW (pattern.toWideCharPointer(), &found);

    if (handle == INVALID_HANDLE_VALUE)
        return entries;

    do
    {
        // Measured within the buffer, so a name ending in a lone surrogate is never read past.
        const auto* name = found.cFileName;
        const auto length = (size_t) (std::find (name, name + MAX_PATH, L'\0') - name);

        if (length == MAX_PATH || isDotOrDotDot (name, length) || ! ValidUnicode::isUtf16 (reinterpret_cast<const char16_t*> (name), length))
            continue;

        const auto isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const auto isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        entries.push_back ({ juce::String (name), isFolder && ! isLink, ! isFolder });
    } while (::FindNextFileW (handle, &found) != 0);

    ::FindClose (handle);
    return entries;
}
#else
std::vector<Entry> readFolder (const juce::File& folder)
{
    std::vector<Entry> entries;
    auto* const directory = ::opendir (folder.getFullPathName().toRawUTF8());

    if (directory == nullptr)
        return entries;

    while (const auto* found = ::readdir (directory))
    {
        const auto* name = found->d_name;
        const auto length = std::strlen (name);
        struct stat info;

        if (isDotOrDotDot (name, length) || ! ValidUnicode::isUtf8 (name, length) || ::fstatat (::dirfd (directory), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;

        const auto isLink = S_ISLNK (info.st_mode);

        // A link counts as what it leads to (nothing, when it leads nowhere).
        if (isLink && ::fstatat (::dirfd (directory), name, &info, 0) != 0)
            continue;

        entries.push_back ({ juce::String::fromUTF8 (name, (int) length), S_ISDIR (info.st_mode) && ! isLink, S_ISREG (info.st_mode) });
    }

    ::closedir (directory);
    return entries;
}
#endif
} // namespace

namespace FolderWalk
{
juce::Array<juce::File> findRegularFiles (const juce::File& folder, bool recursive)
{
    juce::Array<juce::File> files;
    std::vector<juce::File> pending { folder };

    // Folders waiting on a list rather than on the call stack: the depth of the tree costs no stack.
    while (! pending.empty())
    {
        const auto current = pending.back();
        pending.pop_back();
        const auto path = juce::File::addTrailingSeparator (current.getFullPathName());

        // The full path as it is: getChildFile would read a name such as "~x" as a path of its own.
        for (const auto& entry : readFolder (current))
        {
            const auto child = juce::File::createFileWithoutCheckingPath (path + entry.name);

            if (entry.isRegularFile)
                files.add (child);
            else if (entry.isRealFolder && recursive)
                pending.push_back (child);
        }
    }

    return files;
}
} // namespace FolderWalk
