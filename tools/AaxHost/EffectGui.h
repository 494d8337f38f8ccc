#pragma once

#include "AAX_IACFEffectGUI.h"
#include "ModuleDescription.h"

class EffectInstance;

/** The GUI object of one effect instance as a host runs it: made through the effect's GUI
    create function, initialised with the instance's host side (whose unknown hands out the
    instance's effect), and given back (uninitialised and released) when deleted. Throws
    std::runtime_error when the object cannot be made; check `initialized` for what Initialize()
    answered. */
class EffectGui
{
public:
    EffectGui (EffectInstance& instance, const ModuleDescription::Effect& effect);
    ~EffectGui();

    /** The GUI object, through the host interface the host holds. */
    AAX_IACFEffectGUI_V2& gui() { return *object; }

    AAX_Result initialized;

    EffectGui (const EffectGui&) = delete;
    EffectGui& operator= (const EffectGui&) = delete;

private:
    AAX_IACFEffectGUI_V2* object;
};
