// The compare slots and their dirty tracking: the operations the window and the host-state code
// call on the processor.

#include "BravikPorviscoAudioProcessor.h"
#include "SlotStateBlock.h"

namespace
{
// Every public slot argument passes through this, so -1 acts on slot 0 and 7 on slot 1.
int clampSlot (int slot) noexcept
{
    return juce::jlimit (0, 1, slot);
}

// Built once and shared; every block is checked against the same type the parameter state was
// created with.
const juce::Identifier& liveStateType()
{
    static const juce::Identifier type (BravikPorviscoAudioProcessor::stateType);
    return type;
}
} // namespace

//==============================================================================
void BravikPorviscoAudioProcessor::switchToA() { switchToSlot (0); }
void BravikPorviscoAudioProcessor::switchToB() { switchToSlot (1); }

// The steps run in order: capture the live state into the slot being left, copy the target's
// block, apply it, and only then make the target active. Slots are not clamped here; switchToA and
// switchToB pass only 0 or 1.
void BravikPorviscoAudioProcessor::switchToSlot (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);
    const auto previous = getActiveSlot();

    if (slot == previous)
        return;

    juce::MemoryBlock live, target;
    captureStateBlock (live);

    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);

        // A failed capture keeps the last good block rather than losing the slot.
        if (! live.isEmpty())
            slotStateBlock[(size_t) previous] = std::move (live);

        // A copy, so the apply below runs without the spin lock held.
        target = slotStateBlock[(size_t) slot];
    }

    {
        // Until the active slot has flipped, a change on another thread would be judged
        // against the slot being left.
        const ScopedStateChange flipping (nullptr, &ignoreParamChanges);

        // On failure the previous slot stays active, and applyStateBlock has already asked for a
        // UI update.
        if (! applyStateBlock (target))
            return;

        dirtyTracker.setActiveSlot (slot);
    }

    // A slot with no baseline takes the values just applied as its baseline; its dirty flag is
    // then judged again.
    ensureSlotBaseline (slot);
    updateSlotDirty (slot);
    dirtyTracker.dirtyCheckSuppressedUntil.close();
    requestUiUpdate();
}

// Clamping comes first: copySlot (0, 5) copies A onto B, while copySlot (-1, 0) does nothing and
// returns true.
bool BravikPorviscoAudioProcessor::copySlot (int fromSlot, int toSlot)
{
    fromSlot = clampSlot (fromSlot);
    toSlot = clampSlot (toSlot);

    if (fromSlot == toSlot)
        return true;

    const juce::ScopedLock sl (wholeStateLock);
    SlotContents contents;
    // One lock spans the read and the write, so no host restore can come between them. The nested
    // calls take the same re-entrant CriticalSection again.
    return getSlotContents (fromSlot, contents) && setSlotContents (toSlot, contents);
}

bool BravikPorviscoAudioProcessor::getSlotContents (int slot, SlotContents& contents)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    // For the active slot this captures the live parameters, so copying the active slot carries
    // its unsaved edits.
    if (! getSlotBlock (slot, contents.block))
        return false;

    juce::String names[2];
    getSlotPresetNames (names[0], names[1]);
    contents.name = names[slot];
    contents.dirty = dirtyTracker.isDirty (slot);
    contents.hasBaseline = dirtyTracker.hasBaseline (slot);
    contents.baseline = dirtyTracker.getBaseline (slot);
    return true;
}

bool BravikPorviscoAudioProcessor::setSlotContents (int slot, const SlotContents& contents)
{
    const juce::ScopedLock sl (wholeStateLock);

    if (! storeSlotBlock (slot, contents.block))
        return false;

    // The fixed-size baseline goes over as a vector; setSlotMeta copies back at most the tracker's
    // size.
    setSlotMeta (slot, contents.name, contents.dirty, contents.hasBaseline, { contents.baseline.begin(), contents.baseline.end() });
    return true;
}

bool BravikPorviscoAudioProcessor::resetSlotToDefault (int slot)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    // The block is built from a copy of the live tree, reset through SlotStateBlock and stripped
    // of session properties.
    auto tree = parameterState.copyState();
    SlotStateBlock::resetTreeToDefaults (tree, parameterState);
    SlotStateBlock::stripSessionProperties (tree);

    juce::MemoryBlock block;

    if (! SlotStateBlock::encode (tree, block))
        return false;

    std::vector<float> defaults;

    // Defaults are normalised (0..1) and kept in tracked order to form the baseline; a missing
    // parameter gives 0.
    for (const auto* id : ParameterIds::tracked)
    {
        const auto* parameter = parameterState.getParameter (id);
        defaults.push_back (parameter != nullptr ? juce::jlimit (0.0f, 1.0f, parameter->getDefaultValue()) : 0.0f);
    }

    // The block is stored before the meta, so a refused block leaves the name and dirty state as
    // they were. For the active slot, storing also applies the defaults live.
    if (! storeSlotBlock (slot, block))
        return false;

    setSlotMeta (slot, unnamedSlotName, false, true, defaults);
    return true;
}

