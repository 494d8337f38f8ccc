/*
 * Reading goes through JUCE's WAV reader, while writing builds the whole WAV in memory and hands
 * the bytes to OutputFile in one call.
 */
#include "AudioFileIO.h"
#include "OutputFile.h"

namespace AudioFileIO
{
bool readWav (const juce::File& file, juce::AudioBuffer<float>& buffer, double& sampleRate)
{
    // JUCE's WAV reader takes no missing stream.
    auto stream = file.createInputStream();

    if (stream == nullptr)
        return false;

    juce::WavAudioFormat wav;
    // Passing true gives the reader the released stream, which JUCE deletes if opening fails.
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));

    // AudioBuffer sizes are int, so longer files are refused.
    if (reader == nullptr || reader->lengthInSamples > std::numeric_limits<int>::max())
        return false;

    buffer.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    sampleRate = reader->sampleRate;
    // This reads from sample 0 into the whole buffer, and the two trues ask for both the left and
    // right channels.
    return reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate)
{
    juce::MemoryBlock bytes;
    {
        auto stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, (unsigned int) buffer.getNumChannels(), 32, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release(); // the writer owns it now, and completes the header as it goes

        if (! writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()))
            return false;
    }

    // The closed scope above destroys the writer first, so the header is complete before the bytes
    // go out; an empty string back means success.
    return OutputFile::write (file.getFullPathName().toStdString(), bytes.getData(), bytes.getSize()).empty();
}
} // namespace AudioFileIO
