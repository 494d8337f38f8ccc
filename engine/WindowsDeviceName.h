#pragma once

#include <juce_core/juce_core.h>

/** The file names Windows takes for a device, wherever they stand in a path: a file of such a
    name cannot be made there, and opening one opens the device (CON waits on the console).
    Refused as preset names on every platform, so that a library moves between systems whole.
*/
namespace WindowsDeviceName
{
/** True for what Windows reserves and nothing more: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to
    COM9 and LPT1 to LPT9 (also COM and LPT with a superscript 1, 2 or 3), as the part of the name
    before its first dot with the spaces that end that part removed ("CON.x", "AUX.x.y",
    "nul .txt"). Letters compare in ASCII alone, in any letter case and any locale. "COM1 Crunch",
    "COM 1", "COM01", "LPT1x", COM0 and COM10 are names like any other. */
bool isReserved (const juce::String& fileName);
} // namespace WindowsDeviceName
