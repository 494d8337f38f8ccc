// Not built yet: the parser is created empty and holds no records.

#include "AAX_CChunkDataParser.h"

AAX_CChunkDataParser::AAX_CChunkDataParser()
    : mLastFoundIndex (-1), mChunkVersion (-1)
{
}

AAX_CChunkDataParser::~AAX_CChunkDataParser() = default;
