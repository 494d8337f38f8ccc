#include "WindowsDeviceName.h"

namespace
{
// Windows compares device names in ASCII letters only: no locale's case rules (a Turkish "i",
// which upper-cases to a dotted capital there) take part.
juce::juce_wchar asciiUpperCase (juce::juce_wchar c) noexcept
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

bool equalsIgnoringAsciiCase (const juce::String& text, const char* upperCaseAscii) noexcept
{
    auto p = text.getCharPointer();

    for (; *upperCaseAscii != 0; ++upperCaseAscii, ++p)
        if (asciiUpperCase (*p) != (juce::juce_wchar) *upperCaseAscii)
            return false;

    return p.isEmpty();
}

bool isPortDigit (juce::juce_wchar c) noexcept
{
    return (c >= '1' && c <= '9') || c == 0xb9 || c == 0xb2 || c == 0xb3; // and ¹ ² ³
}
} // namespace

namespace WindowsDeviceName
{
bool isReserved (const juce::String& fileName)
{
    const auto device = fileName.upToFirstOccurrenceOf (".", false, false).trimCharactersAtEnd (" ");

    for (const auto* name : { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" })
        if (equalsIgnoringAsciiCase (device, name))
            return true;

    if (device.length() != 4 || ! isPortDigit (device[3]))
        return false;

    const auto port = device.substring (0, 3);
    return equalsIgnoringAsciiCase (port, "COM") || equalsIgnoringAsciiCase (port, "LPT");
}
} // namespace WindowsDeviceName
