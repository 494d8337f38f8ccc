// The libFuzzer entry of every fuzz target; PORVISCO_FUZZER_NAME picks what the bytes are fed to.

#include "FuzzTargets.h"
#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const auto target = FuzzTargets::forFuzzer (PORVISCO_FUZZER_NAME);
    target (fuzzedProcessor(), data, size);
    return 0;
}
