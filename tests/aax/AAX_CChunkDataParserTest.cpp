/*
 * Checks that AAX_CChunkDataParser writes named double, int32 and text records into a host chunk
 * byte for byte, and reads such chunks back, including malformed, cut-short and oversized ones.
 * The `loaded` helper copies raw bytes into a ChunkRecord of exactly their size, sets its version
 * and loads it into a fresh parser. `foundDouble` wraps FindDouble with an expectation. Write
 * tests compare GetChunkData output with expected bytes that always begin with `header`. Read
 * tests count which names FindName locates. The last test installs RecordingHostServices to check
 * the trace line GetChunkData emits when it refuses to write.
 */
#include "AAX_CChunkDataParser.h"

#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"
#include "ChunkBytes.h"
#include "ChunkRecord.h"
#include "RecordingHostServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

// Every chunk here lies in a record of exactly its size, so that the sanitizer build stops at
// any read or write past it.

namespace
{
// The four bytes every written chunk starts with and that reading expects; the "another header"
// case shows that a chunk opening with other bytes yields no records at all.
const Bytes header { 1, 1, 1, 1 };

// Returns the parser by value, so each case starts from its own state. The default version of -1
// is also what Clear and a refused load leave, so a test that passes no version cannot tell a
// loaded version from none.
AAX_CChunkDataParser loaded (const Bytes& data, int32_t version = -1)
{
    ChunkRecord record (cParameterChunkID, data);
    record.get()->fVersion = version;
    AAX_CChunkDataParser parser;
    parser.LoadChunk (record.get());
    return parser;
}

// Starts at -1 so that a miss both fails the expectation, labelled with the name, and returns a
// value no test expects.
double foundDouble (AAX_CChunkDataParser& parser, const char* name)
{
    double value = -1.0;
    EXPECT_TRUE (parser.FindDouble (name, &value)) << name;
    return value;
}
} // namespace

