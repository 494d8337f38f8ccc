#include "ControlChunkFuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// Every input of the parameter chunk's fuzz corpus, the reproducers of past faults among them,
// goes through what its fuzzer feeds. The sanitizer build runs this too: that is where a read
// or write past a record shows.
TEST (ControlChunkFuzzCorpus, EveryInputGoesThroughTheParserAndAnEffect)
{
    int numInputs = 0;

    for (const auto& entry : std::filesystem::directory_iterator (PORVISCO_CONTROL_CHUNK_CORPUS))
    {
        std::ifstream file (entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes { std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char>() };
        ControlChunkFuzzTarget::feed (bytes.data(), bytes.size());
        ++numInputs;
    }

    EXPECT_GE (numInputs, 7);

    // The effect the inputs went through still saves a chunk that compares equal to it.
    auto& effect = ControlChunkFuzzTarget::fuzzedEffect();
    uint32_t size = 0;
    ASSERT_EQ (effect.GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
    ChunkRecord record (cParameterChunkID, size);
    ASSERT_EQ (effect.GetChunk (cParameterChunkID, record.get()), AAX_SUCCESS);
    AAX_CBoolean equal = 0;
    EXPECT_EQ (effect.CompareActiveChunk (record.get(), &equal), AAX_SUCCESS);
    EXPECT_EQ (equal, 1);
}
