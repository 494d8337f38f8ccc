/*
 * Lists bus layouts a host may ask for, each with whether the plug-in should take it; only
 * matching mono or stereo pairs are taken. Tests build a layout from each case and label failures
 * with describe.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The bus layouts a host may ask for, and whether the plug-in takes each:
    only matching mono or stereo buses. */
struct BusLayoutCase
{
    juce::AudioChannelSet input, output;
    bool accepted;

    /* Puts exactly one input and one output bus in the layout. */
    juce::AudioProcessor::BusesLayout layout() const
    {
        juce::AudioProcessor::BusesLayout result;
        result.inputBuses.add (input);
        result.outputBuses.add (output);
        return result;
    }

    juce::String describe() const { return input.getDescription() + " -> " + output.getDescription(); }
};

/* Matched quadraphonic and a disabled input are both refused. */
inline const BusLayoutCase busLayoutCases[] = {
    { juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
    { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
    { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
    { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
    { juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::quadraphonic(), false },
    { juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo(), false },
};
