#pragma once

#include "BravikPorviscoAudioProcessor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

/** Preset files as a user's library holds them, for tests that start from a fresh home folder. */
namespace PresetFiles
{
/** Files whose names a library holds and the names they are listed by, each leading back to its
    own file: the extension in capitals (copied from Windows), names that differ only in a space
    before the extension or in letter case (ASCII and not), a backslash, a leading "~" directly in
    the presets folder, a folder named like a preset. UTF-8. */
inline constexpr std::pair<const char*, const char*> awkwardlyNamed[] = {
    { "User/Alpha.kam", "User/Alpha" },
    { "User/Mix.KAM", "User/Mix.KAM" },
    { "User/Spaced .kam", "User/Spaced " },
    { "User/Spaced.kam", "User/Spaced" },
    { "User/alpha.kam", "User/alpha" },
    { "User/ALPHA.kam", "User/ALPHA" },
    { "User/\xc3\xa4rger.kam", "User/\xc3\xa4rger" },
    { "User/\xc3\x84RGER.kam", "User/\xc3\x84RGER" },
    { "User/back\\slash.kam", "User/back\\slash" },
    { "~home.kam", "~home" },
    { "Bank.kam/Pad.KAM", "Bank.kam/Pad.KAM" },
};

/** Leaves the library with the factory "Default.kam" alone: the first processor of a test
    process installs every factory preset in its home, later ones write only that file. */
inline void keepOnlyTheDefault (const PresetManager& library)
{
    for (const auto& file : library.presetsRoot.findChildFiles (juce::File::findFiles, true))
        if (file != library.factoryFolder.getChildFile ("Default.kam"))
            file.deleteFile();
}

/** Writes the processor's current state, with the given plain values changed, as the file at the
    "/"-separated path below the presets folder ("User/Mix.KAM", "~home.kam"), each step the name
    it is; the file written. */
inline juce::File writeFile (BravikPorviscoAudioProcessor& processor, const juce::String& pathBelowPresetsRoot,
                             std::initializer_list<std::pair<const char*, float>> values = {})
{
    auto state = processor.parameterState.copyState();

    for (const auto& [id, value] : values)
        state.getChildWithProperty ("id", id).setProperty ("value", value, nullptr);

    const auto file = juce::File::createFileWithoutCheckingPath (processor.getPresetManager().presetsRoot.getFullPathName() + "/" + pathBelowPresetsRoot);
    file.getParentDirectory().createDirectory();

    if (const auto xml = state.createXml(); xml == nullptr || ! xml->writeTo (file))
        ADD_FAILURE() << "cannot write " << file.getFullPathName();

    return file;
}

/** Writes the preset of that display name ("User/Crunch", "Loose"), as writeFile does. */
inline juce::File write (BravikPorviscoAudioProcessor& processor, const juce::String& displayName,
                         std::initializer_list<std::pair<const char*, float>> values = {})
{
    return writeFile (processor, displayName + ".kam", values);
}
} // namespace PresetFiles
