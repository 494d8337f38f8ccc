#include "CompareSlotMirror.h"

#include "PresetPath.h"

//==============================================================================
CompareSlotMirror::CompareSlotMirror (BravikPorviscoAudioProcessor& processorToMirror)
    : processor (processorToMirror)
{
    for (size_t i = 0; i < trackedParameters.size(); ++i)
        trackedParameters[i] = processor.parameterState.getParameter (ParameterIds::tracked[i]);

    for (auto& slot : slots)
        slot.name = BravikPorviscoAudioProcessor::unnamedSlotName;
}

juce::String CompareSlotMirror::getName (int slot) const { return isSlot (slot) ? slots[(size_t) slot].name : juce::String(); }
bool CompareSlotMirror::isDirty (int slot) const noexcept { return isSlot (slot) && slots[(size_t) slot].dirty; }
bool CompareSlotMirror::hasBaseline (int slot) const noexcept { return isSlot (slot) && slots[(size_t) slot].hasBaseline; }
CompareSlotMirror::Baseline CompareSlotMirror::getBaseline (int slot) const noexcept { return isSlot (slot) ? slots[(size_t) slot].baseline : Baseline {}; }

//==============================================================================
bool CompareSlotMirror::loadFromProcessor (int slot)
{
    if (! isSlot (slot))
        return false;

    juce::ValueTree slotState;

    if (! processor.getSlotStateTree (slot, slotState))
        return false;

    auto& mirrored = slots[(size_t) slot];
    juce::String names[numSlots];
    processor.getSlotPresetNames (names[0], names[1]);
    // As it is: spaces at its ends tell one preset from another.
    mirrored.name = names[slot].trim().isNotEmpty() ? names[slot] : juce::String (BravikPorviscoAudioProcessor::unnamedSlotName);

    // A slot's state holds nothing but its parameters' "PARAM" children (the processor keeps no
    // other content of a block), so without the processor's baseline the parameters' values now
    // are the baseline.
    if (processor.hasSlotBaseline (slot))
        mirrored.baseline = processor.getSlotBaseline (slot);
    else
        for (size_t i = 0; i < mirrored.baseline.size(); ++i)
            mirrored.baseline[i] = trackedParameters[i] != nullptr ? trackedParameters[i]->getValue() : 0.0f;

    mirrored.hasBaseline = true;
    mirrored.dirty = processor.isSlotDirty (slot);
    return true;
}

void CompareSlotMirror::reload (int slot)
{
    if (! isSlot (slot) || loadFromProcessor (slot))
        return;

    refreshName (slot);
    auto& mirrored = slots[(size_t) slot];
    mirrored.dirty = processor.isSlotDirty (slot);
    mirrored.hasBaseline = processor.hasSlotBaseline (slot);

    if (mirrored.hasBaseline)
        mirrored.baseline = processor.getSlotBaseline (slot);
}

void CompareSlotMirror::refreshName (int slot)
{
    if (! isSlot (slot))
        return;

    juce::String names[numSlots];
    processor.getSlotPresetNames (names[0], names[1]);
    auto name = names[slot];

    // copyState takes the parameter state's lock and flushes pending parameter values into the
    // copy; the live tree itself may be swapped by a host restore on another thread.
    if (name.trim().isEmpty())
        name = processor.parameterState.copyState().getProperty ("presetName").toString();

    if (name.trim().isNotEmpty())
        slots[(size_t) slot].name = name;
}

bool CompareSlotMirror::takeDirtyFlag (int slot)
{
    if (! isSlot (slot))
        return false;

    const auto dirty = processor.isSlotDirty (slot);
    auto& mirrored = slots[(size_t) slot];

    if (mirrored.dirty == dirty)
        return false;

    mirrored.dirty = dirty;
    return true;
}

juce::String CompareSlotMirror::getDisplayText (int slot, const TextFits& fits) const
{
    auto name = getName (slot).trim();

    if (name.isEmpty())
        name = BravikPorviscoAudioProcessor::unnamedSlotName;

    auto leaf = PresetPath::leafOf (name);

    if (leaf.isEmpty())
        leaf = "Default";

    const auto end = isDirty (slot) ? " * " : " ";
    const auto text = " " + leaf + end;

    if (fits == nullptr || fits (text))
        return text;

    // Shortened as JUCE shortens a text that is too long, but before the mark: a changed slot
    // must still look changed.
    for (auto length = leaf.length() - 1; length > 0; --length)
        if (const auto shortened = " " + leaf.substring (0, length).trimEnd() + "..." + end; fits (shortened))
            return shortened;

    return " ..." + juce::String (end);
}
