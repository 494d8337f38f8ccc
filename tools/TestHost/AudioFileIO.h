#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Whole-file WAV reading and writing for the demo render and the tests. */
namespace AudioFileIO
{
/** Reads every sample of a WAV file; false when the file is missing or not a WAV. */
bool readWav (const juce::File& file, juce::AudioBuffer<float>& buffer, double& sampleRate);

/** Writes a 32-bit float WAV file (so peaks above full scale survive), over an existing regular
    file in place; false when the path holds anything else (see OutputFile). */
bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate);
} // namespace AudioFileIO