TEST (AAX_CChunkDataParser, WritesEachRecordAsTheHostStoresIt)
{
    // `add` puts records into an empty parser; `data` is the whole expected chunk, header
    // included.
    struct Case
    {
        const char* what;
        void (*add) (AAX_CChunkDataParser&);
        Bytes data;
    };

    // In the textBytes cases a tag is a type letter, an underscore and the name, ended by a NUL
    // and zeros so the value starts on a multiple of four. For example "d_abcd" plus two zeros is
    // 8 bytes, and "r_t" plus one zero is 4. The four-byte text is followed by a full word of
    // zeros: its NUL and three pad bytes.
    const Case cases[] = {
        { "no record", [] (AAX_CChunkDataParser&) {}, header },
        { "a double", [] (AAX_CChunkDataParser& p) { p.AddDouble ("abc", 0.5); },
          header + Bytes { 0x64, 0x5F, 0x61, 0x62, 0x63, 0x00, 0x00, 0x00, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 } },
        { "an int32", [] (AAX_CChunkDataParser& p) { p.AddInt32 ("xy", 1); },
          header + Bytes { 0x6C, 0x5F, 0x78, 0x79, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01 } },
        { "a negative int32", [] (AAX_CChunkDataParser& p) { p.AddInt32 ("n", -2); },
          header + Bytes { 0x6C, 0x5F, 0x6E, 0x00, 0xFF, 0xFF, 0xFF, 0xFE } },
        { "a text", [] (AAX_CChunkDataParser& p) { p.AddString ("t", AAX_CString ("hi")); },
          header + Bytes { 0x72, 0x5F, 0x74, 0x00, 0x68, 0x69, 0x00, 0x00 } },
        { "a text of four bytes", [] (AAX_CChunkDataParser& p) { p.AddString ("t", AAX_CString ("four")); },
          header + textBytes ("r_t") + Bytes { 0 } + textBytes ("four") + Bytes { 0, 0, 0, 0 } },
        { "records back to back, a null name as the empty one", [] (AAX_CChunkDataParser& p) {
             // Per the case label, a null name is written as the empty name. The double that
             // follows starts straight after the int32 value, with no gap between records.
             p.AddInt32 (nullptr, 7);
             p.AddDouble ("abcd", -1.0);
         },
          header + Bytes { 0x6C, 0x5F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07 } + textBytes ("d_abcd") + Bytes { 0, 0, 0xBF, 0xF0, 0, 0, 0, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        AAX_CChunkDataParser parser;
        c.add (parser);
        // Hosts size the record from GetChunkDataSize before calling GetChunkData, so the two must
        // agree exactly, or the write would run past the record.
        EXPECT_EQ (parser.GetChunkDataSize(), static_cast<int32_t> (c.data.size()));

        // The record is exactly the expected size, so any write beyond it is caught by the
        // sanitizer build.
        ChunkRecord record (cParameterChunkID, c.data.size());
        record.get()->fVersion = 12;
        // GetChunkData also sets fSize to the bytes written, checked two lines on.
        ASSERT_EQ (parser.GetChunkData (record.get()), AAX_SUCCESS);
        EXPECT_EQ (record.data(), c.data);
        EXPECT_EQ (record.get()->fSize, static_cast<int32_t> (c.data.size()));
        EXPECT_EQ (record.get()->fVersion, 12); // the effect writes the version, not the parser
    }
}

TEST (AAX_CChunkDataParser, ReadsBackWhatItWroteWithTheChunksVersion)
{
    AAX_CChunkDataParser parser;
    parser.AddDouble ("gain", 0.1);
    parser.AddInt32 ("mode", -7);
    parser.AddString ("label", AAX_CString ("Warm"));
    parser.AddDouble ("empty", 0.0);
    parser.AddString ("blank", AAX_CString (""));

    // A round trip: chunkOf turns the parser's own output into a record, which is loaded with
    // version 3.
    auto back = loaded (chunkOf (parser).data(), 3);
    EXPECT_EQ (back.GetChunkVersion(), 3);
    // Every record here has a known type, so the size read back equals the size written.
    EXPECT_EQ (back.GetChunkDataSize(), parser.GetChunkDataSize());
    EXPECT_EQ (foundDouble (back, "gain"), 0.1);
    EXPECT_EQ (foundDouble (back, "empty"), 0.0);

    int32_t mode = 0;
    EXPECT_TRUE (back.FindInt32 ("mode", &mode));
    EXPECT_EQ (mode, -7);

    // Starts non-empty so that the found empty text proves FindString overwrote it.
    AAX_CString text ("previous");
    EXPECT_TRUE (back.FindString ("label", &text));
    EXPECT_STREQ (text.Get(), "Warm");
    EXPECT_TRUE (back.FindString ("blank", &text));
    EXPECT_STREQ (text.Get(), "");

    // A record is found by its name and type together.
    double value = -1.0;
    EXPECT_FALSE (back.FindDouble ("mode", &value));
    EXPECT_FALSE (back.FindInt32 ("gain", &mode));
    // Names are matched case-sensitively.
    EXPECT_FALSE (back.FindDouble ("Gain", &value));
    // None of the failed finds wrote to `value`.
    EXPECT_EQ (value, -1.0);

    // Clear drops every record and the version, leaving only the header's four bytes.
    back.Clear();
    EXPECT_EQ (back.GetChunkVersion(), -1);
    EXPECT_EQ (back.GetChunkDataSize(), 4);
    EXPECT_FALSE (back.FindDouble ("gain", &value));
}

TEST (AAX_CChunkDataParser, TheTagsFirstLetterGivesTheTypeAndUnknownTagsKeepTheirName)
{
    // The second byte of a tag is not checked ("dXwide" still gives "wide"). A tag of one letter
    // gives the empty name, which is why FindDouble with "" finds 1.
    const auto data = header + textBytes ("f_single") + Bytes { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 } // float 1
                      + textBytes ("s_short") + Bytes { 0, 0x12, 0x34, 0, 0 }                  // int16
                      + textBytes ("dXwide") + Bytes { 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0 }       // double 2
                      + textBytes ("q_odd") + Bytes { 0, 0, 0 }                                // no type
                      + textBytes ("d") + Bytes { 0, 0, 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0 };     // no name

    auto parser = loaded (data);

    // Floats and int16 values are read but found by no operation: only doubles, int32 values
    // and texts are.
    double value = -1.0;
    int32_t number = -1;
    EXPECT_FALSE (parser.FindDouble ("single", &value));
    EXPECT_FALSE (parser.FindInt32 ("short", &number));
    EXPECT_EQ (foundDouble (parser, "wide"), 2.0);
    EXPECT_EQ (foundDouble (parser, ""), 1.0);
    EXPECT_FALSE (parser.FindDouble ("odd", &value));
    EXPECT_FALSE (parser.FindInt32 ("odd", &number));
    // FindName ignores the type: the untyped "odd" record is the fourth one read, index 3.
    EXPECT_EQ (parser.FindName (AAX_CString ("odd")), 3);

    // Each record counts as it was read: a record of no type by its tag and name alone.
    EXPECT_EQ (parser.GetChunkDataSize(), static_cast<int32_t> (data.size()));
}

TEST (AAX_CChunkDataParser, FindingANameStartsAfterTheLastHitAndWrapsRound)
{
    AAX_CChunkDataParser parser;

    for (const auto* name : { "a", "b", "a", "c" })
        parser.AddInt32 (name, 0);

    struct Lookup
    {
        const char* name;
        int32_t index;
    };

    // Records are a0 b1 a2 c3. Traced: "a" gives 0, then 2 (from 1), then wraps to 0 (from 3). "c"
    // from 1 gives 3, and "b" wraps to 1. The miss "zz" leaves the start where it was, so "a" then
    // starts at 2 and gives 2, "c" gives 3, and "a" wraps to 0.
    for (const auto& [name, index] : { Lookup { "a", 0 }, { "a", 2 }, { "a", 0 }, { "c", 3 }, { "b", 1 }, { "zz", -1 }, { "a", 2 }, { "c", 3 }, { "a", 0 } })
        EXPECT_EQ (parser.FindName (AAX_CString (name)), index) << name;

    AAX_CChunkDataParser empty;
    // With no records, FindName gives -1 rather than wrapping forever.
    EXPECT_EQ (empty.FindName (AAX_CString ("a")), -1);
}

TEST (AAX_CChunkDataParser, NowhereToWriteAFoundValueFindsNothing)
{
    AAX_CChunkDataParser parser;
    parser.AddInt32 ("l", 1);
    parser.AddDouble ("d", 1.0);
    parser.AddString ("r", AAX_CString ("x"));

    // A null output pointer makes each Find fail even though the record exists.
    EXPECT_FALSE (parser.FindInt32 ("l", nullptr));
    EXPECT_FALSE (parser.FindDouble ("d", nullptr));
    EXPECT_FALSE (parser.FindString ("r", nullptr));
    EXPECT_EQ (parser.GetChunkData (nullptr), AAX_ERROR_NULL_OBJECT);

    // Loading nothing empties the parser: its earlier records go, its size falls back to the
    // header's 4 and its version to -1.
    parser.LoadChunk (nullptr);
    EXPECT_EQ (parser.GetChunkDataSize(), 4);
    EXPECT_EQ (parser.GetChunkVersion(), -1);
}

TEST (AAX_CChunkDataParser, ReadingStopsAtTheStatedSizeAndLeavesACutRecordOut)
{
    const auto gain = textBytes ("d_gain") + Bytes { 0, 0, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0 };
    const auto mix = textBytes ("d_mix") + Bytes { 0, 0, 0, 0x3F, 0xD0, 0, 0, 0, 0, 0, 0 };

    struct Case
    {
        const char* what;
        Bytes data;
        int32_t numRecords;
    };

    // Each cut record is dropped while the whole ones before it stay. For example, "a value cut"
    // drops one byte of mix and finds only gain. In "zeros after the records" the four zeros read
    // as a typeless tag with the empty name, so "" is found as the second record.
    const Case cases[] = {
        { "nothing", {}, 0 },
        { "three bytes", { 1, 1, 1 }, 0 },
        { "the header alone", header, 0 },
        { "another header", Bytes { 1, 1, 1, 2 } + gain, 0 },
        { "whole records", header + gain + mix, 2 },
        { "a value cut", header + gain + Bytes (mix.begin(), mix.end() - 1), 1 },
        { "a value missing", header + gain + textBytes ("d_mix") + Bytes { 0, 0, 0 }, 1 },
        { "a name without its end", header + gain + textBytes ("d_mi"), 1 },
        { "an int16 cut", header + textBytes ("s_a") + Bytes { 0, 0x12 }, 0 },
        { "a text without its end", header + textBytes ("r_t") + Bytes { 0 } + textBytes ("hi"), 0 },
        { "a text ending at the end", header + textBytes ("r_t") + Bytes { 0 } + textBytes ("hi") + Bytes { 0 }, 1 },
        { "a record of no type at the end", header + gain + textBytes ("x_y") + Bytes { 0 }, 2 },
        { "zeros after the records", header + gain + Bytes { 0, 0, 0, 0 }, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto parser = loaded (c.data);

        int32_t numRecords = 0;

        // "" is in the list to catch records whose tag gives no name.
        for (const auto* name : { "gain", "mix", "a", "t", "y", "" })
            if (parser.FindName (AAX_CString (name)) >= 0)
                ++numRecords;

        EXPECT_EQ (numRecords, c.numRecords);
    }

    // A chunk that states fewer bytes than follow it is read only that far.
    ChunkRecord record (cParameterChunkID, header + gain + mix);
    // fSize states only header and gain, so mix, though present in memory, is never read.
    record.get()->fSize = static_cast<int32_t> (header.size() + gain.size());
    AAX_CChunkDataParser parser;
    parser.LoadChunk (record.get());
    EXPECT_EQ (parser.FindName (AAX_CString ("gain")), 0);
    EXPECT_EQ (parser.FindName (AAX_CString ("mix")), -1);

    // A negative size states no data.
    record.get()->fSize = -1;
    // The same parser is reloaded; the load replaces the earlier gain record rather than adding to
    // it.
    parser.LoadChunk (record.get());
    EXPECT_EQ (parser.FindName (AAX_CString ("gain")), -1);
}

TEST (AAX_CChunkDataParser, ANameIsReadUpTo255BytesAndTheByteAfterThemSkipped)
{
    // No NUL in the first 255 bytes: they are the text, the next byte stands for its NUL.
    const std::string longName (253, 'n');
    // "d_" plus 253 letters is 255 bytes. The 'x' is taken as their NUL, making 256, a multiple of
    // four, so the value follows with no padding.
    const auto data = header + textBytes ("d_" + longName) + Bytes { 'x', 0x3F, 0xF0, 0, 0, 0, 0, 0, 0 };

    auto parser = loaded (data);
    EXPECT_EQ (foundDouble (parser, longName.c_str()), 1.0);
}

TEST (AAX_CChunkDataParser, AChunkStatedLargerThanTheMemoryItLiesInIsRefused)
{
    const auto data = header + textBytes ("d_a") + Bytes { 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0 };
    ChunkRecord record (cParameterChunkID, data);
    record.get()->fVersion = 5;
    AAX_CChunkDataParser parser;

    // The second argument is the memory the record occupies. Loading succeeds when the stated size
    // fits within it.
    EXPECT_TRUE (parser.LoadChunk (record.get(), record.size()));
    EXPECT_EQ (parser.GetChunkVersion(), 5);
    EXPECT_EQ (foundDouble (parser, "a"), 1.0);

    // Refused cases: a stated size one byte too large; memory one byte short; memory smaller than
    // the record header even though the stated size is 0; the largest int32 stated size.
    for (const auto& [statedSize, recordSize] : { std::pair { static_cast<int32_t> (data.size()) + 1, record.size() },
                                                  { static_cast<int32_t> (data.size()), record.size() - 1 },
                                                  { 0, ChunkRecord::headerSize - 1 },
                                                  { std::numeric_limits<int32_t>::max(), record.size() } })
    {
        record.get()->fSize = statedSize;
        EXPECT_FALSE (parser.LoadChunk (record.get(), recordSize)) << statedSize << " in " << recordSize;
        // A refused load leaves no records and version -1, although the previous load had found
        // "a" with version 5.
        EXPECT_EQ (parser.FindName (AAX_CString ("a")), -1);
        EXPECT_EQ (parser.GetChunkVersion(), -1);
    }

    EXPECT_FALSE (parser.LoadChunk (nullptr, record.size()));
}

TEST (AAX_CChunkDataParser, RecordsThatDoNotFitTheirSizeAreNeverWrittenPastIt)
{
    RecordingHostServices hostServices;
    ScopedHostServices installed (hostServices);

    // A record of no type (read from a chunk) takes four value bytes when written that the size
    // does not count; the int16 after it would end two bytes past the data.
    auto parser = loaded (header + textBytes ("x_") + Bytes { 0, 0 } + textBytes ("s_ab") + Bytes { 0, 0, 0, 0, 0x12, 0x34, 0, 0 });
    // The parts are the header, the typeless "x_" tag with no value, the "s_ab" tag with its NUL
    // and padding, and the int16 value padded to four.
    const auto size = static_cast<size_t> (parser.GetChunkDataSize());
    ASSERT_EQ (size, 4u + 4u + 8u + 4u);

    constexpr uint8_t guard = 0xA5;
    constexpr size_t guardSize = 8;
    // Eight guard bytes lie past the stated size, and fSize starts at 99, so the test can show
    // GetChunkData touched neither.
    ChunkRecord record (cParameterChunkID, size + guardSize);
    record.get()->fSize = 99;
    auto* const data = reinterpret_cast<uint8_t*> (record.get()->fData);
    std::fill (data + size, data + size + guardSize, guard);

    // The write is refused before anything past `size` is written. The record's size is left as it
    // was, and one trace line reports the overflow.
    EXPECT_EQ (parser.GetChunkData (record.get()), AAX_CChunkDataParser::cannotWriteChunkData);
    EXPECT_EQ (Bytes (data + size, data + size + guardSize), Bytes (guardSize, guard));
    EXPECT_EQ (record.get()->fSize, 99);
    ASSERT_EQ (hostServices.traceLines.size(), 1u);
    EXPECT_EQ (hostServices.traceLines[0].priority, 0x08000000);
    EXPECT_EQ (hostServices.traceLines[0].message, "AAX_CChunkDataParser::GetChunkData ERROR: aborting: chunk data will overflow buffer");
}
