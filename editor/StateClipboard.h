#pragma once

#include "BravikPorviscoAudioProcessor.h"

/** The compare-slot state that "Copy state" takes and "Paste state" gives, shared by every window
    of this plug-in in the host process: a slot's block with its preset name, dirty flag and
    baseline. Not the system clipboard, and never saved.

    Each copy replaces the whole content. Its own lock guards the content only while it is copied
    in or out, so no caller ever holds it while calling into a processor. Any thread.
*/
class StateClipboard
{
public:
    using Contents = BravikPorviscoAudioProcessor::SlotContents;

    StateClipboard() = default;

    /** The one of the loaded plug-in: made on first use, kept until the process ends. Each
        plug-in binary has its own (the VST3 and the AAX one loaded together share nothing). */
    static StateClipboard& getInstance();

    void store (const Contents& newContents);
    Contents read() const;

    /** True when the block held is one the processor would take: the paste is worth offering. */
    bool holdsValidBlock() const;

private:
    juce::CriticalSection lock;
    Contents contents;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StateClipboard)
};
