# Runs "AaxHost <command> ${MODULE}" and fails unless it exits with 0, prints each of the given
# LINES whole and matches PATTERN exactly TIMES times.
function(check_aax_host_output command)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PATTERN;TIMES" "LINES")
    execute_process(COMMAND ${AAX_HOST} ${command} ${MODULE} OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE result)

    if(NOT result EQUAL 0)
        message(FATAL_ERROR "AaxHost ${command} exited with ${result}:\n${printed}${errors}")
    endif()

    foreach(line IN LISTS arg_LINES)
        string(FIND "${printed}" "${line}\n" position)

        if(position EQUAL -1)
            message(FATAL_ERROR "AaxHost ${command} did not print \"${line}\":\n${printed}")
        endif()
    endforeach()

    string(REGEX MATCHALL "${arg_PATTERN}" matches "${printed}")
    list(LENGTH matches count)

    if(NOT count EQUAL arg_TIMES)
        message(FATAL_ERROR "AaxHost ${command} printed ${count} times, not ${arg_TIMES}, what matches \"${arg_PATTERN}\":\n${printed}")
    endif()
endfunction()
