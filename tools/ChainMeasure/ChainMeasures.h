#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cmath>
#include <complex>
#include <functional>

/** How the chain's response and its low-frequency noise are measured through whatever runs it (the
    built plug-in, or the processor): a sine in, and in the output the amplitude of its frequency
    or the power between 20 and 200 Hz. In double precision, so that the figures are the chain's,
    not the measure's.
*/
namespace ChainMeasures
{
/** Processes a block in place. */
using Process = std::function<void (juce::AudioBuffer<float>&)>;

constexpr int blockSize = 512;

/** A sine's samples one after another, from a rotating phasor kept on the unit circle. */
class Sine
{
public:
    Sine (double rate, double frequency, double amplitudeToUse)
        : step (std::polar (1.0, juce::MathConstants<double>::twoPi * frequency / rate)), amplitude (amplitudeToUse)
    {
    }

    float next() noexcept
    {
        const auto value = (float) (amplitude * phasor.imag());
        phasor *= step;

        if (++count % 4096 == 0)
            phasor /= std::abs (phasor);

        return value;
    }

private:
    std::complex<double> phasor { 1.0, 0.0 };
    const std::complex<double> step;
    const double amplitude;
    int count = 0;
};

/** Runs a sine through process for a number of samples, the same in every channel, a block at a
    time; hands every output sample of the first channel to take, with its index. */
template<typename Take>
void runSine (double rate, double frequency, double amplitude, juce::int64 numSamples, int numChannels, const Process& process, Take&& take)
{
    Sine sine (rate, frequency, amplitude);
    juce::AudioBuffer<float> block (numChannels, blockSize);

    for (juce::int64 start = 0; start < numSamples; start += blockSize)
    {
        const auto length = (int) std::min ((juce::int64) blockSize, numSamples - start);
        block.setSize (numChannels, length, false, false, true);

        for (int i = 0; i < length; ++i)
        {
            const auto x = sine.next();

            for (int ch = 0; ch < numChannels; ++ch)
                block.setSample (ch, i, x);
        }

        process (block);

        for (int i = 0; i < length; ++i)
            take (start + i, block.getSample (0, i));
    }
}

/** The amplitude of a frequency in a stretch of samples of a known length: its Fourier component
    under a four-term Blackman-Harris window, whose side lobes lie 92 dB down, so that what lies
    more than a few of its main lobe's widths away (four bins) leaks in no further. */
class ToneMeter
{
public:
    ToneMeter (double rate, double frequency, juce::int64 lengthToUse)
        : length (lengthToUse),
          toneStep (std::polar (1.0, -juce::MathConstants<double>::twoPi * frequency / rate)),
          windowStep (std::polar (1.0, juce::MathConstants<double>::twoPi / (double) lengthToUse))
    {
    }

    void add (float sample) noexcept
    {
        jassert (count < length);
        const auto c1 = windowPhasor.real(), c2 = (windowPhasor * windowPhasor).real(), c3 = (windowPhasor * windowPhasor * windowPhasor).real();
        const auto weight = 0.35875 - 0.48829 * c1 + 0.14128 * c2 - 0.01168 * c3;

        sum += weight * (double) sample * tonePhasor;
        weights += weight;
        tonePhasor *= toneStep;
        windowPhasor *= windowStep;
        ++count;
    }

    double amplitude() const noexcept { return 2.0 * std::abs (sum) / weights; }

private:
    const juce::int64 length;
    const std::complex<double> toneStep, windowStep;
    std::complex<double> tonePhasor { 1.0, 0.0 }, windowPhasor { 1.0, 0.0 }, sum;
    double weights = 0.0;
    juce::int64 count = 0;
};

/** The chain's gain at a frequency, for a tone at -60 dBFS: its output's amplitude at the frequency
    over the input's, once the filters' own start has died away (four periods and 0.1 s: the
    slowest, the 10 Hz and 12 Hz high-passes, fall by e^13 in 0.3 s), over ten periods and at
    least 50 ms. */
inline double toneGain (double rate, double frequency, int numChannels, const Process& process)
{
    constexpr double amplitude = 0.001;
    const auto settle = (juce::int64) (rate * (0.1 + 4.0 / frequency));
    const auto window = (juce::int64) (rate * std::max (0.05, 10.0 / frequency));
    ToneMeter meter (rate, frequency, window);

    runSine (rate, frequency, amplitude, settle + window, numChannels, process, [&] (juce::int64 index, float sample) {
        if (index >= settle)
            meter.add (sample);
    });

    return meter.amplitude() / amplitude;
}

//==============================================================================
/** The power of samples between 20 and 200 Hz, in double precision: through a fourth-order
    Butterworth high-pass at 20 Hz and two eighth-order Butterworth low-passes at 200 Hz, which
    take a 1 kHz tone 224 dB down. Feed it every sample; it sums the squares of those counted. */
class BandPower
{
public:
    explicit BandPower (double rate)
    {
        // Butterworth sections of order n: Q = 1 / (2 cos (pi (2k - 1) / (2n))).
        const auto q = [] (int order, int k) { return 1.0 / (2.0 * std::cos (juce::MathConstants<double>::pi * (2 * k - 1) / (2.0 * order))); };

        for (int k = 1; k <= 2; ++k)
            sections[(size_t) k - 1] = Section::highPass (rate, 20.0, q (4, k));

        for (int k = 1; k <= 4; ++k)
            sections[(size_t) k + 1] = sections[(size_t) k + 5] = Section::lowPass (rate, 200.0, q (8, k));
    }

    void add (float sample, bool counted) noexcept
    {
        auto x = (double) sample;

        for (auto& section : sections)
            x = section.process (x);

        if (counted)
        {
            sumOfSquares += x * x;
            ++count;
        }
    }

    /** The mean power of the samples counted against a full-scale sine's (0.5), in dB. */
    double decibels() const noexcept { return 10.0 * std::log10 (sumOfSquares / (double) count / 0.5); }

private:
    /** A biquad by the bilinear transform, warped to keep its corner. */
    struct Section
    {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, s1 = 0, s2 = 0;

        static Section highPass (double rate, double frequency, double q) { return make (rate, frequency, q, true); }
        static Section lowPass (double rate, double frequency, double q) { return make (rate, frequency, q, false); }

        static Section make (double rate, double frequency, double q, bool high)
        {
            const auto k = std::tan (juce::MathConstants<double>::pi * frequency / rate);
            const auto norm = 1.0 / (1.0 + k / q + k * k);
            const auto b0 = (high ? 1.0 : k * k) * norm;
            return { b0, (high ? -2.0 : 2.0) * b0, b0, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm };
        }

        double process (double x) noexcept
        {
            const auto y = b0 * x + s1;
            s1 = b1 * x - a1 * y + s2;
            s2 = b2 * x - a2 * y;
            return y;
        }
    };

    std::array<Section, 10> sections;
    double sumOfSquares = 0.0;
    juce::int64 count = 0;
};

/** The low rumble under a full-scale 1 kHz sine: the output's power between 20 and 200 Hz against
    a full-scale sine's, in dB, over half a second after half a second (in which the compressor
    settles and the start dies away). */
inline double rumbleDb (double rate, int numChannels, const Process& process)
{
    const auto settle = (juce::int64) (rate * 0.5), window = (juce::int64) (rate * 0.5);
    BandPower band (rate);

    runSine (rate, 1000.0, 1.0, settle + window, numChannels, process, [&] (juce::int64 index, float sample) { band.add (sample, index >= settle); });

    return band.decibels();
}
} // namespace ChainMeasures
