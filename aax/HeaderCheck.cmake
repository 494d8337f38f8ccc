# Every header of the library compiles on its own: one generated translation unit per header,
# built with the normal build (an object library that nothing links).
file(GLOB aaxHeaders CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/Interfaces/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/Libs/AAXLibrary/source/*.h)

set(headerCheckDir ${CMAKE_CURRENT_BINARY_DIR}/HeaderCheck)
set(headerCheckSources)

foreach(header IN LISTS aaxHeaders)
    get_filename_component(headerName ${header} NAME_WE)
    set(checkSource ${headerCheckDir}/${headerName}.cpp)
    # Included twice: the second inclusion proves the include guard.
    file(CONFIGURE OUTPUT ${checkSource} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND headerCheckSources ${checkSource})
endforeach()

add_library(AaxHeaderCheck OBJECT ${headerCheckSources})
target_include_directories(AaxHeaderCheck PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/Interfaces
    ${CMAKE_CURRENT_SOURCE_DIR}/Libs/AAXLibrary/source)
target_link_libraries(AaxHeaderCheck PRIVATE juce::juce_recommended_warning_flags)
