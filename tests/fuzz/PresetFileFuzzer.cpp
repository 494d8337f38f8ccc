// Bytes as a preset file in the user folder: loading must never crash, leak or hang.

#include "FuzzedProcessor.h"
#include "PresetManager.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& presets = *fuzzedProcessor().presetManager;
    static const auto file = presets.userFolder.getChildFile ("Fuzzed.kam");

    if (file.replaceWithData (data, size))
        presets.loadPresetFile (file);

    return 0;
}
