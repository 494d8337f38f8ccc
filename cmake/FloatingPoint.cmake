# The signal chain computes every sample exactly as a chain of JUCE's own classes would, and the
# tests compare the two to the bit. A compiler that fuses a multiply and an add into one FMA
# rounds once where the source rounds twice, which breaks that on every machine with FMA, so
# contraction is off for everything that builds on JUCE here: the product and the tests alike.
target_compile_options(porvisco_juce_config INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffp-contract=off>
    $<$<CXX_COMPILER_ID:MSVC>:/fp:precise>)

# The chain runs its channels in SSE2 registers on x86-64 and in plain arrays on other targets.
# ON builds the plain arrays on x86-64 too, so that the tests can check that path here.
option(PORVISCO_PORTABLE_LANES "Run the signal chain's lanes as plain arrays instead of SSE2 registers" OFF)

if(PORVISCO_PORTABLE_LANES)
    target_compile_definitions(porvisco_juce_config INTERFACE PORVISCO_PORTABLE_LANES=1)
endif()
