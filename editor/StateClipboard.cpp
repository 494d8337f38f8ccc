#include "StateClipboard.h"

StateClipboard& StateClipboard::getInstance()
{
    static StateClipboard clipboard;
    return clipboard;
}

void StateClipboard::store (const Contents& newContents)
{
    const juce::ScopedLock sl (lock);
    contents = newContents;
}

StateClipboard::Contents StateClipboard::read() const
{
    const juce::ScopedLock sl (lock);
    return contents;
}

bool StateClipboard::holdsValidBlock() const
{
    juce::MemoryBlock block;

    {
        const juce::ScopedLock sl (lock);
        block = contents.block;
    }

    // Tested outside the lock: decoding a megabyte of XML must not hold up another window.
    return BravikPorviscoAudioProcessor::isValidStateBlock (block);
}
