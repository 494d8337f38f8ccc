#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

/** Plays audio through a plug-in at the pace of real time, block after block on a thread of its
    own, as a host's audio thread does while the transport runs; the audio loops. The plug-in must
    be prepared for the rate and block size, with as many channels as the audio has, and stay so
    until the playback is destroyed. */
class LivePlayback : private juce::Thread
{
public:
    LivePlayback (juce::AudioPluginInstance& pluginToPlay, const juce::AudioBuffer<float>& audioToLoop, double sampleRate, int blockSize);

    /** Stops after the block being played. */
    ~LivePlayback() override;

    int getBlocksPlayed() const noexcept { return blocksPlayed; }

    /** Two seconds of four decaying notes on two channels, peaking at -6 dBFS: audio that keeps
        a window's meters moving. */
    static juce::AudioBuffer<float> pluckedNotes (double sampleRate);

private:
    void run() override;

    juce::AudioPluginInstance& plugin;
    const juce::AudioBuffer<float> loop;
    const double sampleRate;
    const int blockSize;
    std::atomic<int> blocksPlayed { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LivePlayback)
};
