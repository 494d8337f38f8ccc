# porvisco_copy_juce_client_module(<destination>)
# porvisco_replace_juce_client_block(<destination> <file> <block> <replacement> <what the block does>)
#
# Copies JUCE's plug-in client module into <destination> in the build tree, for targets that
# compile the copy in place of JUCE's own, and replaces blocks of its files (<file> is a path
# inside the module folder) there, one call a block, after the copy. Configuring fails when a
# block is not found word for word, so a changed JUCE package is noticed instead of built past.
# None of JUCE's code enters the repository. CMake's own file operations only: the same step
# serves every platform's build.
function(porvisco_copy_juce_client_module destination)
    get_target_property(juceModulesDir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    file(COPY ${juceModulesDir}/juce_audio_plugin_client DESTINATION ${destination})
endfunction()

function(porvisco_replace_juce_client_block destination file block replacement purpose)
    get_target_property(juceModulesDir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${juceModulesDir}/${file})

    file(READ ${destination}/${file} text)
    string(FIND "${text}" "${block}" blockPosition)

    if(blockPosition EQUAL -1)
        message(FATAL_ERROR "${file} no longer holds the block that ${purpose}: check the JUCE package")
    endif()

    string(REPLACE "${block}" "${replacement}" text "${text}")
    file(WRITE ${destination}/${file} "${text}")
endfunction()
