#pragma once

#include <cstddef>
#include <cstdint>

#include "IACFUnknown.h"

/** 1 where the compiler follows Microsoft's C++ ABI, 0 elsewhere. That ABI gives overloaded
    virtual operations declared next to each other their vtable entries in reverse order, while
    the host calls every operation by its slot: each overloaded pair of an interface is therefore
    written in both orders under this switch, so that both ABIs give the same slots. */
#if defined(_MSC_VER)
#define AAX_MSVC_OVERLOAD_ORDER 1
#else
#define AAX_MSVC_OVERLOAD_ORDER 0
#endif

/** The result of every library operation that can fail: AAX_SUCCESS (0) or a negative code
    from AAX_Errors.h. */
using AAX_Result = int32_t;

/** A four-character code (chunk, notification, meter and curve identifiers). */
using AAX_CTypeID = uint32_t;

/** A parameter identifier: a NUL-terminated 8-bit text. */
using AAX_CParamID = const char*;

/** A boolean as it crosses to the host: one byte, 0 false. */
using AAX_CBoolean = uint8_t;

/** The value of a description property. */
using AAX_CPropertyValue = int32_t;

/** The host's sample rate. */
using AAX_CSampleRate = double;

/** The index of a field of an algorithm's context structure, and the port of a data packet. */
using AAX_CFieldIndex = uint32_t;

/** The identifier of a registered procedure (create functions, process procedures). */
using AAX_CProcPtrID = uint32_t;
using AAX_CSelector = uint32_t;

/** The index of `member` in the context structure `Context`, whose fields are all pointers. */
#define AAX_FIELD_INDEX(Context, member) static_cast<AAX_CFieldIndex> (offsetof (Context, member) / sizeof (void*))

/** The calling convention of the algorithm and create callbacks: x64 has only one. */
#define AAX_CALLBACK

/** A size in the host's view coordinates: vertical first, then horizontal. */
struct AAX_Point
{
    float vert = 0.0f;
    float horz = 0.0f;
};

/** A chunk as the host hands it over: a header of 32-bit little-endian words and a name,
    then `fSize` bytes of data from offset 56. */
struct AAX_SPlugInChunk
{
    int32_t fSize;         // size of the data in bytes
    int32_t fVersion;      // the chunk's version
    int32_t fHostWords[3]; // the host's own; the library neither reads nor writes them
    AAX_CTypeID fChunkID;  // the chunk's four-character identifier
    char fName[32];        // NUL-padded name
    char fData[1];         // the first byte of the data
};

static_assert (offsetof (AAX_SPlugInChunk, fSize) == 0);
static_assert (offsetof (AAX_SPlugInChunk, fVersion) == 4);
static_assert (offsetof (AAX_SPlugInChunk, fHostWords) == 8);
static_assert (offsetof (AAX_SPlugInChunk, fChunkID) == 20);
static_assert (offsetof (AAX_SPlugInChunk, fName) == 24);
static_assert (offsetof (AAX_SPlugInChunk, fData) == 56, "the host puts a chunk's data at offset 56");

/** The identifier of a host feature, in the COM layout. */
using AAX_Feature_UID = acfUID;
