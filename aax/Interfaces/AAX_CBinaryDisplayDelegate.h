#pragma once

// JUCE's AAX client includes this header but shows every parameter with the number display,
// so the library offers no binary display: only the display interface is brought in.
#include "AAX_IDisplayDelegate.h"
