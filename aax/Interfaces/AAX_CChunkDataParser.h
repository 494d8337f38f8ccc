#pragma once

#include "AAX.h"
#include "AAX_CString.h"

#include <vector>

/** Builds the data of the parameter chunk from typed, named records and reads it back.

    The data starts with 01 01 01 01 and holds records back to back: a two-byte tag ("f_", "l_",
    "d_", "s_" or "r_"), the NUL-terminated name padded to a multiple of 4, then the value,
    most significant byte first (texts NUL-terminated and padded to a multiple of 4).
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

    AAX_CChunkDataParser();
    virtual ~AAX_CChunkDataParser();

    void Clear();

    void AddInt32 (const char* name, int32_t value);
    void AddDouble (const char* name, double value);
    void AddString (const char* name, const AAX_IString& value);

    /** The index of a record with exactly that name, or -1; searches on after the last hit. */
    int32_t FindName (const AAX_IString& name);

    bool FindInt32 (const char* name, int32_t* value);
    bool FindDouble (const char* name, double* value);
    bool FindString (const char* name, AAX_IString* value);

    int32_t GetChunkDataSize() const;

    /** Writes the data and its size into the chunk; AAX_SUCCESS or -333. */
    AAX_Result GetChunkData (AAX_SPlugInChunk* chunk) const;

    /** Replaces the records with those read from the chunk. */
    void LoadChunk (const AAX_SPlugInChunk* chunk);

    int32_t GetChunkVersion() const;

private:
    struct Record
    {
        int32_t type = noType;
        AAX_CString name;
        union
        {
            int32_t int32Value;
            int16_t int16Value;
            float floatValue;
            double doubleValue;
        } value {};
        AAX_CString textValue;
    };

    int32_t mLastFoundIndex;
    int32_t mChunkVersion;
    std::vector<Record> mRecords;
};
