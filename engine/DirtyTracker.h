#pragma once

#include "DirtyComparison.h"
#include "ParameterIds.h"
#include "SuppressionWindow.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/** Which compare slot is active, and for each slot its baseline (the 14 tracked values when it
    was last loaded or saved) and whether the live parameters now read differently from it.

    Writers (the processor's slot and host-state operations) are serialised by the caller.
    Checks run on any thread, the audio thread included, without locks or allocation; a check
    that a write overlaps is discarded rather than published, so a result computed from half
    old, half new baselines, or for the slot being left, never reaches a flag.
*/
class DirtyTracker
{
public:
    using Baseline = std::array<float, ParameterIds::numTracked>;

    /** Finds the tracked parameters; one missing from the state is skipped by checks and stored as 0. */
    explicit DirtyTracker (juce::AudioProcessorValueTreeState& parameterState);

    //==============================================================================
    int getActiveSlot() const noexcept { return isStateA.load() ? 0 : 1; }
    bool isDirty (int slot) const noexcept;
    bool hasBaseline (int slot) const noexcept;
    Baseline getBaseline (int slot) const noexcept;

    //==============================================================================
    // Writes: slot arguments are clamped to 0..1.

    void setActiveSlot (int slot) noexcept;

    /** Takes the live values as the slot's baseline; the slot is then clean. Parameter changes
        are not checked while it runs. */
    void captureBaseline (int slot, juce::uint32 nowMs) noexcept;

    /** Sets the slot's flags and baseline as given (each value clamped to 0..1). */
    void setSlot (int slot, bool dirty, bool hasBaseline, const Baseline& baseline) noexcept;

    //==============================================================================
    // Checks: true when the slot's flag changed.

    /** Re-evaluates the slot against its baseline; nothing happens while it has none. */
    bool update (int slot) noexcept;

    /** Re-evaluates the active slot after a parameter changed, unless the parameter is not
        tracked or the change falls into the suppression window. */
    bool parameterChanged (const juce::String& parameterID, juce::uint32 nowMs) noexcept;

    /** Whether two normalised values of a parameter read the same to the dirty check. */
    bool paramValuesEquivalent (const juce::String& parameterID, float normalisedA, float normalisedB) const noexcept;

    /** Open while a baseline is taken; closed again by a slot switch or a host restore. */
    SuppressionWindow dirtyCheckSuppressedUntil;

private:
    class ScopedWrite;

    bool publishCheck (int slot, juce::uint32 ticket) noexcept;
    bool differsFromBaseline (size_t slot) const noexcept;
    void setDirtyBit (size_t slot, bool dirty) noexcept;

    juce::AudioProcessorValueTreeState& parameterState;
    std::array<juce::String, ParameterIds::numTracked> trackedParamIds;
    std::array<juce::RangedAudioParameter*, ParameterIds::numTracked> trackedParams {};
    std::array<DirtyComparison::Resolution, ParameterIds::numTracked> trackedResolutions {};

    std::atomic<bool> isStateA { true };
    std::array<std::array<std::atomic<float>, ParameterIds::numTracked>, 2> slotBaseline {}; // normalised values
    std::array<std::atomic<bool>, 2> slotHasBaseline {};

    /** Bits 0 and 1 hold the dirty flags of A and B; the bits above count writes, odd while one
        is under way. One word, so a check publishes only if no write started since it began. */
    std::atomic<juce::uint32> slotDirtyAndWrites { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DirtyTracker)
};
