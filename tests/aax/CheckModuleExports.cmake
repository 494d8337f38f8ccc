# Lists the module's defined dynamic symbols with nm and fails unless they are exactly the seven
# ACF entry points.
execute_process(COMMAND nm -D --defined-only --format=posix ${MODULE}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${MODULE}")
endif()

string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${symbols}")
list(TRANSFORM names STRIP)
list(SORT names)
set(expected ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin ACFShutdown ACFStartup)

if(NOT names STREQUAL expected)
    message(FATAL_ERROR "${MODULE} exports ${names}, not only ${expected}")
endif()
