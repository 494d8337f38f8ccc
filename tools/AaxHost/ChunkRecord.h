#pragma once

#include "AAX.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/** A chunk as a host keeps one for an effect: the header and the data in one block of memory of
    exactly that size, so that a sanitizer sees any read past the data. The host fills the
    identifier; the effect writes the rest when it saves, and reads it when it restores. */
class ChunkRecord
{
public:
    /** The bytes before the data. */
    static constexpr size_t headerSize = offsetof (AAX_SPlugInChunk, fData);

    /** Room for `dataSize` bytes of data, everything zero but the identifier. */
    ChunkRecord (AAX_CTypeID identifier, size_t dataSize);

    /** A record holding `data`, its size field stating their number, as a host restores a
        chunk it stored. */
    ChunkRecord (AAX_CTypeID identifier, const std::vector<uint8_t>& data);

    /** The bytes of a whole record, header included, exactly as given: a record from an
        untrusted source, whose size field may state anything. One shorter than the header has
        no fields to read: only size() and the parser's LoadChunk with that size look at it. */
    static ChunkRecord fromRecordBytes (const uint8_t* bytes, size_t size);

    AAX_SPlugInChunk* get() { return reinterpret_cast<AAX_SPlugInChunk*> (memory.get()); }
    const AAX_SPlugInChunk* get() const { return reinterpret_cast<const AAX_SPlugInChunk*> (memory.get()); }

    /** The whole record's size, header included. */
    size_t size() const { return recordSize; }

    /** The data, as far as the size field states it and the record holds it. */
    std::vector<uint8_t> data() const;

    /** The name field up to its first NUL. */
    std::string name() const;

    /** The identifier as its four characters ('elck' reads elck). */
    static std::string textOf (AAX_CTypeID identifier);

    /** The identifier of four characters; none for a text of another length. */
    static std::optional<AAX_CTypeID> identifierOf (const std::string& text);

private:
    explicit ChunkRecord (size_t wholeSize);

    size_t recordSize;
    std::unique_ptr<uint8_t[]> memory;
};
