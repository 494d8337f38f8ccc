// Measures how far each of the pedal's fixed filters, as the chain prepares and runs it, lies from
// its exact bilinear design (FilterResponse), from 10 Hz to 20 kHz:
//
//   FilterResponse [first rate] [last rate] [steps]
//       a logarithmic sweep of rates (by default 200 kHz to 10 MHz in 20000 steps, every second
//       one off the whole hertz), then every whole hertz near where single-precision designs went
//       wrong (218.3 to 218.5 kHz, 436.9 to 437.1 kHz, around 1.4, 2, 5.6, 5.665, 7.7 MHz and up to
//       10 MHz): the largest difference of each filter in dB and the rate where it lies.

#include "FilterResponse.h"

#include <iomanip>
#include <iostream>

namespace
{
std::vector<double> ratesToMeasure (double first, double last, int steps)
{
    std::vector<double> rates;

    for (int i = 0; i <= steps; ++i)
        rates.push_back (std::round (first * std::pow (last / first, i / (double) steps)) + (i % 2 == 0 ? 0.0 : 0.37));

    for (const auto centre : { 218400.0, 437000.0, 1.4e6, 2.0e6, 5.6e6, 5.665e6, 7.7e6, 9.9999e6 })
        for (auto rate = std::max (centre - 100.0, first); rate <= std::min (centre + 100.0, last); rate += 1.0)
            rates.push_back (rate);

    return rates;
}
} // namespace

int main (int argc, char** argv)
{
    const auto first = argc > 1 ? std::atof (argv[1]) : 200000.0;
    const auto last = argc > 2 ? std::atof (argv[2]) : 10.0e6;
    const auto steps = argc > 3 ? std::atoi (argv[3]) : 20000;

    std::array<double, PedalFilterBank::numPairs> largest {}, where {};
    PedalFilterBank bank;
    const auto rates = ratesToMeasure (first, last, steps);

    for (const auto rate : rates)
    {
        bank.prepare (rate);

        for (size_t pair = 0; pair < largest.size(); ++pair)
        {
            const auto deviation = FilterResponse::largestDeviationDb (bank, (PedalFilterBank::Pair) pair, rate);

            if (deviation > largest[pair])
            {
                largest[pair] = deviation;
                where[pair] = rate;
            }
        }
    }

    std::cout << rates.size() << " rates from " << first << " Hz to " << last << " Hz; largest difference from the exact design, 10 Hz to 20 kHz:\n";

    for (size_t pair = 0; pair < largest.size(); ++pair)
        std::cout << "  pair " << std::setw (2) << pair << ": " << std::scientific << std::setprecision (2) << largest[pair] << " dB at " << std::fixed << std::setprecision (2) << where[pair] << " Hz\n";

    return 0;
}
