# JUCE switches shared by every target that compiles JUCE modules: leave out what a plug-in
# and its tools never use, so the bundle's dependency list stays short.
add_library(porvisco_juce_config INTERFACE)
target_compile_definitions(porvisco_juce_config INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    # Compiles runDispatchLoopUntil, with which tests and tools pump the message loop;
    # the plug-in itself never runs a modal loop.
    JUCE_MODAL_LOOPS_PERMITTED=1)
target_link_libraries(porvisco_juce_config INTERFACE
    juce::juce_recommended_config_flags
    juce::juce_recommended_warning_flags)

# Debian's JUCE leaves its own zlib, libpng and libjpeg out and uses the system's: on Linux through
# its pkg-config target, in the MinGW build the static libraries the toolchain's prefixes hold.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(porvisco_juce_config INTERFACE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
else()
    set(ZLIB_USE_STATIC_LIBS ON)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(porvisco_juce_config INTERFACE PNG::PNG JPEG::JPEG)
endif()

# JUCE modules are linked PRIVATE into a static library so their sources compile once.
# A consumer of such a library borrows the modules' include paths and definitions here.
function(porvisco_link_juce_library target library)
    target_link_libraries(${target} PRIVATE ${library})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
endfunction()
