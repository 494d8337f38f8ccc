# Runs "AaxHost state" on the built module and fails unless it exits cleanly and prints the
# parameter chunk with one record per parameter of the plug-in (its defaults) and none for JUCE's
# master bypass, JUCE's own chunk with its size, and both chunks equal to the instance's state.
include(${CMAKE_CURRENT_LIST_DIR}/AaxHostOutput.cmake)

check_aax_host_output(state LINES
    "chunks: 2"
    "chunk 'elck' \"Complete Controls State\": 340 bytes, version -1"
    "  header 01 01 01 01"
    "  d_ bypassOn 0"
    "  d_ inputGain 0.5"
    "  d_ outputGain 0.5"
    "  d_ ts9DriveKnob 0.5"
    "  d_ ts9ToneKnob 0.5"
    "  d_ ts9BiteKnob 0"
    "  d_ ts9LevelKnob 0.5"
    "  d_ limiterButton 0"
    "  d_ channelMode 0"
    "  d_ hpfHz 0"
    "  d_ lpfHz 1"
    "  d_ filterButton 0"
    "  d_ wetPolarity 0"
    "  d_ msDelayForPhase 0"
    "  d_ globalMix 1"
    "  no record for MasterBypassID"
    "compare 'elck': equal"
    "compare 'juce': equal"
    PATTERN "\nchunk 'juce': [1-9][0-9]* bytes\n"
    TIMES 1)
