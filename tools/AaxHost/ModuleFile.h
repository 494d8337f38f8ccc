#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

/** Reading a module file's headers without loading it, for the export lists of ModuleLibrary. */
namespace ModuleFile
{
inline std::vector<char> read (const std::string& path)
{
    std::ifstream stream (path, std::ios::binary);

    if (! stream)
        throw std::runtime_error ("cannot read " + path);

    return { std::istreambuf_iterator<char> (stream), std::istreambuf_iterator<char>() };
}

/** A structure of the file at an offset, checked to lie inside it. */
template<typename Structure>
Structure readAt (const std::vector<char>& file, uint64_t offset)
{
    if (offset > file.size() || file.size() - offset < sizeof (Structure))
        throw std::runtime_error ("the module file is cut short");

    Structure structure;
    std::memcpy (&structure, file.data() + offset, sizeof (Structure));
    return structure;
}

/** The zero-terminated text at an offset, cut at the end of the file. */
inline std::string textAt (const std::vector<char>& file, uint64_t offset)
{
    if (offset >= file.size())
        throw std::runtime_error ("the module file is cut short");

    const char* const first = file.data() + offset;
    return { first, strnlen (first, file.size() - offset) };
}
} // namespace ModuleFile
