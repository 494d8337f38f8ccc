# Which folders a layer of the shared code may include from, as a build fact: the layer's sources
# compiled once more, with only its own folders, the resources' header and the include folders of
# the JUCE modules it stands on, so an include from any other folder fails the build. An object
# library that nothing links; the definitions are the shared code's own.
#
#   porvisco_add_layer_check(UiLayerCheck MODULES juce::juce_gui_basics EXCLUDE SomeFile.cpp)
#
# checks the .cpp files of the shared code below the calling folder, less those named after EXCLUDE.
include_guard(GLOBAL)

function(porvisco_add_layer_check name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODULES;EXCLUDE")

    get_target_property(sources Porvisco SOURCES)
    list(FILTER sources INCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/.*\\.cpp$")

    foreach(excluded IN LISTS arg_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()

    add_library(${name} OBJECT ${sources})

    # A source built with options of its own (an instruction set) keeps them here too.
    foreach(source IN LISTS sources)
        get_source_file_property(options ${source} TARGET_DIRECTORY Porvisco COMPILE_OPTIONS)

        if(options)
            set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "${options}")
        endif()
    endforeach()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE PorviscoResources juce::juce_recommended_warning_flags)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:Porvisco,COMPILE_DEFINITIONS>)

    foreach(module IN LISTS arg_MODULES)
        target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()

    # Only whether it compiles matters: no time spent optimising.
    target_compile_options(${name} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/Od,-O0>)
endfunction()
