// Compiles JUCE's AAX client on Linux. JUCE builds it only on Windows or from its Mac .mm file,
// which sets this switch; the client's Mac and Windows parts stay behind their own platform tests.
#define JUCE_INCLUDED_AAX_IN_MM 1

#include <juce_audio_plugin_client/juce_audio_plugin_client_AAX.cpp>

// The client defines this only when its body was compiled: an empty translation unit proves nothing.
#ifndef JUCE_AAX_HAS_TRANSPORT_NOTIFICATION
#error "JUCE's AAX client was left out: check JucePlugin_Build_AAX and the copied client module"
#endif

// The library's revision leaves the host's transport-state notification out (aax/DECISIONS.md).
static_assert (JUCE_AAX_HAS_TRANSPORT_NOTIFICATION == 0);
