#include "ValidUnicode.h"

namespace
{
constexpr bool isSurrogate (char32_t c) noexcept { return c >= 0xd800 && c <= 0xdfff; }
constexpr bool isHighSurrogate (char32_t c) noexcept { return c >= 0xd800 && c <= 0xdbff; }
constexpr bool isLowSurrogate (char32_t c) noexcept { return c >= 0xdc00 && c <= 0xdfff; }
} // namespace

namespace ValidUnicode
{
bool isUtf8 (const char* text, size_t numBytes) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (size_t i = 0; i < numBytes;)
    {
        const auto lead = bytes[i];

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        // The sequence's length, the lead byte's bits of the code point, and the smallest code
        // point a sequence of that length may hold (anything less is an overlong form).
        size_t length = 0;
        char32_t codePoint = 0, smallest = 0;

        if ((lead & 0xe0) == 0xc0)
        {
            length = 2;
            codePoint = lead & 0x1fu;
            smallest = 0x80;
        }
        else if ((lead & 0xf0) == 0xe0)
        {
            length = 3;
            codePoint = lead & 0x0fu;
            smallest = 0x800;
        }
        else if ((lead & 0xf8) == 0xf0)
        {
            length = 4;
            codePoint = lead & 0x07u;
            smallest = 0x10000;
        }
        else
        {
            return false; // a continuation byte without a lead, or a byte UTF-8 never uses
        }

        if (numBytes - i < length)
            return false;

        for (size_t k = 1; k < length; ++k)
        {
            if ((bytes[i + k] & 0xc0) != 0x80)
                return false;

            codePoint = (codePoint << 6) | (bytes[i + k] & 0x3fu);
        }

        if (codePoint < smallest || codePoint > 0x10ffff || isSurrogate (codePoint))
            return false;

        i += length;
    }

    return true;
}

bool isUtf16 (const char16_t* text, size_t numUnits) noexcept
{
    for (size_t i = 0; i < numUnits; ++i)
    {
        if (isLowSurrogate (text[i]))
            return false;

        if (isHighSurrogate (text[i]))
        {
            if (i + 1 == numUnits || ! isLowSurrogate (text[i + 1]))
                return false;

            ++i;
        }
    }

    return true;
}
} // namespace ValidUnicode
