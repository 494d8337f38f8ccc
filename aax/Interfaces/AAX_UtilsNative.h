#pragma once

// Native-build helpers that JUCE's client includes: the basic types and the enumerations.
#include "AAX.h"
#include "AAX_Enums.h"
