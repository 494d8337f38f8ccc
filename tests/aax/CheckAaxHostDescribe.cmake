# Runs "AaxHost describe" on the built module and fails unless it exits cleanly and prints what
# the module must describe.
include(${CMAKE_CURRENT_LIST_DIR}/AaxHostOutput.cmake)

check_aax_host_output(describe LINES
    "exports: ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup"
    "SDK version: 0x0000020901345d68"
    "start-up: 0"
    "registration: 0 (AAX_SUCCESS)"
    "manufacturer: kamVOX"
    "packages: PORVISCO, PORVISCO"
    "package version: 1.2.0 (0x00010200)"
    "effect com.kamvox.PORVISCO"
    "  category: 64 (harmonic)"
    "  create functions: 0 (data model) in the module, 1 (GUI) in the module"
    "  component 1: mono to mono"
    "  component 2: stereo to stereo"
    "        10 manufacturer id = 'KMVX'"
    "        11 product id = 'QDX2'"
    "after release: CanUnloadNow 0, every reference balanced"
    PATTERN "process procedures: 1\n      native procedure in the module"
    TIMES 2)