bool BravikPorviscoAudioProcessor::storeSlotBlock (int slot, const juce::MemoryBlock& block)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    // The slot keeps the re-encoded result, never the caller's bytes, so anything decodeOwnContent
    // drops is gone from the stored block.
    auto tree = decodeOwnContent (block);

    if (! tree.isValid())
        return false;

    SlotStateBlock::stripSessionProperties (tree);
    SlotStateBlock::replaceNonFiniteValues (tree, parameterState);

    juce::MemoryBlock stripped;

    if (! SlotStateBlock::encode (tree, stripped))
        return false;

    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);
        slotStateBlock[(size_t) slot] = stripped;
    }

    // The active slot's new block also replaces the live parameters; for the other slot the window
    // is only told.
    if (slot == getActiveSlot())
        return applyStateBlock (stripped);

    requestUiUpdate();
    return true;
}

void BravikPorviscoAudioProcessor::setSlotMeta (int slot, const juce::String& name, bool dirty, bool hasBaseline, const std::vector<float>& baseline)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    setSlotPresetName (slot, name);

    DirtyTracker::Baseline values {};
    std::copy_n (baseline.begin(), std::min (baseline.size(), values.size()), values.begin());
    // Dirty needs a baseline: dirty = true with hasBaseline = false is stored as clean. Baseline
    // entries past the given vector's end stay 0.
    dirtyTracker.setSlot (slot, hasBaseline && dirty, hasBaseline, values);
    requestUiUpdate();
}

bool BravikPorviscoAudioProcessor::getSlotBlock (int slot, juce::MemoryBlock& block)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    if (slot == getActiveSlot())
    {
        captureStateBlock (block);
    }
    else
    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);
        block = slotStateBlock[(size_t) slot];
    }

    // True only when the block passes SlotStateBlock's check; an empty capture or an empty
    // inactive slot returns false.
    return isValidStateBlock (block);
}

bool BravikPorviscoAudioProcessor::getSlotStateTree (int slot, juce::ValueTree& tree)
{
    // Cleared first, so every failure leaves the caller with an invalid tree.
    tree = {};
    juce::MemoryBlock block;

    if (! getSlotBlock (slot, block))
        return false;

    auto decoded = decodeOwnContent (block);

    if (! decoded.isValid())
        return false;

    SlotStateBlock::stripSessionProperties (decoded);
    tree = decoded;
    return true;
}

bool BravikPorviscoAudioProcessor::isValidStateBlock (const juce::MemoryBlock& block)
{
    return SlotStateBlock::isValid (block, liveStateType());
}

juce::ValueTree BravikPorviscoAudioProcessor::decodeOwnContent (const juce::MemoryBlock& block) const
{
    return SlotStateBlock::decode (block, liveStateType(), parameterState);
}

//==============================================================================
juce::String BravikPorviscoAudioProcessor::cleanSlotName (const juce::String& name) const
{
    // No preset's display name comes near the length limit; a longer one (a crafted chunk)
    // would grow past the chunk's own limit when saved, so it counts as no name. A name is kept
    // as it is, spaces at its ends too: "User/Spaced " is the preset "Spaced .kam", not "Spaced.kam".
    return name.trim().isEmpty() || name.length() > maxSlotNameLength ? juce::String (unnamedSlotName) : name;
}

// The name is cleaned before the spin lock is taken, so the string work happens outside it.
void BravikPorviscoAudioProcessor::setSlotPresetName (int slot, const juce::String& name)
{
    const auto cleaned = cleanSlotName (name);
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    slotPresetName[(size_t) clampSlot (slot)] = cleaned;
}

void BravikPorviscoAudioProcessor::setSlotPresetNames (const juce::String& nameOfA, const juce::String& nameOfB)
{
    const auto cleanedA = cleanSlotName (nameOfA);
    const auto cleanedB = cleanSlotName (nameOfB);
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    slotPresetName[0] = cleanedA;
    slotPresetName[1] = cleanedB;
}

// Both names are read under one lock, so A and B come back as a matching pair.
void BravikPorviscoAudioProcessor::getSlotPresetNames (juce::String& nameOfA, juce::String& nameOfB) const
{
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    nameOfA = slotPresetName[0];
    nameOfB = slotPresetName[1];
}

