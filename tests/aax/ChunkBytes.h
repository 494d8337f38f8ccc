#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"
#include "ChunkRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Chunk data spelled out byte by byte, for the tests of the parameter chunk.

using Bytes = std::vector<uint8_t>;

inline Bytes operator+ (Bytes first, const Bytes& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}

/** The text's bytes, without a NUL. */
inline Bytes textBytes (const std::string& text)
{
    return { text.begin(), text.end() };
}

/** A parameter chunk holding what the parser writes, in a record of exactly the size it
    reports. */
inline ChunkRecord chunkOf (const AAX_CChunkDataParser& parser)
{
    ChunkRecord record (cParameterChunkID, static_cast<size_t> (parser.GetChunkDataSize()));
    EXPECT_EQ (parser.GetChunkData (record.get()), AAX_SUCCESS);
    return record;
}
