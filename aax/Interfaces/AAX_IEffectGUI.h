#pragma once

#include "AAX_IACFEffectGUI.h"

/** The library's name for the newest GUI interface: what the plug-in's GUI object implements
    (through AAX_CEffectGUI) and what its create function returns. */
class AAX_IEffectGUI : public AAX_IACFEffectGUI_V2
{
};
