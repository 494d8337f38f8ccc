#pragma once

#include "AAX.h"
#include "AAX_CString.h"

#include <vector>

/** Builds the data of the parameter chunk from typed, named records and reads it back.

    The data starts with 01 01 01 01 and holds records back to back: a two-byte tag ("f_", "l_",
    "d_", "s_" or "r_"), the NUL-terminated name padded to a multiple of 4, then the value,
    most significant byte first (texts NUL-terminated and padded to a multiple of 4).

    A parser is scratch state: one thread at a time. Reading never goes past the data size a
    chunk states; a record that would run past it ends the reading and is left out.
*/
class AAX_CChunkDataParser
{
public:
    /** Value types of a record. */
    enum ValueType : int32_t
    {
        noType = 0,
        floatType = 1,
        int32Type = 2,
        doubleType = 3,
        int16Type = 4,
        textType = 5
    };

    /** The result of GetChunkData() when the records do not fit the size they make. */
    static constexpr AAX_Result cannotWriteChunkData = -333;

    AAX_CChunkDataParser();
    virtual ~AAX_CChunkDataParser();

    /** Forgets the records, the version and the last name found. */
    void Clear();

    void AddInt32 (const char* name, int32_t value);
    void AddDouble (const char* name, double value);
    void AddString (const char* name, const AAX_IString& value);

    /** The index of a record with exactly that name, or -1. The search starts after the last
        hit and wraps round, so names looked up in the order they were written are each found
        at the first comparison. */
    int32_t FindName (const AAX_IString& name);

    /** True with the value when a record of that name holds a value of the type; a null name
        is the empty one. Nowhere to write the value answers false. */
    bool FindInt32 (const char* name, int32_t* value);
    bool FindDouble (const char* name, double* value);
    bool FindString (const char* name, AAX_IString* value);

    /** The size of the data the records make, its header included (at most INT32_MAX). */
    int32_t GetChunkDataSize() const;

    /** Writes the data and its size into the chunk, whose data holds GetChunkDataSize() bytes.
        AAX_ERROR_NULL_OBJECT without a chunk; cannotWriteChunkData, traced and with the size
        left unwritten, for records that do not fit (a record of no type, read from a chunk,
        never does). */
    AAX_Result GetChunkData (AAX_SPlugInChunk* chunk) const;

    /** Replaces the records with those read from a chunk the host hands over: its data holds
        the number of bytes its size field states. A null chunk leaves no records. */
    void LoadChunk (const AAX_SPlugInChunk* chunk);

    /** The same for a chunk that lies in `recordSize` bytes of memory, its header included: one
        whose header or stated data does not fit in them is refused (no records, false). */
    bool LoadChunk (const AAX_SPlugInChunk* chunk, size_t recordSize);

    /** The version of the chunk last loaded; -1 after Clear(). */
    int32_t GetChunkVersion() const;

private:
    struct Record
    {
        int32_t type = noType;
        AAX_CString name;
        uint64_t valueBits = 0; // the int32, int16 or float bits, or the double's
        AAX_CString textValue;
    };

    /** The record of that name and type, or null. */
    const Record* Find (const char* name, ValueType type);

    void Append (ValueType type, const char* name, uint64_t valueBits, const AAX_IString* text = nullptr);
    void ReadRecords (const uint8_t* data, size_t size);

    int32_t mLastFoundIndex;
    int32_t mChunkVersion;
    std::vector<Record> mRecords;
};
