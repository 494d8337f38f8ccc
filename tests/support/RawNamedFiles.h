#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

/** Files and folders made under raw names, which need not be valid Unicode: bytes on Linux,
    UTF-16 units on Windows. Everything made goes again with this object, in reverse order: JUCE's
    own listing (the temporary home's deleteRecursively among others) must never meet such a name.
*/
class RawNamedFiles
{
public:
#if JUCE_WINDOWS
    using RawName = std::wstring;
    static constexpr wchar_t separator = L'\\';
#else
    using RawName = std::string;
    static constexpr char separator = '/';
#endif

    explicit RawNamedFiles (const juce::File& folderToUse)
#if JUCE_WINDOWS
        : folder (folderToUse.getFullPathName().toWideCharPointer())
#else
        : folder (folderToUse.getFullPathName().toStdString())
#endif
    {
    }

    ~RawNamedFiles()
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
        {
#if JUCE_WINDOWS
            it->isFolder ? ::RemoveDirectoryW (it->path.c_str()) : ::DeleteFileW (it->path.c_str());
#else
            it->isFolder ? ::rmdir (it->path.c_str()) : ::unlink (it->path.c_str());
#endif
        }
    }

    /** Makes a file holding the text at the path below the folder (raw names joined by the
        separator); false when the file system refuses the name. */
    bool addFile (const RawName& relativePath, const std::string& text = "<not a preset/>")
    {
        const auto path = folder + separator + relativePath;
#if JUCE_WINDOWS
        const auto handle = ::CreateFileW (path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

        if (handle == INVALID_HANDLE_VALUE)
            return false;

        DWORD written = 0;
        const auto ok = ::WriteFile (handle, text.data(), (DWORD) text.size(), &written, nullptr) && written == text.size();
        ::CloseHandle (handle);
#else
        const auto descriptor = ::open (path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);

        if (descriptor < 0)
            return false;

        const auto ok = ::write (descriptor, text.data(), text.size()) == (ssize_t) text.size();
        ::close (descriptor);
#endif
        made.push_back ({ path, false });
        return ok;
    }

    /** Makes a folder at the path below the folder; false when the file system refuses the name. */
    bool addFolder (const RawName& relativePath)
    {
        const auto path = folder + separator + relativePath;
#if JUCE_WINDOWS
        if (! ::CreateDirectoryW (path.c_str(), nullptr))
            return false;
#else
        if (::mkdir (path.c_str(), 0755) != 0)
            return false;
#endif
        made.push_back ({ path, true });
        return true;
    }

private:
    struct Made
    {
        RawName path;
        bool isFolder;
    };

    const RawName folder;
    std::vector<Made> made;

    JUCE_DECLARE_NON_COPYABLE (RawNamedFiles)
};
