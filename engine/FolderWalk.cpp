#include "FolderWalk.h"
#include "ValidUnicode.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <set>
#include <utility>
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
/** A folder as its disk knows it, whatever path leads to it: the device and the inode (on
    Windows the volume's serial number and the file's index). */
using FolderId = std::pair<std::uint64_t, std::uint64_t>;

/** An entry of a folder whose name is valid Unicode. */
struct Entry
{
    enum class Kind
    {
        regularFile, // or a link to one
        folder,
        linkedFolder
    };

    juce::String name;
    Kind kind;
    FolderId id; // of a folder, linked or not
};

/** A folder waiting to be read. */
struct Pending
{
    juce::File folder;
    FolderId id {};
    bool throughLink = false; // reached through a linked folder, at any level above
};

// What folders reached through links may cost the walk: it reads that many of their names in all,
// and no more. A link to a tree as large as a disk then lists a part of it quickly, not all of it
// for minutes; a synced preset folder rarely holds a tenth as many.
constexpr size_t maxNamesThroughLinks = 20000;

template<typename Unit>
bool isDotOrDotDot (const Unit* name, size_t length)
{
    return (length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.');
}

#if JUCE_WINDOWS
/** The folder's identity; false when it cannot be opened (a link leading nowhere). */
bool folderIdOf (const juce::File& folder, FolderId& id)
{
    const auto handle = ::CreateFileW (folder.getFullPathName().toWideCharPointer(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return false;

    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = ::GetFileInformationByHandle (handle, &information) != 0;
    ::CloseHandle (handle);

    id = { information.dwVolumeSerialNumber, ((std::uint64_t) information.nFileIndexHigh << 32) | information.nFileIndexLow };
    return known;
}

std::vector<Entry> readFolder (const juce::File& folder, size_t maxNames, size_t& namesRead)
{
    static_assert (sizeof (wchar_t) == sizeof (char16_t));

    std::vector<Entry> entries;
    WIN32_FIND_DATAW found;
    const auto path = juce::File::addTrailingSeparator (folder.getFullPathName());
    const auto handle = ::FindFirstFileW ((path + "*").toWideCharPointer(), &found);

    if (handle == INVALID_HANDLE_VALUE)
        return entries;

    do
    {
        ++namesRead;

        // Measured within the buffer, so a name ending in a lone surrogate is never read past.
        const auto* name = found.cFileName;
        const auto length = (size_t) (std::find (name, name + MAX_PATH, L'\0') - name);

        if (length == MAX_PATH || isDotOrDotDot (name, length) || ! ValidUnicode::isUtf16 (reinterpret_cast<const char16_t*> (name), length))
            continue;

        const juce::String text (name);
        const auto isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const auto isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;

        if (! isFolder)
        {
            entries.push_back ({ text, Entry::Kind::regularFile, {} });
            continue;
        }

        // A path through a folder whose name ends in a dot or a space reaches another folder,
        // which Windows names without them.
        FolderId id;

        if (text.endsWithChar ('.') || text.endsWithChar (' ') || ! folderIdOf (juce::File (path + text), id))
            continue;

        entries.push_back ({ text, isLink ? Entry::Kind::linkedFolder : Entry::Kind::folder, id });
    } while (namesRead < maxNames && ::FindNextFileW (handle, &found) != 0);

    ::FindClose (handle);
    return entries;
}
#else
bool folderIdOf (const juce::File& folder, FolderId& id)
{
    struct stat info;

    if (::stat (folder.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISDIR (info.st_mode))
        return false;

    id = { (std::uint64_t) info.st_dev, (std::uint64_t) info.st_ino };
    return true;
}

std::vector<Entry> readFolder (const juce::File& folder, size_t maxNames, size_t& namesRead)
{
    std::vector<Entry> entries;
    auto* const directory = ::opendir (folder.getFullPathName().toRawUTF8());

    if (directory == nullptr)
        return entries;

    const dirent* found = nullptr;

    while (namesRead < maxNames && (found = ::readdir (directory)) != nullptr)
    {
        ++namesRead;
        const auto* name = found->d_name;
        const auto length = std::strlen (name);

        if (isDotOrDotDot (name, length) || ! ValidUnicode::isUtf8 (name, length))
            continue;

        // A regular file as the folder tells it needs no look of its own: most names are files.
        if (found->d_type == DT_REG)
        {
            entries.push_back ({ juce::String::fromUTF8 (name, (int) length), Entry::Kind::regularFile, {} });
            continue;
        }

        struct stat info;

        if (::fstatat (::dirfd (directory), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;

        const auto isLink = S_ISLNK (info.st_mode);

        // A link counts as what it leads to (nothing, when it leads nowhere).
        if (isLink && ::fstatat (::dirfd (directory), name, &info, 0) != 0)
            continue;

        const juce::String text (juce::String::fromUTF8 (name, (int) length));
        const FolderId id { (std::uint64_t) info.st_dev, (std::uint64_t) info.st_ino };

        if (S_ISREG (info.st_mode))
            entries.push_back ({ text, Entry::Kind::regularFile, {} });
        else if (S_ISDIR (info.st_mode))
            entries.push_back ({ text, isLink ? Entry::Kind::linkedFolder : Entry::Kind::folder, id });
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
    FolderId rootId;

    if (! folderIdOf (folder, rootId))
        return files;

    // Folders waiting on lists rather than on the call stack: the depth of the tree costs no stack.
    // Every folder the walk reaches without a link comes before any reached through one, so a
    // folder is listed where it really lies when a link leads there too. Those reached through
    // links go level by level, so one large linked tree cannot use up the names meant for the others.
    std::vector<Pending> reachedDirectly { { folder, rootId, false } };
    std::deque<Pending> reachedThroughLinks;
    std::set<FolderId> read;
    auto namesLeftThroughLinks = maxNamesThroughLinks;

    while (! reachedDirectly.empty() || ! reachedThroughLinks.empty())
    {
        Pending current;

        if (! reachedDirectly.empty())
        {
            current = reachedDirectly.back();
            reachedDirectly.pop_back();
        }
        else
        {
            current = reachedThroughLinks.front();
            reachedThroughLinks.pop_front();
        }

        // Each folder once, however many links lead to it: a link to a folder above it ends here.
        if (! read.insert (current.id).second)
            continue;

        size_t namesRead = 0;
        const auto entries = readFolder (current.folder, current.throughLink ? namesLeftThroughLinks : std::numeric_limits<size_t>::max(), namesRead);

        if (current.throughLink)
            namesLeftThroughLinks -= juce::jmin (namesRead, namesLeftThroughLinks);

        // The full path as it is: getChildFile would read a name such as "~x" as a path of its own.
        const auto path = juce::File::addTrailingSeparator (current.folder.getFullPathName());

        for (const auto& entry : entries)
        {
            const auto child = juce::File::createFileWithoutCheckingPath (path + entry.name);

            if (entry.kind == Entry::Kind::regularFile)
                files.add (child);
            else if (recursive && (current.throughLink || entry.kind == Entry::Kind::linkedFolder))
                reachedThroughLinks.push_back ({ child, entry.id, true });
            else if (recursive)
                reachedDirectly.push_back ({ child, entry.id, false });
        }

        if (namesLeftThroughLinks == 0)
            reachedThroughLinks.clear();
    }

    return files;
}
} // namespace FolderWalk
