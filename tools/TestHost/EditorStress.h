#pragma once

#include "PluginTestHost.h"

/** Does to a plug-in's window what the public VST3 conformance tools do to it at their
    strictest, all in one run with the window on the X display: opens and closes it many times,
    some of them as fast as the host can; while it is open, plays audio at several sample rates
    and block sizes, changes every parameter from another thread, restores saved states on the
    message thread, and releases and prepares the plug-in again behind it. Afterwards the plug-in
    must still play finite audio, give back a restored state and have no window left.

    Message thread only; the plug-in is left prepared for the last rate and block size.
*/
namespace EditorStress
{
struct Report
{
    juce::StringArray failures;
    int windowsOpened = 0;
    int blocksPlayed = 0;
    int parameterChanges = 0;
    int stateRestores = 0;
};

/** Runs the whole stress; `rounds` repeats each open-and-close part. Progress goes to stdout. */
Report run (PluginTestHost& host, int rounds);
} // namespace EditorStress
