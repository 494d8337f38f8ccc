/*
 * Loads a module with LoadLibraryW and reads its PE file separately to list the names in its
 * export table. Addresses in the export directory are relative to the image, so fileOffsetOf maps
 * each one through the section headers to a file offset before it is read.
 */
#include "ModuleLibrary.h"

#include "ModuleFile.h"

#include <windows.h>

#include <algorithm>

namespace
{
std::wstring wide (const std::string& text)
{
    // The first call measures the UTF-8 text in wide characters, counting the terminating zero.
    // The second call fills the string, and the terminator is then cut off; for "ab" the size 3
    // becomes 2.
    std::wstring result ((size_t) MultiByteToWideChar (CP_UTF8, 0, text.c_str(), -1, nullptr, 0), L'\0');
    MultiByteToWideChar (CP_UTF8, 0, text.c_str(), -1, result.data(), (int) result.size());
    result.resize (result.size() - 1);
    return result;
}

/** The file offset of an address relative to the image, through the section that holds it. */
uint64_t fileOffsetOf (DWORD address, const std::vector<IMAGE_SECTION_HEADER>& sections)
{
    for (const auto& section : sections)
        if (address >= section.VirtualAddress && address - section.VirtualAddress < std::max (section.Misc.VirtualSize, section.SizeOfRawData))
            return uint64_t (address) - section.VirtualAddress + section.PointerToRawData;

    throw std::runtime_error ("the module's export table points outside its sections");
}
} // namespace

ModuleLibrary::ModuleLibrary (const std::string& path)
    : handle (LoadLibraryW (wide (path).c_str()))
{
    if (handle == nullptr)
        throw std::runtime_error ("cannot load the module " + path + ": error " + std::to_string (GetLastError()));
}

ModuleLibrary::~ModuleLibrary()
{
    FreeLibrary (static_cast<HMODULE> (handle));
}

void* ModuleLibrary::find (const char* name) const
{
    return reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle), name));
}

bool ModuleLibrary::holds (const void* address) const
{
    HMODULE module = nullptr;

    // The unchanged-refcount flag keeps the lookup from adding a reference to the module. The
    // address is passed in the name parameter, as the from-address flag requires.
    return GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, static_cast<LPCWSTR> (address), &module) != 0 && module == static_cast<HMODULE> (handle);
}

std::vector<std::string> ModuleLibrary::exportedNames (const std::string& path)
{
    using ModuleFile::readAt;

    const auto file = ModuleFile::read (path);
    const auto dosHeader = readAt<IMAGE_DOS_HEADER> (file, 0);

    if (dosHeader.e_magic != IMAGE_DOS_SIGNATURE)
        throw std::runtime_error (path + " is no Windows module");

    const auto headers = readAt<IMAGE_NT_HEADERS64> (file, (uint64_t) dosHeader.e_lfanew);

    if (headers.Signature != IMAGE_NT_SIGNATURE || headers.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        throw std::runtime_error (path + " is no 64-bit Windows module");

    // The section headers follow the optional header, whose size the file header gives.
    const auto firstSection = (uint64_t) dosHeader.e_lfanew + offsetof (IMAGE_NT_HEADERS64, OptionalHeader) + headers.FileHeader.SizeOfOptionalHeader;
    std::vector<IMAGE_SECTION_HEADER> sections;

    for (WORD i = 0; i < headers.FileHeader.NumberOfSections; ++i)
        sections.push_back (readAt<IMAGE_SECTION_HEADER> (file, firstSection + i * sizeof (IMAGE_SECTION_HEADER)));

    std::vector<std::string> names;
    const auto& exportEntry = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];

    // A module without an export directory has no names.
    if (exportEntry.Size == 0)
        return names;

    const auto exports = readAt<IMAGE_EXPORT_DIRECTORY> (file, fileOffsetOf (exportEntry.VirtualAddress, sections));
    const auto nameTable = fileOffsetOf (exports.AddressOfNames, sections);

    for (DWORD i = 0; i < exports.NumberOfNames; ++i)
        names.push_back (ModuleFile::textAt (file, fileOffsetOf (readAt<DWORD> (file, nameTable + i * sizeof (DWORD)), sections)));

    std::sort (names.begin(), names.end());
    return names;
}
