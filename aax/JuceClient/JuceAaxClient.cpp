// Compiles JUCE's AAX client on Linux. JUCE builds it only on Windows or from its Mac .mm file,
// which sets this switch; the client's Mac and Windows parts stay behind their own platform tests.
#define JUCE_INCLUDED_AAX_IN_MM 1

#include <juce_audio_plugin_client/juce_audio_plugin_client_AAX.cpp>
