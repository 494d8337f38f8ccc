# Fails when an object of the engine calls the C library's pow or powf. The chain works out its
# powers with LaneMath::pow, a port of glibc's powf, so that its output is the same on every
# platform; a call to the platform's own would bring its rounding back into the output.
#
#   cmake -DNM=<nm> -DOBJECTS=<object;...> -P PowImportCheck.cmake

set(callers "")

foreach(object IN LISTS OBJECTS)
    execute_process(COMMAND ${NM} --undefined-only ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)

    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} failed on ${object}")
    endif()

    string(REPLACE "\n" ";" lines "${symbols}")

    foreach(line IN LISTS lines)
        # Mach-O names C functions with a leading underscore.
        if(line MATCHES "^ *U _?powf?$")
            list(APPEND callers "${object}")
        endif()
    endforeach()
endforeach()

list(LENGTH OBJECTS numObjects)

if(numObjects EQUAL 0)
    message(FATAL_ERROR "no engine objects given")
endif()

if(callers)
    list(JOIN callers "\n  " names)
    message(FATAL_ERROR "engine objects that call the C library's pow or powf:\n  ${names}")
endif()

message(STATUS "${numObjects} engine objects call no pow or powf of the C library")
