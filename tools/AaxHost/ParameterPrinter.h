#pragma once

#include "EffectInstance.h"

#include <ostream>
#include <vector>

/** Writes an effect's parameters as text, one a line: index, identifier, name, steps, kind,
    the texts of its lowest and highest values and of its default. */
void printParameters (std::ostream& out, const std::vector<EffectInstance::Parameter>& parameters);
