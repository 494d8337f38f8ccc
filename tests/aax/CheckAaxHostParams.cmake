# Runs "AaxHost params" on the built module and fails unless it exits cleanly and lists the
# plug-in's fifteen parameters and JUCE's master bypass, with names, ranges and steps.
include(${CMAKE_CURRENT_LIST_DIR}/AaxHostOutput.cmake)

check_aax_host_output(params LINES
    "parameters: 16"
    "  0 bypassOn \"Bypass\": 2 steps, discrete, automatable, Off to On, default Off"
    "  1 inputGain \"Input\": 2048 steps, continuous, automatable, -30.00 to 30.00, default 0.00"
    "  3 ts9DriveKnob \"Drive\": 2048 steps, continuous, automatable, 0.00 to 10.00, default 5.00"
    "  7 limiterButton \"Limiter Mode\": 3 steps, discrete, automatable, Off to Aggro, default Off"
    "  14 globalMix \"Global Mix\": 2048 steps, continuous, automatable, 0.00 to 100.00, default 100.00"
    "  15 MasterBypassID \"Master Bypass\": 2 steps, discrete, automatable, Off to On, default Off"
    PATTERN "\n  [0-9]+ [A-Za-z0-9]+ \"[^\"]+\": [0-9]+ steps, "
    TIMES 16)
