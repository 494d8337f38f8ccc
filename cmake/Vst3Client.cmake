# The VST3 bundle compiles a build-tree copy of JUCE's VST3 client with three blocks changed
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
#
# The client also hands a host's normalised value to the parameter as it comes, a NaN included
# (an infinity, too, from the audio thread's queue): the parameter then holds it, its slider in
# the window never settles on it, and a saved state holds "nan". The copy ignores a value that is
# not finite at both places where one enters, the edit controller's parameter (setParamNormalized,
# and so every restore's setComponentState) and a point of the audio thread's parameter queue, as
# the AAX copy does (aax/JuceClient/CMakeLists.txt). Every parameter a host reaches, the client's
# own bypass included, enters through one of the two; with one program, the plug-in has no
# program-change parameter.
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

set(controllerValueBlock [=[
        bool setNormalized (Vst::ParamValue v) override
        {
            v = jlimit (0.0, 1.0, v);
]=])

set(finiteControllerValueBlock [=[
        bool setNormalized (Vst::ParamValue v) override
        {
            // PORVISCO: a value that is not finite is ignored (cmake/Vst3Client.cmake).
            if (! std::isfinite (v))
                return false;

            v = jlimit (0.0, 1.0, v);
]=])

set(queuePointBlock [=[
            return queue->getPoint (index, result.offsetSamples, result.value) == kResultTrue
                   ? makeOptional (result)
                   : nullopt;
]=])

set(finiteQueuePointBlock [=[
            // PORVISCO: a point whose value is not finite is no point (cmake/Vst3Client.cmake).
            return queue->getPoint (index, result.offsetSamples, result.value) == kResultTrue && std::isfinite (result.value)
                   ? makeOptional (result)
                   : nullopt;
]=])

porvisco_copy_juce_client_module(${vst3ClientModulesDir})

set(wrapper juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp)
porvisco_replace_juce_client_block(${vst3ClientModulesDir} ${wrapper}
    "${privateDataBlock}" "${checkedPrivateDataBlock}" "reads the restored state's private data section")
porvisco_replace_juce_client_block(${vst3ClientModulesDir} ${wrapper}
    "${controllerValueBlock}" "${finiteControllerValueBlock}" "sets a parameter from the host's normalised value")
porvisco_replace_juce_client_block(${vst3ClientModulesDir} ${wrapper}
    "${queuePointBlock}" "${finiteQueuePointBlock}" "reads a point of the audio thread's parameter queue")

# JUCE's VST3 client target names the client's source file in JUCE's module folder; it now names
# the copy, which includes the changed wrapper beside it, and the bundle finds the client
# module's headers in the copy first (clang, unlike gcc, takes a header and its copy for two).
get_target_property(juceModulesDir juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
get_target_property(vst3ClientSources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
list(TRANSFORM vst3ClientSources REPLACE "^${juceModulesDir}/" "${vst3ClientModulesDir}/")
set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES ${vst3ClientSources})
target_include_directories(Porvisco_VST3 BEFORE PRIVATE ${vst3ClientModulesDir})
