// The host's state chunk: what the processor gathers into it and applies from it. The chunk's
// layout lives in HostStateChunk.

#include "BravikPorviscoAudioProcessor.h"
#include "HostStateChunk.h"
#include "SlotStateBlock.h"

void BravikPorviscoAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // An exception must never reach the host; the destination then stays as it was.
    try
    {
        saveHostState (destData);
    }
    catch (...)
    {
    }
}

void BravikPorviscoAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    try
    {
        restoreHostState (data, sizeInBytes);
    }
    catch (...)
    {
    }
}

void BravikPorviscoAudioProcessor::saveHostState (juce::MemoryBlock& destData)
{
    const juce::ScopedLock sl (wholeStateLock);

    HostStateChunk::Contents contents;
    contents.activeSlot = getActiveSlot();
    contents.uiShortcutsEnabled = uiShortcutsEnabled;

    juce::MemoryBlock live;
    captureStateBlock (live);

    {
        const juce::SpinLock::ScopedLockType lock (slotBlockLock);

        if (! live.isEmpty()) // a failed capture must not wipe the slot it was meant to refresh
            slotStateBlock[(size_t) contents.activeSlot] = live;

        contents.blocks = slotStateBlock;
    }

    getSlotPresetNames (contents.presetNames[0], contents.presetNames[1]);

    for (int slot = 0; slot < 2; ++slot)
    {
        contents.dirty[(size_t) slot] = dirtyTracker.isDirty (slot);
        contents.hasBaseline[(size_t) slot] = dirtyTracker.hasBaseline (slot);
        contents.baselines[(size_t) slot] = dirtyTracker.getBaseline (slot);
    }

    HostStateChunk::write (contents, destData);
}

void BravikPorviscoAudioProcessor::restoreHostState (const void* data, int sizeInBytes)
{
    auto contents = HostStateChunk::read (data, sizeInBytes);

    if (! contents.has_value())
        return;

    // The slots keep only what the plug-in writes: anything else in a stored block would reach the
    // live state when its slot is applied. A block that is not valid stays as it is, never applied.
    for (auto& block : contents->blocks)
        if (const auto tree = decodeOwnContent (block); tree.isValid())
            SlotStateBlock::encode (tree, block);

    const auto& blocks = contents->blocks;
    const auto active = isValidStateBlock (blocks[(size_t) contents->activeSlot]) ? contents->activeSlot : 1 - contents->activeSlot;

    // A chunk of which no slot applies would only wipe what the slots hold now.
    if (! isValidStateBlock (blocks[(size_t) active]))
        return;

    const juce::ScopedLock sl (wholeStateLock);

    {
        // Until the restored slot is the active one, a change on another thread would be judged
        // against the restored flags and baseline of the wrong slot.
        const ScopedStateChange restoring (nullptr, &ignoreParamChanges);

        setSlotPresetNames (contents->presetNames[0], contents->presetNames[1]);
        uiShortcutsEnabled = contents->uiShortcutsEnabled;

        for (int slot = 0; slot < 2; ++slot)
            dirtyTracker.setSlot (slot, contents->dirty[(size_t) slot], contents->hasBaseline[(size_t) slot], contents->baselines[(size_t) slot]);

        {
            const juce::SpinLock::ScopedLockType lock (slotBlockLock);
            slotStateBlock = blocks;
        }

        if (! applyStateBlock (blocks[(size_t) active]))
            return;

        dirtyTracker.setActiveSlot (active);
    }

    // A chunk saved before the first prepare has an empty inactive slot (and a broken one is as
    // good as empty); once the slots are initialised nothing else would fill it, and switching
    // to it would fail.
    if (slotsInitialised && ! isValidStateBlock (blocks[(size_t) (1 - active)]))
    {
        juce::MemoryBlock live;
        captureStateBlock (live);
        const juce::SpinLock::ScopedLockType lock (slotBlockLock);
        slotStateBlock[(size_t) (1 - active)] = live;
    }

    ensureSlotBaseline (active);
    updateSlotDirty (active);
    dirtyTracker.dirtyCheckSuppressedUntil.close();
    requestUiUpdate();
}
