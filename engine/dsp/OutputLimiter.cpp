#include "OutputLimiter.h"

const float OutputLimiter::ceiling = std::pow (10.0f, -0.0005f);
const float OutputLimiter::clipLevel = std::pow (10.0f, -0.00015f);
