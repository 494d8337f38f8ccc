# PORVISCO_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (the second test run of CI). With clang it also adds libFuzzer's coverage instrumentation,
# so the fuzz targets link against the same objects.
# PORVISCO_THREAD_SANITIZE=ON builds everything with ThreadSanitizer (the third test run).
option(PORVISCO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PORVISCO_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)

if(PORVISCO_SANITIZE AND PORVISCO_THREAD_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share a build")
endif()

if(PORVISCO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})

    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/ubsan-ignore.txt)
        set(PORVISCO_FUZZ ON)
    endif()
endif()

if(PORVISCO_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
