/*
 * Keeps a chunk as one heap block of exactly header plus data. Helpers read the data and name
 * without going past the block and convert identifiers to and from four characters.
 */
#include "ChunkRecord.h"

#include <algorithm>
#include <cstring>

// The trailing () zero-fills every byte.
ChunkRecord::ChunkRecord (size_t wholeSize)
    : recordSize (wholeSize), memory (new uint8_t[wholeSize]())
{
}

ChunkRecord::ChunkRecord (AAX_CTypeID identifier, size_t dataSize)
    : ChunkRecord (headerSize + dataSize)
{
    get()->fChunkID = identifier;
}

ChunkRecord::ChunkRecord (AAX_CTypeID identifier, const std::vector<uint8_t>& data)
    : ChunkRecord (identifier, data.size())
{
    get()->fSize = static_cast<int32_t> (data.size());
    std::copy (data.begin(), data.end(), memory.get() + headerSize);
}

ChunkRecord ChunkRecord::fromRecordBytes (const uint8_t* bytes, size_t size)
{
    ChunkRecord record (size);
    std::copy (bytes, bytes + size, record.memory.get());
    return record;
}

std::vector<uint8_t> ChunkRecord::data() const
{
    if (recordSize < headerSize)
        return {};

    // A negative size field counts as zero, and a size past the end is cut: a header plus 10 bytes
    // with an fSize of 100 yields 10 bytes.
    const auto stated = static_cast<size_t> (std::max (get()->fSize, 0));
    const auto* const first = memory.get() + headerSize;
    return { first, first + std::min (stated, recordSize - headerSize) };
}

std::string ChunkRecord::name() const
{
    const auto& field = get()->fName;
    // When the field holds no NUL, the whole field is taken.
    const auto* const nul = static_cast<const char*> (std::memchr (field, 0, sizeof (field)));
    return { field, nul != nullptr ? nul : field + sizeof (field) };
}

std::string ChunkRecord::textOf (AAX_CTypeID identifier)
{
    // Most significant byte first, so the text reads in the order the code is written.
    return { static_cast<char> (identifier >> 24), static_cast<char> (identifier >> 16), static_cast<char> (identifier >> 8), static_cast<char> (identifier) };
}

std::optional<AAX_CTypeID> ChunkRecord::identifierOf (const std::string& text)
{
    if (text.size() != 4)
        return std::nullopt;

    AAX_CTypeID identifier = 0;

    // Each character shifts the earlier ones up a byte: for "elck", 'e' ends up in the top byte.
    for (const auto character : text)
        identifier = (identifier << 8) | static_cast<uint8_t> (character);

    return identifier;
}
