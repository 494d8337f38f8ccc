// Renders a fixed signal through the processor for a fixed time, so that an instruction
// counter gives a cost per channel-sample that does not depend on the machine's load:
//
//   valgrind --tool=callgrind --toggle-collect=renderSignal RenderDriver [seconds] [ramping] [mono]
//
// Instructions per channel-sample = the collected instruction count / the printed channel-samples.

#include "BenchSignal.h"
#include "BravikPorviscoAudioProcessor.h"
#include "TemporaryHome.h"

#include <iostream>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

struct RenderOptions
{
    double seconds = 10.0;
    bool ramping = false;
    int numChannels = 2;
};

// Kept out of line so a profiler can collect exactly this function.
__attribute__ ((noinline)) void renderSignal (BravikPorviscoAudioProcessor& processor, const juce::AudioBuffer<float>& source,
                                              int numBlocks, bool ramping)
{
    juce::AudioBuffer<float> buffer (source.getNumChannels(), blockSize);
    juce::MidiBuffer midi;
    auto& drive = *processor.parameterState.getRawParameterValue (ParameterIds::ts9DriveKnob);
    const auto sourceBlocks = source.getNumSamples() / blockSize;

    for (int block = 0; block < numBlocks; ++block)
    {
        for (int ch = 0; ch < source.getNumChannels(); ++ch)
            buffer.copyFrom (ch, 0, source, ch, (block % sourceBlocks) * blockSize, blockSize);

        if (ramping)
            drive = (block % 2) == 0 ? 4.0f : 6.0f;

        processor.processBlock (buffer, midi);
    }
}
} // namespace

int main (int argc, char** argv)
{
    RenderOptions options;

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);

        if (argument == "ramping")
            options.ramping = true;
        else if (argument == "mono")
            options.numChannels = 1;
        else if (argument.getDoubleValue() > 0.0)
            options.seconds = argument.getDoubleValue();
    }

    const TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;
    BravikPorviscoAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    const auto source = makeBenchSignal (options.numChannels, blockSize * 64, sampleRate);
    const auto numBlocks = (int) std::ceil (options.seconds * sampleRate / blockSize);
    renderSignal (processor, source, numBlocks, options.ramping);

    std::cout << "channel-samples: " << (long long) numBlocks * blockSize * options.numChannels << std::endl;
    return 0;
}
