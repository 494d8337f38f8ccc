/*
 * Checks LinearSmoother against juce::SmoothedValue with linear smoothing. Both get the same
 * resets, targets and step counts, and every value is compared bit for bit. The smoother steps
 * either one value at a time or in blocks, while the reference always steps one value at a time.
 */
#include "dsp/LinearSmoother.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cstring>

// The chain's smoother must give juce::SmoothedValue's values to the bit, run by run.
TEST (LinearSmootherTest, GivesJucesLinearValuesStepForStepAndRunForRun)
{
    // The fixed seed gives the same targets and run lengths on every execution.
    juce::Random random (11);

    // Lengths 0 and 1 cover a jump with no ramp and a ramp of a single step.
    for (const auto rampLength : { 0, 1, 2, 7, 881, 960 })
    {
        SCOPED_TRACE (rampLength);
        juce::SmoothedValue<float> reference;
        LinearSmoother smoother;
        reference.reset (rampLength);
        smoother.reset (rampLength);
        reference.setCurrentAndTargetValue (0.5f);
        smoother.setCurrentAndTargetValue (0.5f);

        for (int run = 0; run < 400; ++run)
        {
            // New targets now and then (the same one again too), mid-ramp or settled; runs of
            // every length, single steps among them.
            if (random.nextInt (3) == 0)
            {
                const auto target = random.nextBool() ? reference.getTargetValue() : random.nextFloat() * 20.0f - 10.0f;
                reference.setTargetValue (target);
                smoother.setTargetValue (target);
            }

            const auto length = random.nextInt (5) == 0 ? 1 : 1 + random.nextInt (600);
            std::vector<float> values ((size_t) length);

            // A single value goes through getNextValue and a longer run through next, so both
            // paths must leave the same state behind.
            if (length == 1)
                values[0] = smoother.getNextValue();
            else
                smoother.next (values.data(), length);

            for (int i = 0; i < length; ++i)
            {
                const auto expected = reference.getNextValue();
                // memcmp compares the representations, so even 0 against -0 counts as a mismatch.
                ASSERT_EQ (std::memcmp (&expected, &values[(size_t) i], sizeof (float)), 0) << "run " << run << ", step " << i;
            }

            // After each run both must agree on whether a ramp is still going and on the value it
            // has reached.
            ASSERT_EQ (smoother.isSmoothing(), reference.isSmoothing()) << "run " << run;
            ASSERT_EQ (smoother.getCurrentValue(), reference.getCurrentValue()) << "run " << run;
        }
    }
}
