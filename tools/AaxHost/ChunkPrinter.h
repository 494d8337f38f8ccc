#pragma once

#include "EffectInstance.h"

#include <ostream>
#include <string>
#include <vector>

/** Writes the chunks an effect saved, one block each: identifier, size and version, or the
    error the effect answered. For the parameter chunk also its name, its header and, for every
    parameter of the effect in index order, the record the chunk holds for it (read back with
    the library's parser, as the effect reads it) or that it holds none. */
void printChunks (std::ostream& out, const std::vector<EffectInstance::SavedChunk>& chunks, const std::vector<EffectInstance::Parameter>& parameters);
