/*
 * Keeps, for each compare slot, a baseline of the tracked normalised values and a dirty flag, and
 * re-checks that flag without locks. Each writer (slot switch, baseline capture, setSlot) holds a
 * ScopedWrite, which bumps a write count kept in the same atomic word as both flags. A check takes
 * that word as a ticket, compares the live values to the baseline through DirtyComparison, and
 * publishes by compare-exchange only while the count still matches.
 */
#include "DirtyTracker.h"

namespace
{
// dirtyBits masks the two flag bits and writeStep is one unit of the count above them: word 9
// means count 2 with A dirty.
constexpr juce::uint32 dirtyBits = 3, writeStep = 4;

juce::uint32 dirtyBit (size_t slot) noexcept
{
    return 1u << slot;
}

size_t clampSlot (int slot) noexcept
{
    // A slot outside 0..1 goes to the nearer end: -3 reads slot A, 7 reads slot B.
    return (size_t) juce::jlimit (0, 1, slot);
}

bool isWriting (juce::uint32 word) noexcept
{
    // The count is odd between a write's two steps: 12 / 4 = 3 means a write is under way, 8 / 4 =
    // 2 means none.
    return ((word / writeStep) & 1) != 0;
}
} // namespace

/** Marks a write under way for its lifetime, so that every check overlapping it is discarded. */
class DirtyTracker::ScopedWrite
{
public:
    // Entering and leaving each add a step, so a ticket taken before or during the write never
    // matches the word afterwards.
    explicit ScopedWrite (DirtyTracker& t) noexcept : tracker (t) { tracker.slotDirtyAndWrites += writeStep; }
    ~ScopedWrite() { tracker.slotDirtyAndWrites += writeStep; }

private:
    DirtyTracker& tracker;
    JUCE_DECLARE_NON_COPYABLE (ScopedWrite)
};

//==============================================================================
DirtyTracker::DirtyTracker (juce::AudioProcessorValueTreeState& state) : parameterState (state)
{
    for (size_t i = 0; i < trackedParamIds.size(); ++i)
    {
        trackedParamIds[i] = ParameterIds::tracked[i];
        // getParameter gives null for an ID the state lacks; that entry stays null and checks skip
        // it.
        trackedParams[i] = parameterState.getParameter (trackedParamIds[i]);
        trackedResolutions[i] = DirtyComparison::resolutionFor (trackedParamIds[i]);
    }
}

bool DirtyTracker::isDirty (int slot) const noexcept
{
    return (slotDirtyAndWrites.load() & dirtyBit (clampSlot (slot))) != 0;
}

bool DirtyTracker::hasBaseline (int slot) const noexcept
{
    return slotHasBaseline[clampSlot (slot)];
}

DirtyTracker::Baseline DirtyTracker::getBaseline (int slot) const noexcept
{
    Baseline values;
    const auto& stored = slotBaseline[clampSlot (slot)];
    std::copy (stored.begin(), stored.end(), values.begin());
    return values;
}

//==============================================================================
void DirtyTracker::setActiveSlot (int slot) noexcept
{
    const ScopedWrite write (*this);
    isStateA = clampSlot (slot) == 0;
}

void DirtyTracker::captureBaseline (int slot, juce::uint32 nowMs) noexcept
{
    // parameterChanged returns at once while this window is open, so it does not check against a
    // half-taken baseline.
    dirtyCheckSuppressedUntil.open (nowMs);

    {
        const ScopedWrite write (*this);
        const auto index = clampSlot (slot);

        for (size_t i = 0; i < trackedParams.size(); ++i)
            slotBaseline[index][i] = trackedParams[i] != nullptr ? juce::jlimit (0.0f, 1.0f, trackedParams[i]->getValue()) : 0.0f;

        slotHasBaseline[index] = true;
        // Cleared inside the write, so a check begun before the capture cannot set the flag back.
        setDirtyBit (index, false);
    }

    dirtyCheckSuppressedUntil.close();
}

void DirtyTracker::setSlot (int slot, bool dirty, bool hasBaseline, const Baseline& baseline) noexcept
{
    const ScopedWrite write (*this);
    const auto index = clampSlot (slot);

    for (size_t i = 0; i < baseline.size(); ++i)
        slotBaseline[index][i] = std::isfinite (baseline[i]) ? juce::jlimit (0.0f, 1.0f, baseline[i]) : 0.0f;

    slotHasBaseline[index] = hasBaseline;
    setDirtyBit (index, dirty);
}

void DirtyTracker::setDirtyBit (size_t slot, bool dirty) noexcept
{
    if (dirty)
        slotDirtyAndWrites |= dirtyBit (slot);
    else
        slotDirtyAndWrites &= ~dirtyBit (slot);
}

//==============================================================================
bool DirtyTracker::update (int slot) noexcept
{
    return publishCheck ((int) clampSlot (slot), slotDirtyAndWrites.load());
}

bool DirtyTracker::parameterChanged (const juce::String& parameterID, juce::uint32 nowMs) noexcept
{
    if (dirtyCheckSuppressedUntil.isOpenAt (nowMs))
        return false;

    if (std::find (trackedParamIds.begin(), trackedParamIds.end(), parameterID) == trackedParamIds.end())
        return false;

    // The ticket comes first: the active slot and its baseline are read after it.
    const auto ticket = slotDirtyAndWrites.load();
    // A setActiveSlot starting after the ticket changes the count, so a result for the slot being
    // left is dropped.
    return publishCheck (getActiveSlot(), ticket);
}

bool DirtyTracker::publishCheck (int slot, juce::uint32 ticket) noexcept
{
    const auto index = (size_t) slot;

    // A ticket taken mid-write, or a slot without a baseline, publishes nothing.
    if (isWriting (ticket) || ! slotHasBaseline[index])
        return false;

    const auto dirty = differsFromBaseline (index);
    // compare_exchange_weak reloads current on failure, and a spurious failure just retries, so
    // each pass recomputes wanted from the latest word.
    auto current = ticket;

    // Published only while the write count still equals the ticket's; another check may have
    // changed the other flag meanwhile, which the exchange then keeps.
    while ((current & ~dirtyBits) == (ticket & ~dirtyBits))
    {
        const auto wanted = dirty ? (current | dirtyBit (index)) : (current & ~dirtyBit (index));

        if (wanted == current)
            return false;

        if (slotDirtyAndWrites.compare_exchange_weak (current, wanted))
            return true;
    }

    // The count moved since the ticket: a write overlapped, so the result is dropped.
    return false;
}

bool DirtyTracker::differsFromBaseline (size_t slot) const noexcept
{
    for (size_t i = 0; i < trackedParams.size(); ++i)
        if (const auto* parameter = trackedParams[i])
            if (! DirtyComparison::equivalent (parameter, trackedResolutions[i], juce::jlimit (0.0f, 1.0f, parameter->getValue()), slotBaseline[slot][i]))
                return true;

    return false;
}

bool DirtyTracker::paramValuesEquivalent (const juce::String& parameterID, float normalisedA, float normalisedB) const noexcept
{
    // An ID the state lacks gives a null parameter, which DirtyComparison compares within 1e-6
    // instead of by text.
    return DirtyComparison::equivalent (parameterState.getParameter (parameterID),
                                        DirtyComparison::resolutionFor (parameterID),
                                        normalisedA, normalisedB);
}
