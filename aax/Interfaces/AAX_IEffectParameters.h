#pragma once

#include "AAX_IACFEffectParameters.h"

/** The library's name for the newest effect-parameters interface: what the plug-in's data
    model implements (through AAX_CEffectParameters) and what its create function returns. */
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4
{
};
