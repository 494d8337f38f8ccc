#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <limits>
#include <ostream>
#include <vector>

/** What the tests that run the chain at every rate it accepts (8 kHz to 10 MHz) share: the rates,
    the settings, and a full-scale sine run through a processor block by block, however long, in
    constant memory. */
namespace SampleRateTable
{
/** The common rates, those at which a render through the bundle once blew up (400 k, 550 k,
    750 k, 768 k, 1 M and 5 M without bound, 218.7 k and 218.8 k slowly) and the ones around
    them that did not. */
inline const std::vector<double> reportedRates { 8000.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 218700.0,
                                                 218800.0, 220000.0, 300100.0, 352800.0, 384000.0, 399900.0, 400000.0,
                                                 450000.0, 500000.0, 550000.0, 600000.0, 650000.0, 700000.0, 705600.0,
                                                 750000.0, 768000.0, 800000.0, 900000.0, 1.0e6, 2.0e6, 5.0e6, 10.0e6 };

/** Where a single-precision pole can come near the circle: a logarithmic sweep of as many rates
    from 200 kHz up to (not including) 10 MHz, every second one off the whole hertz. */
inline std::vector<double> denseSweep (int steps)
{
    std::vector<double> rates;

    for (int i = 0; i < steps; ++i)
        rates.push_back (std::round (200000.0 * std::pow (50.0, i / (double) steps)) + (i % 2 == 0 ? 0.0 : 0.37));

    return rates;
}

/** How long each reported rate runs: three seconds, fifteen times the longest time constant in the
    chain (the compressor's 200 ms release), 150 times the 12 Hz high-pass's (19 ms), and long
    enough for a pole 1e-4 outside the circle, as the blown-up renders had, to grow by e^65 even at
    218.7 kHz; but at most ten million samples (two seconds at 5 MHz, one at 10 MHz), which such a
    pole turns into e^1000, so that the highest rates do not take most of the run. */
constexpr double reportedSeconds = 3.0;
constexpr double mostReportedSamples = 10.0e6;

/** How long each rate of the dense sweep runs: half a second, 25 times the 12 Hz high-pass's time
    constant, in which such a pole grows by at least e^10 (every pole of every rate is checked
    exactly where the filters are made). It keeps the sweep's 40 rates, up to 10 MHz, to seconds. */
constexpr double sweepSeconds = 0.5;

/** A rate and how long to run it. */
struct Case
{
    double rate, seconds;
};

/** How a failing case names itself. */
inline void PrintTo (const Case& c, std::ostream* os)
{
    *os << c.rate << " Hz for " << c.seconds << " s";
}

/** The reported rates, each for its time. */
inline std::vector<Case> reportedCases()
{
    std::vector<Case> reported;

    for (const auto rate : reportedRates)
        reported.push_back ({ rate, std::min (reportedSeconds, mostReportedSamples / rate) });

    return reported;
}

/** The reported rates, then the dense sweep. */
inline std::vector<Case> cases()
{
    auto all = reportedCases();

    for (const auto rate : denseSweep (40))
        all.push_back ({ rate, sweepSeconds });

    return all;
}

/** A test name for a rate: its hertz, with any fraction after an underscore. */
inline std::string nameOf (double rate)
{
    const auto hertz = (juce::int64) rate;
    const auto hundredths = (int) std::round ((rate - (double) hertz) * 100.0);
    return "Hz" + std::to_string (hertz) + (hundredths == 0 ? "" : "_" + std::to_string (hundredths));
}

/** Parameter settings by ID and plain value, over the plug-in's default state. */
struct Setting
{
    const char* name;
    std::vector<std::pair<const char*, float>> values;
};

/** The default state, the loudest the chain gets (every gain and boost at its top, the limiter
    off), and the movable filters and the Tone at either end of their ranges, before and after the pedal. */
inline const std::vector<Setting> settings {
    { "default state", {} },
    { "loudest",
      { { "inputGain", 30.0f }, { "ts9DriveKnob", 10.0f }, { "ts9BiteKnob", 10.0f }, { "ts9ToneKnob", 10.0f }, { "ts9LevelKnob", 24.0f }, { "outputGain", 30.0f } } },
    { "filters and Tone at the bottom, before the pedal", { { "hpfHz", 10.0f }, { "lpfHz", 10.0f }, { "filterButton", 0.0f }, { "ts9ToneKnob", 0.0f } } },
    { "filters and Tone at the top, after the pedal", { { "hpfHz", 20000.0f }, { "lpfHz", 20000.0f }, { "filterButton", 1.0f }, { "ts9ToneKnob", 10.0f } } },
};

constexpr int blockSize = 512;

/** Runs seconds of a full-scale stereo 1 kHz sine at the rate through process, a block at a time;
    gives the largest output magnitude, or infinity as soon as a sample is not finite. */
inline float largestOutput (double rate, double length, const std::function<void (juce::AudioBuffer<float>&)>& process)
{
    juce::AudioBuffer<float> block (2, blockSize);
    const auto total = (juce::int64) (length * rate);

    // sin (n w) by its two-term recurrence: cheap at ten million samples a second, and exact
    // enough in double for far longer than that.
    const auto w = juce::MathConstants<double>::twoPi * 1000.0 / rate;
    const auto twoCos = 2.0 * std::cos (w);
    auto previous = -std::sin (w), current = 0.0;
    auto largest = 0.0f;

    for (juce::int64 start = 0; start < total; start += blockSize)
    {
        const auto numSamples = (int) std::min ((juce::int64) blockSize, total - start);
        block.setSize (2, numSamples, false, false, true);

        for (int i = 0; i < numSamples; ++i)
        {
            block.setSample (0, i, (float) current);
            block.setSample (1, i, (float) current);
            previous = std::exchange (current, twoCos * current - previous);
        }

        process (block);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
            {
                const auto magnitude = std::abs (block.getSample (channel, i));

                if (! std::isfinite (magnitude))
                    return std::numeric_limits<float>::infinity();

                largest = std::max (largest, magnitude);
            }
    }

    return largest;
}

/** Runs a setting at a rate for a time through a fresh processor or plug-in: its largest output. */
using Run = std::function<float (const Setting&, double rate, double seconds)>;

/** Every setting at the case's rate gives a finite output no larger than four times what it gives
    at 48 kHz, and never more than four times full scale where that is less (at any rate the
    filters' responses differ a little). */
inline void expectFiniteAndBoundedAtEverySetting (const Case& c, const Run& largestOutputOf)
{
    for (const auto& setting : settings)
    {
        SCOPED_TRACE (setting.name);
        const auto at48k = largestOutputOf (setting, 48000.0, 0.5);
        ASSERT_TRUE (std::isfinite (at48k));
        EXPECT_LE (largestOutputOf (setting, c.rate, c.seconds), 4.0f * std::max (1.0f, at48k));
    }
}
} // namespace SampleRateTable
