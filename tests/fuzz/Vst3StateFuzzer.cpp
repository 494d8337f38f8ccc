// The libFuzzer entry of the VST3 state's fuzzer: the bytes as the state a host restores from a
// project, handed to the VST3 bundle built here with the same sanitizers, through JUCE's VST3
// hosting and client (the client's check of its "JUCEPrivateData" trailer included) to the
// plug-in, which must then still save a state.

#include "PluginTestHost.h"
#include "TemporaryHome.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static auto* home = new TemporaryHome();
    static auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    static auto* host = new PluginTestHost (juce::File (PORVISCO_VST3_BUNDLE));
    juce::ignoreUnused (home, juceInitialiser);

    if (! host->isLoaded())
    {
        std::fprintf (stderr, "Vst3StateFuzzer: %s\n", host->getError().toRawUTF8());
        std::abort();
    }

    // Every input starts from the state the bundle had when it was loaded, so what it does
    // depends on its bytes alone.
    static const auto loadedState = host->saveState();
    host->restoreState (loadedState);

    host->restoreComponentState (juce::MemoryBlock (data, size));
    host->saveState();
    return 0;
}
