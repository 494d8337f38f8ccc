# The VST3 bundle compiles a build-tree copy of JUCE's VST3 client with one block changed
# (see JuceClientModuleCopy.cmake).
#
# JUCE 7.0.5's JuceVST3Component::setStateInformation takes the size of the "JUCEPrivateData"
# section at the end of a restored state on trust: it subtracts it from the state's size and
# reads from wherever that points, so a few bytes in a saved project crash the host. The copy
# checks that the section, the 8-byte zero before it, its size field and the identifier fit
# inside the state before anything is read. A section that does not fit is no section: the whole
# state goes to the plug-in, whose own reader judges it, so a state whose trailer alone is
# damaged still restores. A section that fits is read only when it holds what the client itself
# writes there (the host bypass, true or false), because ValueTree::readFromData trusts the
# counts inside it as well.
set(vst3ClientModulesDir ${CMAKE_BINARY_DIR}/vst3-client/modules)

set(privateDataBlock [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);
                size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                if (privateDataSize > 0)
                    setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                size -= sizeof (uint64);
]=])

set(checkedPrivateDataBlock [=[
                privateDataSize = ByteOrder::swapIfBigEndian (privateDataSize);

                // PORVISCO: only a section that fits inside the state is one (cmake/Vst3Client.cmake).
                const auto trailerSize = jucePrivDataIdentifierSize + 2 * sizeof (uint64);

                if (size >= trailerSize && privateDataSize <= size - trailerSize)
                {
                    size -= privateDataSize + jucePrivDataIdentifierSize + sizeof (uint64);

                    const auto isSectionThisClientWrites = [&]
                    {
                        for (const auto bypassed : { false, true })
                        {
                            MemoryOutputStream written;
                            ValueTree privateData (kJucePrivateDataIdentifier);
                            privateData.setProperty ("Bypass", var (bypassed), nullptr);
                            privateData.writeToStream (written);

                            if (written.getDataSize() == privateDataSize
                                && std::memcmp (written.getData(), buffer + size, written.getDataSize()) == 0)
                                return true;
                        }

                        return false;
                    };

                    if (privateDataSize > 0 && isSectionThisClientWrites())
                        setJucePrivateStateInformation (buffer + size, static_cast<int> (privateDataSize));

                    size -= sizeof (uint64);
                }
]=])

porvisco_copy_juce_client_module(${vst3ClientModulesDir})
porvisco_replace_juce_client_block(${vst3ClientModulesDir} juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp
    "${privateDataBlock}" "${checkedPrivateDataBlock}" "reads the restored state's private data section")

# JUCE's VST3 client target names the client's source file in JUCE's module folder; it now names
# the copy, which includes the changed wrapper beside it, and the bundle finds the client
# module's headers in the copy first (clang, unlike gcc, takes a header and its copy for two).
get_target_property(juceModulesDir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
get_target_property(vst3ClientSources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
list(TRANSFORM vst3ClientSources REPLACE "^${juceModulesDir}/" "${vst3ClientModulesDir}/")
set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES ${vst3ClientSources})
target_include_directories(Porvisco_VST3 BEFORE PRIVATE ${vst3ClientModulesDir})
