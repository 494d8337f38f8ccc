// Measures the chain through the built VST3 bundle at high sample rates, against its response at
// 48 and 192 kHz:
//
//   ChainResponse response <bundle.vst3> <presets folder> [rate...]
//       the gain of -60 dBFS tones from 20 Hz to 10 kHz, in the default state and with each factory
//       preset: at each rate, the largest difference from the 48 kHz gain (20 Hz to 1 kHz) and from
//       the 192 kHz gain (1 to 10 kHz), in dB;
//   ChainResponse rumble <bundle.vst3> [rate...]
//       the output's power between 20 and 200 Hz under a full-scale 1 kHz sine (default state),
//       against a full-scale sine's, in dB.
//
// Without rates: 352.8, 384, 705.6 and 768 kHz and 1, 2, 5 and 10 MHz (and, for the rumble, the
// common rates too).

#include "ChainMeasures.h"
#include "PluginTestHost.h"

#include <iomanip>
#include <iostream>

namespace
{
const std::vector<double> highRates { 352800.0, 384000.0, 705600.0, 768000.0, 1.0e6, 2.0e6, 5.0e6, 10.0e6 };
const std::vector<double> lowTones { 20.0, 50.0, 79.0, 200.0, 388.0, 1000.0 };
const std::vector<double> highTones { 1000.0, 2500.0, 5000.0, 10000.0 };

int fail (const juce::String& message)
{
    std::cerr << message << "\n";
    return 1;
}

std::vector<double> ratesIn (const juce::StringArray& arguments, int first, const std::vector<double>& otherwise)
{
    std::vector<double> rates;

    for (int i = first; i < arguments.size(); ++i)
        rates.push_back (arguments[i].getDoubleValue());

    return rates.empty() ? otherwise : rates;
}

/** A fresh instance on a bus of the width, with a preset's values when one is given. */
std::unique_ptr<PluginTestHost> load (const juce::File& bundle, int numChannels, const juce::File& preset = {})
{
    auto host = std::make_unique<PluginTestHost> (bundle);

    if (! host->isLoaded() || ! host->setChannels (numChannels) || (preset != juce::File() && ! host->applyPresetFile (preset)))
        return nullptr;

    return host;
}

/** The gains of the tones at a rate, each from a chain prepared anew. */
std::vector<double> gainsAt (PluginTestHost& host, double rate, const std::vector<double>& tones)
{
    std::vector<double> gains;

    for (const auto tone : tones)
    {
        host.getInstance().releaseResources();
        host.prepare (rate, ChainMeasures::blockSize);
        gains.push_back (ChainMeasures::toneGain (rate, tone, 1, [&] (juce::AudioBuffer<float>& block) { host.render (block, { ChainMeasures::blockSize }); }));
    }

    return gains;
}

/** The largest difference between two sets of gains, in dB. */
double largestDifferenceDb (const std::vector<double>& gains, const std::vector<double>& reference)
{
    auto largest = 0.0;

    for (size_t i = 0; i < gains.size(); ++i)
        largest = std::max (largest, std::abs (20.0 * std::log10 (gains[i] / reference[i])));

    return largest;
}

int response (const juce::File& bundle, const juce::File& presets, const std::vector<double>& rates)
{
    std::vector<std::pair<juce::String, juce::File>> states { { "default state", {} } };

    for (const auto& preset : presets.findChildFiles (juce::File::findFiles, false, "*.kam"))
        states.push_back ({ preset.getFileNameWithoutExtension(), preset });

    std::sort (states.begin() + 1, states.end());
    std::vector<double> worst (rates.size(), 0.0);

    std::cout << std::fixed << std::setprecision (3) << "largest difference in dB, 20 Hz..1 kHz against 48 kHz / 1..10 kHz against 192 kHz\n";

    for (const auto& [name, preset] : states)
    {
        const auto host = load (bundle, 1, preset);

        if (host == nullptr)
            return fail ("cannot load " + bundle.getFullPathName() + " with " + name);

        const auto low48k = gainsAt (*host, 48000.0, lowTones), high192k = gainsAt (*host, 192000.0, highTones);
        std::cout << std::setw (22) << name.toStdString() << ":";

        for (size_t r = 0; r < rates.size(); ++r)
        {
            const auto low = largestDifferenceDb (gainsAt (*host, rates[r], lowTones), low48k);
            const auto high = largestDifferenceDb (gainsAt (*host, rates[r], highTones), high192k);
            worst[r] = std::max ({ worst[r], low, high });
            std::cout << "  " << rates[r] / 1000.0 << "k " << low << "/" << high << std::flush;
        }

        std::cout << "\n";
    }

    std::cout << std::setw (23) << "worst:";

    for (size_t r = 0; r < rates.size(); ++r)
        std::cout << "  " << rates[r] / 1000.0 << "k " << worst[r];

    std::cout << "\n";
    return 0;
}

int rumble (const juce::File& bundle, const std::vector<double>& rates)
{
    std::cout << std::fixed << std::setprecision (1) << "power between 20 and 200 Hz under a full-scale 1 kHz sine, dB against full scale\n";

    for (const auto rate : rates)
    {
        const auto host = load (bundle, 2);

        if (host == nullptr)
            return fail ("cannot load " + bundle.getFullPathName());

        host->prepare (rate, ChainMeasures::blockSize);
        const auto db = ChainMeasures::rumbleDb (rate, 2, [&] (juce::AudioBuffer<float>& block) { host->render (block, { ChainMeasures::blockSize }); });
        std::cout << std::setw (10) << rate / 1000.0 << " kHz: " << db << " dB" << std::endl;
    }

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const juce::StringArray arguments (argv + 1, argc - 1);
    const auto& command = arguments[0];

    if (command == "response" && arguments.size() >= 3)
        return response (juce::File::getCurrentWorkingDirectory().getChildFile (arguments[1]),
                         juce::File::getCurrentWorkingDirectory().getChildFile (arguments[2]),
                         ratesIn (arguments, 3, highRates));

    if (command == "rumble" && arguments.size() >= 2)
    {
        auto everyRate = std::vector<double> { 44100.0, 48000.0, 96000.0, 192000.0 };
        everyRate.insert (everyRate.end(), highRates.begin(), highRates.end());
        return rumble (juce::File::getCurrentWorkingDirectory().getChildFile (arguments[1]), ratesIn (arguments, 2, everyRate));
    }

    return fail ("usage:\n  ChainResponse response <bundle.vst3> <presets folder> [rate...]\n  ChainResponse rumble <bundle.vst3> [rate...]");
}
