#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_IParameter.h"

// How a parameter's value travels in the parameter chunk. Its type is the first one the
// parameter reads its value as, in the order float, int32, boolean, double, text: a float or a
// double goes as a double record, an int32 or a boolean (1 or 0) as an int32 record, a text as
// a text record. A parameter with no typed value has no record.

/** Adds the parameter's record, named after its identifier. */
void AAX_AddParameterRecord (AAX_CChunkDataParser& parser, const AAX_IParameter& parameter);

/** Sets the parameter from its record when the parser holds one of its type; else it keeps its
    value. */
void AAX_RestoreParameterFromRecord (AAX_CChunkDataParser& parser, AAX_IParameter& parameter);

/** Whether the parser holds the parameter's value: floats and doubles compared as floats, a NaN
    never equal, a boolean equal to any non-zero number; a parameter with no typed value always
    matches. */
bool AAX_ParameterMatchesRecord (AAX_CChunkDataParser& parser, const AAX_IParameter& parameter);
