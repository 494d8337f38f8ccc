#pragma once

#include "BravikPorviscoAudioProcessor.h"

#include <array>
#include <functional>

/** The window's copy of the two compare slots (0 = A, 1 = B) as it shows them: each slot's preset
    display name, dirty flag and baseline of the 14 tracked parameters (normalised, in tracked
    order).

    It reads the processor only through what the processor offers the window: its slot operations,
    which take the processor's own locks (never the audio thread's), its atomic flags, and
    copyState() for the parameter tree, never the live tree that a host restore may swap on
    another thread. Message thread only. A slot index other than 0 or 1 reads as an empty slot
    and changes nothing.
*/
class CompareSlotMirror
{
public:
    using Baseline = std::array<float, ParameterIds::numTracked>;

    static constexpr int numSlots = 2;

    /** Every slot starts clean, without a baseline, named "Factory/Default". */
    explicit CompareSlotMirror (BravikPorviscoAudioProcessor& processorToMirror);

    juce::String getName (int slot) const;
    bool isDirty (int slot) const noexcept;
    bool hasBaseline (int slot) const noexcept;
    Baseline getBaseline (int slot) const noexcept;

    /** Takes the slot from the processor: its name (trimmed; "Factory/Default" when empty), its
        dirty flag and its baseline, which is the parameters' values now when the processor holds
        none. False, with nothing changed, when the processor cannot give the
        slot's state (an inactive slot before the first prepare). */
    bool loadFromProcessor (int slot);

    /** loadFromProcessor; when that fails, the slot's name as refreshName finds it and its flags
        and baseline as the processor holds them. */
    void reload (int slot);

    /** The processor's name for the slot when it is not empty, else the parameter state's
        "presetName" when that is set; otherwise the name stays. */
    void refreshName (int slot);

    /** Takes the processor's dirty flag of the slot; true when it differs from the one held. */
    bool takeDirtyFlag (int slot);

    /** Whether a text fits where it is shown. */
    using TextFits = std::function<bool (const juce::String&)>;

    /** What the preset display shows for the slot: its leaf name ("Default" for none), marked
        " *" while the slot is dirty, with a space on either side. When that does not fit, the
        name is shortened to end in "..." and the mark stays. */
    juce::String getDisplayText (int slot, const TextFits& fits = {}) const;

private:
    struct Slot
    {
        juce::String name;
        bool dirty = false;
        bool hasBaseline = false;
        Baseline baseline {};
    };

    static bool isSlot (int slot) noexcept { return slot == 0 || slot == 1; }

    BravikPorviscoAudioProcessor& processor;
    std::array<juce::RangedAudioParameter*, ParameterIds::numTracked> trackedParameters {};
    std::array<Slot, numSlots> slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompareSlotMirror)
};
