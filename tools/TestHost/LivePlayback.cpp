/*
 * Plays looped audio through a plug-in on a high-priority thread, one block for each block's
 * length of clock time, and counts the blocks; pluckedNotes builds audio for it to loop.
 */
#include "LivePlayback.h"

LivePlayback::LivePlayback (juce::AudioPluginInstance& pluginToPlay, const juce::AudioBuffer<float>& audioToLoop, double rate, int samplesPerBlock)
    : juce::Thread ("live playback"), plugin (pluginToPlay), loop (audioToLoop), sampleRate (rate), blockSize (samplesPerBlock)
{
    startThread (juce::Thread::Priority::high);
}

LivePlayback::~LivePlayback()
{
    // Waits up to five seconds for run to leave its loop.
    stopThread (5000);
}

void LivePlayback::run()
{
    juce::AudioBuffer<float> block (loop.getNumChannels(), blockSize);
    juce::MidiBuffer midi;
    const auto blockMs = 1000.0 * blockSize / sampleRate;
    auto due = juce::Time::getMillisecondCounterHiRes();
    int position = 0;

    while (! threadShouldExit())
    {
        // position carries across blocks and wraps at the loop's end.
        for (int i = 0; i < blockSize; ++i, position = (position + 1) % loop.getNumSamples())
            for (int ch = 0; ch < loop.getNumChannels(); ++ch)
                block.setSample (ch, i, loop.getSample (ch, position));

        plugin.processBlock (block, midi);
        ++blocksPlayed;

        // The deadline grows from the last one, not from now, so a late block shortens the next
        // wait instead of delaying every later block; 512 samples at 48000 Hz add about 10.67 ms.
        due += blockMs;
        const auto untilDue = due - juce::Time::getMillisecondCounterHiRes();

        if (untilDue >= 1.0)
            wait (juce::roundToInt (untilDue));
    }
}

juce::AudioBuffer<float> LivePlayback::pluckedNotes (double sampleRate)
{
    const float frequencies[] = { 110.0f, 164.8f, 220.0f, 261.6f };
    // Half a second a note: 24000 samples at 48000 Hz.
    const auto noteLength = (int) (sampleRate / 2.0);
    juce::AudioBuffer<float> audio (2, noteLength * (int) std::size (frequencies));

    for (int note = 0; note < (int) std::size (frequencies); ++note)
    {
        for (int i = 0; i < noteLength; ++i)
        {
            const auto t = (float) (i / sampleRate);
            const auto sample = 0.5f * std::exp (-6.0f * t) * std::sin (juce::MathConstants<float>::twoPi * frequencies[note] * t);

            for (int ch = 0; ch < 2; ++ch)
                audio.setSample (ch, note * noteLength + i, sample);
        }
    }

    return audio;
}
