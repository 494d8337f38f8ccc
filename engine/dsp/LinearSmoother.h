#pragma once

#include <algorithm>

/** A value that ramps linearly to its target over a fixed number of steps: exactly what
    juce::SmoothedValue<float, Linear> computes, step for step, but able to give a run of steps
    at once without testing its countdown at every one.
*/
class LinearSmoother
{
public:
    /** The ramp length in steps; sets the value to the target at once. */
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (float newValue) noexcept
    {
        target = currentValue = newValue;
        countdown = 0;
    }

    /** Starts a ramp to a new target over the ramp length (at once when that is 0). */
    void setTargetValue (float newValue) noexcept
    {
        if (newValue == target)
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (newValue);
            return;
        }

        target = newValue;
        countdown = stepsToTarget;
        step = (target - currentValue) / (float) countdown;
    }

    bool isSmoothing() const noexcept { return countdown > 0; }
    float getCurrentValue() const noexcept { return currentValue; }
    float getTargetValue() const noexcept { return target; }

    /** The value of the next step. */
    float getNextValue() noexcept
    {
        float value;
        next (&value, 1);
        return value;
    }

    /** The values of the next numSteps steps. */
    void next (float* values, int numSteps) noexcept
    {
        if (countdown <= 0)
        {
            std::fill (values, values + numSteps, target);
            return;
        }

        // The steps on the ramp, then the one that lands on the target and those after it. Unrolled
        // by the compiler's loop unroller the ramp stays an add and a store per step; unrolled in
        // the source, its stores were gathered into registers of lanes at more cost than they save.
        const auto onRamp = std::min (numSteps, countdown - 1);
        const auto increment = step;
        auto value = currentValue;

#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
        for (int i = 0; i < onRamp; ++i)
            values[i] = value += increment;

        currentValue = value;
        countdown -= onRamp;

        if (onRamp < numSteps)
        {
            setCurrentAndTargetValue (target);
            std::fill (values + onRamp, values + numSteps, target);
        }
    }

private:
    float currentValue = 0.0f, target = 0.0f, step = 0.0f;
    int countdown = 0, stepsToTarget = 0;
};
