# Reads a Windows module's import and export tables with objdump and fails unless it imports only
# DLLs that Windows itself provides (those in the system folder of the Wine prefix, msvcrt.dll
# among them: no MinGW runtime, no image library) and exports exactly the given names.
#   cmake -DOBJDUMP=... -DMODULE=... "-DEXPORTS=a;b;c" -P CheckWindowsModule.cmake
if(DEFINED ENV{WINEPREFIX})
    set(systemFolder $ENV{WINEPREFIX}/drive_c/windows/system32)
else()
    set(systemFolder $ENV{HOME}/.wine/drive_c/windows/system32)
endif()

if(NOT IS_DIRECTORY ${systemFolder})
    message(FATAL_ERROR "no Wine prefix in ${systemFolder}")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE tables RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${MODULE}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${tables}")
list(TRANSFORM imports REPLACE "DLL Name: " "")

foreach(import IN LISTS imports)
    string(TOLOWER ${import} fileName)

    if(NOT EXISTS ${systemFolder}/${fileName})
        message(FATAL_ERROR "${MODULE} imports ${import}, which Windows does not provide")
    endif()
endforeach()

# The name table's lines: a tab, an index in brackets, a name.
string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_]*\n" exports "${tables}")
list(TRANSFORM exports REPLACE "^\t\\[ *[0-9]+\\] " "")
list(TRANSFORM exports STRIP)
list(SORT exports)
list(SORT EXPORTS)

if(NOT exports STREQUAL EXPORTS)
    message(FATAL_ERROR "${MODULE} exports ${exports}, not ${EXPORTS}")
endif()