//==============================================================================
bool BravikPorviscoAudioProcessor::applyStateBlock (const juce::MemoryBlock& block)
{
    // Steps in order: decode own content, strip session properties, copy the live bypassOn child
    // in so that applying never toggles bypass, replace non-finite values, then replace the state.
    const juce::ScopedLock sl (wholeStateLock);
    auto tree = decodeOwnContent (block);
    const auto applied = tree.isValid();

    if (applied)
    {
        SlotStateBlock::stripSessionProperties (tree);
        SlotStateBlock::copyParamChild (parameterState.copyState(), tree, ParameterIds::bypassOn);

        // After the copy: the live bypass is checked too.
        SlotStateBlock::replaceNonFiniteValues (tree, parameterState);

        // While both flags are up, processBlock passes audio through and parameterChanged ignores
        // the burst of changes; both flags drop when this scope ends.
        const ScopedStateChange change (&applyingState, &ignoreParamChanges);
        parameterState.replaceState (tree);
    }

    // A failed attempt is announced too, so the window never keeps showing a stale slot.
    requestUiUpdate();
    return applied;
}

void BravikPorviscoAudioProcessor::captureStateBlock (juce::MemoryBlock& block)
{
    const juce::ScopedLock sl (wholeStateLock);

    // copyState flushes pending parameter values first; the live tree itself may lag behind them.
    auto tree = parameterState.copyState();
    SlotStateBlock::stripSessionProperties (tree);

    SlotStateBlock::encode (tree, block); // leaves the block empty when it fails
}

// Called after the preset manager loads a preset: the active slot takes the preset's name, and the
// loaded values become its clean baseline.
void BravikPorviscoAudioProcessor::onPresetLoaded (const juce::String& displayName)
{
    const juce::ScopedLock sl (wholeStateLock);
    const auto slot = getActiveSlot();
    setSlotPresetName (slot, displayName);
    captureSlotBaseline (slot);
    requestUiUpdate();
}

void BravikPorviscoAudioProcessor::initialiseUnusableSlots()
{
    // Later prepares must not wait behind a host save or restore on another thread.
    if (slotsInitialised)
        return;

    const juce::ScopedLock sl (wholeStateLock);

    // Checked again under the lock, because another caller may have finished while this one
    // waited.
    if (slotsInitialised)
        return;

    std::array<juce::MemoryBlock, 2> blocks;

    {
        const juce::SpinLock::ScopedLockType lock (slotBlockLock);
        blocks = slotStateBlock;
    }

    // Empty after construction, or broken in a chunk restored before this first prepare:
    // switching to such a slot would fail.
    const std::array<bool, 2> unusable { ! isValidStateBlock (blocks[0]), ! isValidStateBlock (blocks[1]) };

    if (unusable[0] || unusable[1])
    {
        juce::MemoryBlock live;
        // One capture fills every unusable slot, so when both are unusable A and B start out
        // identical.
        captureStateBlock (live);

        const juce::SpinLock::ScopedLockType lock (slotBlockLock);

        for (size_t i = 0; i < unusable.size(); ++i)
            if (unusable[i])
                slotStateBlock[i] = live;
    }

    // Set even when both slots were already usable, so blocks a host restored are not overwritten
    // later.
    slotsInitialised = true;
}

//==============================================================================
void BravikPorviscoAudioProcessor::parameterChanged (const juce::String& parameterID, float)
{
    // May run on the audio thread (host automation): no allocation, lock or posting below.
    if (applyingState > 0 || ignoreParamChanges > 0)
        return;

    // A true result leads to a UI request. Off the message thread requestUiUpdate only sets atomic
    // flags, so this call does not post from the audio thread.
    if (dirtyTracker.parameterChanged (parameterID, juce::Time::getMillisecondCounter()))
        requestUiUpdate();
}

void BravikPorviscoAudioProcessor::updateSlotDirty (int slot) noexcept
{
    // The window is told only when the tracker's update returns true.
    if (dirtyTracker.update (slot))
        requestUiUpdate();
}

void BravikPorviscoAudioProcessor::captureSlotBaseline (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);
    // The baseline is stamped with the current millisecond counter.
    dirtyTracker.captureBaseline (slot, juce::Time::getMillisecondCounter());
    requestUiUpdate();
}

void BravikPorviscoAudioProcessor::ensureSlotBaseline (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);

    // An existing baseline is kept; only a slot without one takes the current values.
    if (! dirtyTracker.hasBaseline (slot))
        captureSlotBaseline (slot);
}
