#include "WindowsDeviceName.h"

namespace WindowsDeviceName
{
bool isReserved (const juce::String& fileName)
{
    const auto device = fileName.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

    for (const auto* name : { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" })
        if (device == name)
            return true;

    if (! device.startsWith ("COM") && ! device.startsWith ("LPT"))
        return false;

    const auto number = device.substring (3);

    for (const auto superscript : { 0xb9, 0xb2, 0xb3 }) // ¹ ² ³
        if (number == juce::String::charToString ((juce::juce_wchar) superscript))
            return true;

    return number.getIntValue() >= 1 && number.getIntValue() <= 9;
}
} // namespace WindowsDeviceName
