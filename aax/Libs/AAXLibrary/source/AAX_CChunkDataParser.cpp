/*
 * Serializes named int32, double and text values into the byte layout of an AAX_SPlugInChunk, and
 * reads them back. The Add... methods append records to mRecords, GetChunkDataSize() measures the
 * layout, and GetChunkData() writes the header bytes followed by one tag-and-name plus value for
 * each record. LoadChunk() checks the chunk's stated size and then ReadRecords() parses the same
 * layout back into mRecords. The Find... methods search those records by name and type, and
 * mLastFoundIndex makes repeated lookups of one name walk through its duplicates in turn.
 */
#include "AAX_CChunkDataParser.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

namespace
{
constexpr uint8_t dataHeader[] = { 1, 1, 1, 1 };

// A record's tag and name are read up to this many bytes.
constexpr size_t longestTagAndName = 255;

// The letter of each value type's tag, by type; a record of no type has none.
constexpr char tagLetters[] = { '\0', 'f', 'l', 'd', 's', 'r' };

/** The type a tag's first letter gives; any other letter gives no type. */
int32_t typeOfTag (const std::string& tag)
{
    // The search below starts one past the first entry, so the empty-tag entry never matches. The
    // found index is the type value, which GetChunkData relies on when it indexes
    // tagLetters[record.type]. For example, "f_gain" finds 'f' at index 1.
    const auto* const first = std::begin (tagLetters);
    const auto* const last = std::end (tagLetters);
    const auto* const found = tag.empty() ? last : std::find (first + 1, last, tag[0]);
    return found != last ? static_cast<int32_t> (found - first) : AAX_CChunkDataParser::noType;
}

constexpr size_t roundedUpToWord (size_t size)
{
    // Pads to a multiple of four bytes: 5 gives 8, and 8 stays 8.
    return (size + 3) & ~size_t (3);
}

size_t tagAndNameSize (const AAX_CString& name)
{
    // Covers the tag letter, the '_', the name and its NUL. The name "gain" gives 2 + 4 + 1 = 7,
    // which is padded to 8.
    return roundedUpToWord (2 + name.Length() + 1);
}

/** The bytes a value takes in the data: four for the 32-bit types and the padded int16. */
size_t valueSize (int32_t type, const AAX_CString& text)
{
    switch (type)
    {
        case AAX_CChunkDataParser::noType:
            return 0;
        case AAX_CChunkDataParser::doubleType:
            return 8;
        case AAX_CChunkDataParser::textType:
            // The text's NUL is included before padding, so "abc" takes 4 bytes and "abcd" takes
            // 8.
            return roundedUpToWord (text.Length() + 1);
        default:
            return 4;
    }
}

/** The bytes of the value's size in the value, most significant first. */
size_t byteCountOf (int32_t type)
{
    // An int16 is stored in 2 bytes but takes 4 in the layout (valueSize), so 2 bytes of padding
    // follow it.
    return type == AAX_CChunkDataParser::doubleType ? 8 : type == AAX_CChunkDataParser::int16Type ? 2
                                                                                                  : 4;
}

void storeBigEndian (uint8_t* destination, uint64_t bits, size_t numBytes)
{
    // With numBytes 4, the bits 0x01020304 become the bytes 01 02 03 04.
    for (size_t i = 0; i < numBytes; ++i)
        destination[i] = static_cast<uint8_t> (bits >> (8 * (numBytes - 1 - i)));
}

uint64_t loadBigEndian (const uint8_t* source, size_t numBytes)
{
    uint64_t bits = 0;

    // Reverses storeBigEndian: each byte shifts the earlier ones up by eight bits.
    for (size_t i = 0; i < numBytes; ++i)
        bits = (bits << 8) | source[i];

    return bits;
}

template<typename Value>
uint64_t bitsOf (Value value)
{
    static_assert (sizeof (Value) == 4 || sizeof (Value) == 8);
    // Copies the value's object representation. The int32 -1 gives 0xFFFFFFFF, zero-extended into
    // the 64-bit result.
    std::conditional_t<sizeof (Value) == 4, uint32_t, uint64_t> bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

template<typename Value>
Value valueOfBits (uint64_t bits)
{
    // Keeps only the low 4 or 8 bytes before reinterpreting them as Value.
    const auto narrowed = static_cast<std::conditional_t<sizeof (Value) == 4, uint32_t, uint64_t>> (bits);
    Value value;
    std::memcpy (&value, &narrowed, sizeof (value));
    return value;
}

/** The length of the NUL-terminated text at `text` when its NUL lies within `available` bytes;
    otherwise `available` when that is past `limit` (the text is cut at the limit), or none. */
bool findTextLength (const uint8_t* text, size_t available, size_t limit, size_t& length)
{
    // The NUL is searched for only within the smaller of the two bounds. With 300 bytes available,
    // a limit of 255 and no NUL, the length is 255; with 10 bytes available and no NUL, the result
    // is false.
    const auto* const end = static_cast<const uint8_t*> (std::memchr (text, 0, std::min (available, limit)));

    if (end != nullptr)
        length = static_cast<size_t> (end - text);
    else if (available > limit)
        length = limit;
    else
        return false;

    return true;
}
} // namespace

// -1 in both fields means no lookup has run yet and no chunk has been loaded.
AAX_CChunkDataParser::AAX_CChunkDataParser()
    : mLastFoundIndex (-1), mChunkVersion (-1)
{
}

AAX_CChunkDataParser::~AAX_CChunkDataParser() = default;

void AAX_CChunkDataParser::Clear()
{
    mLastFoundIndex = -1;
    mChunkVersion = -1;
    mRecords.clear();
}

//==============================================================================
void AAX_CChunkDataParser::AddInt32 (const char* name, int32_t value)
{
    Append (int32Type, name, bitsOf (value));
}

void AAX_CChunkDataParser::AddDouble (const char* name, double value)
{
    Append (doubleType, name, bitsOf (value));
}

void AAX_CChunkDataParser::AddString (const char* name, const AAX_IString& value)
{
    Append (textType, name, 0, &value);
}

void AAX_CChunkDataParser::Append (ValueType type, const char* name, uint64_t valueBits, const AAX_IString* text)
{
    // Duplicate names are allowed; each call appends a new record.
    Record record;
    record.type = type;
    record.name.Set (name);
    record.valueBits = valueBits;

    // Only text records carry a text, and their valueBits stay 0.
    if (text != nullptr)
        record.textValue = *text;

    mRecords.push_back (record);
}

//==============================================================================
int32_t AAX_CChunkDataParser::FindName (const AAX_IString& name)
{
    const auto numRecords = static_cast<int32_t> (mRecords.size());

    // Restarts the search at 0 when the last match was the final record or beyond it, which also
    // covers a record list that has shrunk.
    if (mLastFoundIndex >= numRecords - 1)
        mLastFoundIndex = -1;

    const auto matches = [this, &name] (int32_t index) {
        if (mRecords[static_cast<size_t> (index)].name != name.Get())
            return false;

        mLastFoundIndex = index;
        return true;
    };

    // Searches round-robin from just after the last match and wraps to the start. With records a,
    // b, a, three searches for "a" give 0, 2 and 0.
    for (auto index = mLastFoundIndex + 1; index < numRecords; ++index)
        if (matches (index))
            return index;

    for (auto index = 0; index <= mLastFoundIndex; ++index)
        if (matches (index))
            return index;

    return -1;
}

const AAX_CChunkDataParser::Record* AAX_CChunkDataParser::Find (const char* name, ValueType type)
{
    const auto index = FindName (AAX_CString (name));

    // Only the first name match counts: if its type differs, the result is null even when a later
    // record of that name has the right type.
    if (index < 0 || mRecords[static_cast<size_t> (index)].type != type)
        return nullptr;

    return &mRecords[static_cast<size_t> (index)];
}

bool AAX_CChunkDataParser::FindInt32 (const char* name, int32_t* value)
{
    // A null out pointer returns false without searching, so mLastFoundIndex is left unchanged.
    const auto* const record = value != nullptr ? Find (name, int32Type) : nullptr;

    if (record != nullptr)
        *value = static_cast<int32_t> (static_cast<uint32_t> (record->valueBits));

    return record != nullptr;
}

bool AAX_CChunkDataParser::FindDouble (const char* name, double* value)
{
    const auto* const record = value != nullptr ? Find (name, doubleType) : nullptr;

    if (record != nullptr)
        *value = valueOfBits<double> (record->valueBits);

    return record != nullptr;
}

bool AAX_CChunkDataParser::FindString (const char* name, AAX_IString* value)
{
    const auto* const record = value != nullptr ? Find (name, textType) : nullptr;

    if (record != nullptr)
        *value = record->textValue;

    return record != nullptr;
}

//==============================================================================
int32_t AAX_CChunkDataParser::GetChunkDataSize() const
{
    // Sums in 64 bits so that many records cannot wrap the total before it is clamped to the int32
    // range.
    uint64_t size = sizeof (dataHeader);

    for (const auto& record : mRecords)
        size += tagAndNameSize (record.name) + valueSize (record.type, record.textValue);

    return static_cast<int32_t> (std::min<uint64_t> (size, std::numeric_limits<int32_t>::max()));
}

AAX_Result AAX_CChunkDataParser::GetChunkData (AAX_SPlugInChunk* chunk) const
{
    if (chunk == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    const auto size = static_cast<size_t> (GetChunkDataSize());
    auto* const data = reinterpret_cast<uint8_t*> (chunk->fData);
    // The caller's fData must hold this many bytes. The zeroing provides the NULs and padding,
    // because names and texts are copied below without their terminators.
    std::memset (data, 0, size);
    std::memcpy (data, dataHeader, sizeof (dataHeader));
    size_t offset = sizeof (dataHeader);

    for (const auto& record : mRecords)
    {
        // A record of no type still takes four value bytes here that its size does not count.
        const auto valueBytes = record.type == noType ? 4 : valueSize (record.type, record.textValue);

        // The total in `size` is clamped, so a record that would run past it stops the write here,
        // leaving fSize unset.
        if (offset + tagAndNameSize (record.name) + valueBytes > size)
        {
            AAX_Trace (AAX_eTracePriority_Exception, "AAX_CChunkDataParser::GetChunkData ERROR: %s", "aborting: chunk data will overflow buffer");
            return cannotWriteChunkData;
        }

        data[offset] = static_cast<uint8_t> (tagLetters[record.type]);
        data[offset + 1] = '_';
        std::memcpy (data + offset + 2, record.name.Get(), record.name.Length());
        offset += tagAndNameSize (record.name);

        if (record.type == textType)
            std::memcpy (data + offset, record.textValue.Get(), record.textValue.Length());
        else
            storeBigEndian (data + offset, record.valueBits, byteCountOf (record.type));

        offset += valueBytes;
    }

    // fSize is set only when every record has been written.
    chunk->fSize = static_cast<int32_t> (size);
    return AAX_SUCCESS;
}

//==============================================================================
void AAX_CChunkDataParser::LoadChunk (const AAX_SPlugInChunk* chunk)
{
    // A negative size counts as 0. The record is taken to hold exactly the stated bytes, so the
    // size check in the overload below passes.
    const auto statedSize = chunk != nullptr ? std::max (chunk->fSize, 0) : 0;
    LoadChunk (chunk, offsetof (AAX_SPlugInChunk, fData) + static_cast<size_t> (statedSize));
}

bool AAX_CChunkDataParser::LoadChunk (const AAX_SPlugInChunk* chunk, size_t recordSize)
{
    // Clearing first means any rejection leaves no records and the version -1.
    Clear();
    constexpr auto headerSize = offsetof (AAX_SPlugInChunk, fData);

    if (chunk == nullptr || recordSize < headerSize)
        return false;

    const auto statedSize = static_cast<size_t> (std::max (chunk->fSize, 0));

    // Rejects a stated size larger than the bytes that follow the header.
    if (statedSize > recordSize - headerSize)
        return false;

    mChunkVersion = chunk->fVersion;
    // The version is kept even when ReadRecords finds no valid data.
    ReadRecords (reinterpret_cast<const uint8_t*> (chunk->fData), statedSize);
    return true;
}

void AAX_CChunkDataParser::ReadRecords (const uint8_t* data, size_t size)
{
    // Data no longer than the header, or with a different header, yields no records.
    if (size <= sizeof (dataHeader) || std::memcmp (data, dataHeader, sizeof (dataHeader)) != 0)
        return;

    for (size_t offset = sizeof (dataHeader); offset < size;)
    {
        // The tag and the name; the first letter alone gives the type.
        size_t textLength = 0;

        // Parsing stops at the first malformed record, keeping the records read before it. A tag
        // with no NUL within 255 bytes, but more data after it, is cut at that limit.
        if (! findTextLength (data + offset, size - offset, longestTagAndName, textLength))
            return;

        const std::string text (reinterpret_cast<const char*> (data + offset), textLength);
        // Rounding can move the offset past the end, which the value reads check before reading.
        offset = roundedUpToWord (offset + textLength + 1);

        Record record;
        // A tag of two bytes or fewer gives an empty name.
        record.name.Set (text.size() > 2 ? text.c_str() + 2 : "");
        record.type = typeOfTag (text);

        if (record.type == textType)
        {
            size_t valueLength = 0;

            // The text must end in a NUL within the remaining data, or parsing stops.
            if (offset > size || ! findTextLength (data + offset, size - offset, size - offset, valueLength))
                return;

            record.textValue.Set (std::string (reinterpret_cast<const char*> (data + offset), valueLength).c_str());
        }
        else if (record.type != noType)
        {
            const auto numBytes = byteCountOf (record.type);

            if (offset > size || numBytes > size - offset)
                return;

            record.valueBits = loadBigEndian (data + offset, numBytes);
        }

        // This advances by the padded size: 4 bytes for an int16 although only 2 were read, 0 for
        // a record of no type, and the text's rounded length for a text.
        offset += valueSize (record.type, record.textValue);
        mRecords.push_back (record);
    }
}

int32_t AAX_CChunkDataParser::GetChunkVersion() const
{
    // -1 until a LoadChunk call passes its size checks.
    return mChunkVersion;
}
