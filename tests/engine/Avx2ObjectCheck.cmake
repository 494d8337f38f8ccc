# Fails when an object built for AVX2 defines a function that is not an AVX2 build of our own code.
# Such a function would be a copy of an inline function that other objects define too, and the
# linker may keep the AVX2 copy for all of them: code that must run on any processor would then
# run AVX2 instructions.
#
#   cmake -DNM=<nm> -DOBJECTS=<object;...> -P Avx2ObjectCheck.cmake

set(shared "")

foreach(object IN LISTS OBJECTS)
    execute_process(COMMAND ${NM} --demangle --defined-only ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)

    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} failed on ${object}")
    endif()

    string(REPLACE "\n" ";" lines "${symbols}")

    foreach(line IN LISTS lines)
        # T: a function of this object; W: one it may share with others.
        if(line MATCHES "^[0-9a-f]+ [TW] (.*)$")
            set(name "${CMAKE_MATCH_1}")

            if(NOT name MATCHES "Avx2|avx2")
                list(APPEND shared "${name}")
            endif()
        endif()
    endforeach()
endforeach()

list(LENGTH OBJECTS numObjects)

if(numObjects EQUAL 0)
    message(FATAL_ERROR "no AVX2 objects given")
endif()

if(shared)
    list(JOIN shared "\n  " names)
    message(FATAL_ERROR "functions in AVX2 objects that other code may share:\n  ${names}")
endif()

message(STATUS "${numObjects} AVX2 objects define only AVX2 builds of their own code")
