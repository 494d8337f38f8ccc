#pragma once

// JUCE's AAX client includes this header but makes every parameter with the linear taper, so
// the library offers no binary taper: only the taper interface is brought in.
#include "AAX_ITaperDelegate.h"
