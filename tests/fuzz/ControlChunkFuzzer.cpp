// The libFuzzer entry of the parameter chunk's fuzzer: the AAX library alone, without JUCE.

#include "ControlChunkFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    ControlChunkFuzzTarget::feed (data, size);
    return 0;
}
