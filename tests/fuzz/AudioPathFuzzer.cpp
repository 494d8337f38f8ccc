// The libFuzzer entry of the audio path's fuzzer: a broken promise aborts, so libFuzzer keeps
// the input as a crash file, which reproduces alone (every input has a processor of its own).

#include "AudioPathFuzzTarget.h"
#include "FuzzedProcessor.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    startFuzzingProcess();

    if (const auto failure = AudioPathFuzzTarget::run (data, size); failure.isNotEmpty())
    {
        std::fprintf (stderr, "AudioPathFuzzer: %s\n", failure.toRawUTF8());
        std::abort();
    }

    return 0;
}
