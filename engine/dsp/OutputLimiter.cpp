/*
 * Computes the limiter's ceiling (10^-0.0005, -0.01 dB) and clip level once, at start-up.
 */
#include "OutputLimiter.h"

#include "lanes/LaneMathPow.h"

const float OutputLimiter::ceiling = LaneMath::pow (10.0f, -0.0005f);
const float OutputLimiter::clipLevel = LaneMath::pow (10.0f, -0.00015f);
