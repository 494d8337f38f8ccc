#pragma once

#include "ModuleDescription.h"

#include <ostream>

/** Writes a module's description as text, one fact a line: names for the properties, stem
    formats and categories the host knows, four-character codes as such. */
void printDescription (std::ostream& out, const ModuleDescription& description);
