#pragma once

#include <juce_core/juce_core.h>

/** The file names Windows takes for a device, wherever they stand in a path: a file of such a
    name cannot be made there, and opening one opens the device (CON waits on the console).
    Refused as preset names on every platform, so that a library moves between systems whole.
*/
namespace WindowsDeviceName
{
/** True, in any letter case, for CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9 and LPT1 to
    LPT9 (also COM and LPT with a superscript 1, 2 or 3), also when an extension follows ("CON.x",
    "AUX.x.y") or spaces end the device's part ("nul .txt"): Windows reads only the text before
    the first dot, without its trailing spaces. The number after COM or LPT is read as
    juce::String::getIntValue reads it (white space skipped, a sign, then digits), so "COM1 Crunch"
    is reserved too, while COM0 and COM10 are not. */
bool isReserved (const juce::String& fileName);
} // namespace WindowsDeviceName
