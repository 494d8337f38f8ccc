/*
 * Builds the longest preset names, folder paths and display names the dialogs must show, each
 * padded out of runs of one letter, and passes them through the window's own message builders.
 * runsOfLetters makes every padded string. userFolder and deepDisplayName size their runs so that
 * the whole path comes to folderPathLength. saveFailed ends its message with the longest strerror
 * text.
 */
#include "LongestDialogMessages.h"

#include "FileWriteError.h"
#include "PresetMessages.h"

#include <cstring>

namespace LongestDialogMessages
{
namespace
{
// `length` characters: runs of `runLength` letters with the separator between them, ending in a
// letter (the last run may be longer by one).
juce::String runsOfLetters (juce::juce_wchar letter, int runLength, juce::juce_wchar separator, int length)
{
    juce::String text;

    // Every (runLength + 1)th position becomes the separator unless it is the last one. For
    // example, runLength 2 and length 6 give "aa aaa", because position 6 is last and stays a
    // letter.
    for (int i = 1; i <= length; ++i)
        text += i % (runLength + 1) == 0 && i < length ? separator : letter;

    return text;
}

/** The longest of the C library's own words for an error, which a failed write may end with. */
juce::String longestSystemReason()
{
    juce::String longest;

    // Codes 1 to 255 are tried, and texts starting "Unknown error" are skipped, so that only real
    // reasons can win.
    for (int error = 1; error < 256; ++error)
        if (const juce::String reason (std::strerror (error)); reason.length() > longest.length() && ! reason.startsWith ("Unknown error"))
            longest = reason;

    return longest;
}
} // namespace

juce::Array<int> runLengths()
{
    juce::Array<int> lengths;

    // Every length from 1 to 70, then 260, which is longer than any run area, so the path becomes
    // a single unbroken folder.
    for (int length = 1; length <= presetNameLength + 6; ++length)
        lengths.add (length);

    lengths.add (folderPathLength);
    return lengths;
}

juce::String presetName (juce::juce_wchar letter, int wordLength)
{
    return runsOfLetters (letter, wordLength, ' ', presetNameLength);
}

juce::String userFolder (juce::juce_wchar letter, int folderLength)
{
    const juce::String home ("/home/"), presets ("/.config/kamVOX/PORVISCO/Presets/User");
    // The run area is what is left of 260 after "/home/" (6) and the 37-character suffix, which is
    // 217. The returned path is exactly 260 characters long.
    const auto folders = runsOfLetters (letter, folderLength, '/', folderPathLength - home.length() - presets.length());
    return home + folders + presets;
}

juce::String deepDisplayName (juce::juce_wchar letter, int folderLength)
{
    const juce::String presets ("/home/k/.config/kamVOX/PORVISCO/Presets/"), user ("User/"), extension (".kam");
    // The prefix is 40 characters, so the runs fill 260 - 40 - 5 - 4 = 211. The file path under
    // "/home/k" with ".kam" then comes to exactly 260.
    return user + runsOfLetters (letter, folderLength, '/', folderPathLength - presets.length() - user.length() - extension.length());
}

juce::String saveFailed (const juce::String& name, const juce::String& folder)
{
    const auto file = juce::File (folder).getChildFile (name + ".kam");
    return PresetMessages::saveFailed (FileWriteError::describe (FileWriteError::Cause::other, file, longestSystemReason()));
}

juce::String overwriteQuestion (const juce::String& name)
{
    return PresetMessages::overwriteQuestion (name);
}

juce::String deleteQuestion (const juce::String& displayName)
{
    return PresetMessages::deleteQuestion (displayName);
}
} // namespace LongestDialogMessages
