// Bytes as a compare slot's state block (from a host chunk or the state clipboard): applying
// and storing it must never crash, leak or hang.

#include "FuzzedProcessor.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& processor = fuzzedProcessor();
    const juce::MemoryBlock block (data, size);

    processor.applyStateBlock (block);
    processor.storeSlotBlock (1, block);
    return 0;
}
