# Runs "AaxHost gui" on the built module (on an X display) and fails unless it exits cleanly and
# the plug-in's window, of its own size, is in the one window the host gave it last, and in none
# once the host takes the window away.
include(${CMAKE_CURRENT_LIST_DIR}/AaxHostOutput.cmake)

check_aax_host_output(gui LINES
    "view size: 512 x 528"
    "window 1 given: window 1 holds 512 x 528, viewable; window 2 holds nothing"
    "window 2 given: window 1 holds nothing; window 2 holds 512 x 528, viewable"
    "no window given: window 1 holds nothing; window 2 holds nothing"
    "shut down: CanUnloadNow 0, every reference given back"
    PATTERN "512 x 528, viewable"
    TIMES 2)
