# Fails when a tool's listing of the given objects (nm's symbols, objdump's disassembly) has a line
# that matches FORBIDDEN and not ALLOWED, naming each such line and what it means (PROBLEM).
#
#   cmake -DTOOL=<nm or objdump> "-DTOOL_OPTIONS=<option;...>" "-DOBJECTS=<object;...>"
#         -DFORBIDDEN=<regex> [-DALLOWED=<regex>] -DPROBLEM=<text> -P ObjectListingCheck.cmake

list(LENGTH OBJECTS numObjects)

if(numObjects EQUAL 0)
    message(FATAL_ERROR "no objects given")
endif()

set(found "")

foreach(object IN LISTS OBJECTS)
    execute_process(COMMAND ${TOOL} ${TOOL_OPTIONS} ${object} OUTPUT_VARIABLE listing RESULT_VARIABLE result)

    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TOOL} failed on ${object}")
    endif()

    string(REPLACE "\n" ";" lines "${listing}")

    foreach(line IN LISTS lines)
        if(line MATCHES "${FORBIDDEN}" AND (NOT ALLOWED OR NOT line MATCHES "${ALLOWED}"))
            list(APPEND found "${object}: ${line}")
        endif()
    endforeach()
endforeach()

if(found)
    list(JOIN found "\n  " lines)
    message(FATAL_ERROR "${PROBLEM}:\n  ${lines}")
endif()

message(STATUS "${numObjects} objects checked")
