# Toolchains: GCC and clang on Linux, and MinGW-w64's GCC for Windows, are built and tested here.
# The MSVC branches below and in the chain's processor check (ChainKernel.cpp) keep the build
# meaningful for Visual Studio 2022, whose /fp:precise does not contract (earlier versions did
# under /arch:AVX2), but no MSVC build is made or tested.
#
# The signal chain computes every sample exactly as a chain of JUCE's own classes would, and the
# tests compare the two to the bit. A compiler that fuses a multiply and an add into one FMA
# rounds once where the source rounds twice, which breaks that on every machine with FMA, so
# contraction is off for everything that builds on JUCE here, the product and the tests alike,
# and for the tools that check the chain's maths.
add_library(porvisco_floating_point INTERFACE)
target_compile_options(porvisco_floating_point INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffp-contract=off>
    $<$<CXX_COMPILER_ID:MSVC>:/fp:precise>)
target_link_libraries(porvisco_juce_config INTERFACE porvisco_floating_point)

# The chain runs its channels in SSE2 registers on x86-64 and in plain arrays on other targets.
# ON builds the plain arrays on x86-64 too, so that the tests can check that path here.
option(PORVISCO_PORTABLE_LANES "Run the signal chain's lanes as plain arrays instead of SSE2 registers" OFF)

if(PORVISCO_PORTABLE_LANES)
    target_compile_definitions(porvisco_juce_config INTERFACE PORVISCO_PORTABLE_LANES=1)
endif()

# x86-64 builds also carry the chain's AVX2 code, which runs where the processor has AVX2
# (chosen at run time), in translation units of its own.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(PORVISCO_X86_64 ON)
    target_compile_definitions(porvisco_floating_point INTERFACE PORVISCO_X86_64=1)
endif()

# Builds the given sources of a target for AVX2: no FMA, and with it no contraction.
function(porvisco_avx2_sources target)
    if(MSVC)
        set(flags /arch:AVX2)
    else()
        set(flags -mavx2 -mno-fma)
    endif()

    # Windows aligns the stack to 16 bytes, and MinGW's GCC takes it for aligned to 32 wherever it
    # keeps a ymm register there: an aligned move to such a slot would fault. The assembler writes
    # every aligned move as an unaligned one, as fast on aligned data (tests/engine checks the objects).
    if(MINGW)
        list(APPEND flags -Wa,-muse-unaligned-vector-move)
    endif()

    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()
