/*
 * Checks that BiquadDesign::make gives exactly JUCE's coefficients for arguments that
 * BiquadDesign::isInRange accepts, and a filter that passes its input for any other arguments.
 * Every row of a case table runs through a generic lambda, once in single and once in double
 * precision. The lambda builds JUCE's coefficients only for rows marked in range, so JUCE's makers
 * never see an out-of-range argument. Each shape then checks the range verdict, the filter order
 * and the coefficient array.
 */
#include "dsp/BiquadDesign.h"

#include <gtest/gtest.h>

#include <limits>

TEST (BiquadDesignTest, ArgumentsOutsideTheMakersRangeGiveAFilterThatPassesItsInput)
{
    // Outside their range JUCE's makers give coefficients that are not numbers, or poles on or
    // outside the circle; a corner of 0, a NaN or an infinite rate once kept the design looping
    // for ever. Each row in every shape and both precisions.
    using Shape = BiquadDesign::Shape;
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();

    // inRange is both the verdict isInRange must return and the choice between JUCE's coefficients
    // and the pass-through as the expected answer.
    struct Case
    {
        const char* arguments;
        double rate, frequency, q, gainFactor;
        bool inRange;
    };

    // The first three rows lie inside the range: at 48 kHz half the rate is 24000 Hz, so 23990 Hz
    // is inside and 24000 Hz is already outside. Each later row breaks one argument with 0, a
    // negative value, NaN or infinity, and keeps the others valid, so a failure points at that
    // argument.
    const Case cases[] {
        { "a 12 Hz corner at 48 kHz", 48000.0, 12.0, 0.707, 0.5, true },
        { "a corner just below half the rate", 48000.0, 23990.0, 0.7, 2.0, true },
        { "a 12 Hz corner at 10 MHz", 10.0e6, 12.0, 0.707, 2.0, true },
        { "a corner at half the rate", 48000.0, 24000.0, 0.7, 2.0, false },
        { "a corner above half the rate", 48000.0, 30000.0, 0.7, 2.0, false },
        { "a corner of 0", 48000.0, 0.0, 0.707, 2.0, false },
        { "a negative corner", 48000.0, -12.0, 0.707, 2.0, false },
        { "a corner that is not a number", 48000.0, nan, 0.707, 2.0, false },
        { "an infinite corner", 48000.0, infinity, 0.707, 2.0, false },
        { "a rate of 0", 0.0, 12.0, 0.707, 2.0, false },
        { "a negative rate", -48000.0, 12.0, 0.707, 2.0, false },
        { "a rate that is not a number", nan, 12.0, 0.707, 2.0, false },
        { "an infinite rate", infinity, 12.0, 0.707, 2.0, false },
        { "a Q of 0", 48000.0, 12.0, 0.0, 2.0, false },
        { "a negative Q", 48000.0, 12.0, -0.707, 2.0, false },
        { "a Q that is not a number", 48000.0, 12.0, nan, 2.0, false },
        { "an infinite Q", 48000.0, 12.0, infinity, 2.0, false },
        { "a gain factor of 0", 48000.0, 12.0, 0.707, 0.0, false },
        { "a negative gain factor", 48000.0, 12.0, 0.707, -2.0, false },
        { "a gain factor that is not a number", 48000.0, 12.0, 0.707, nan, false },
        { "an infinite gain factor", 48000.0, 12.0, 0.707, infinity, false },
    };

    // zero only picks the precision: 0.0f gives float and 0.0 gives double. The rate stays double,
    // while frequency, Q and gain factor are cast to Value as JUCE's makers take them.
    const auto check = [] (const Case& c, auto zero) {
        using Value = decltype (zero);
        using Coefficients = juce::dsp::IIR::Coefficients<Value>;
        const auto frequency = (Value) c.frequency, q = (Value) c.q, gainFactor = (Value) c.gainFactor;

        // Out-of-range rows hold nullptr instead of calling JUCE. That null is never dereferenced,
        // because the expected array is chosen from the pass-through for those rows.
        const std::pair<Shape, typename Coefficients::Ptr> juces[] {
            { Shape::highPass, c.inRange ? Coefficients::makeHighPass (c.rate, frequency, q) : nullptr },
            { Shape::lowPass, c.inRange ? Coefficients::makeLowPass (c.rate, frequency, q) : nullptr },
            { Shape::lowShelf, c.inRange ? Coefficients::makeLowShelf (c.rate, frequency, q, gainFactor) : nullptr },
            { Shape::highShelf, c.inRange ? Coefficients::makeHighShelf (c.rate, frequency, q, gainFactor) : nullptr },
            { Shape::peak, c.inRange ? Coefficients::makePeakFilter (c.rate, frequency, q, gainFactor) : nullptr },
        };

        for (const auto& [shape, juce] : juces)
        {
            SCOPED_TRACE (testing::Message() << "shape " << (int) shape << (sizeof (Value) == 4 ? ", single precision" : ", double precision"));
            // The extra parentheses keep the comma in the template call from splitting the macro's
            // arguments.
            EXPECT_EQ ((BiquadDesign::isInRange<Value> (c.rate, frequency, q, gainFactor)), c.inRange);

            const auto made = BiquadDesign::make<Value> (c.rate, shape, frequency, q, gainFactor);
            // ASSERT ends this shape on a wrong order before the coefficient arrays are compared.
            ASSERT_EQ (made->getFilterOrder(), 2u);
            // { 1, 0, 0, 0, 0 } puts 1 on the direct input term and 0 on the rest, so each output
            // sample equals its input sample.
            const auto expected = c.inRange ? juce->coefficients : juce::Array<Value> { 1, 0, 0, 0, 0 };
            EXPECT_EQ (made->coefficients, expected);
        }
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.arguments);
        check (c, 0.0f);
        check (c, 0.0);
    }
}
