#pragma once

#include <juce_core/juce_core.h>

/*  The window's dialog messages at their longest, in the window's own words (PresetMessages), for
    the tests and the gallery that show every one of them reads whole; the UI kit's tests reach
    the words through here. A preset name has at most 64 characters;
    a folder path, as Windows counts it, at most 260. How the words of a name or the folders of a
    path fall on the lines decides how many lines a message takes, so the makers below take the
    length of a word or a folder. */

namespace LongestDialogMessages
{
constexpr int presetNameLength = 64;
constexpr int folderPathLength = 260;

/** The lengths of word or folder worth trying: every one from a single letter to more than a
    whole name, and one that leaves a path a single folder of letters. */
juce::Array<int> runLengths();

/** A preset name of 64 characters: words of `wordLength` letters, one space between. */
juce::String presetName (juce::juce_wchar letter, int wordLength);

/** A user preset folder's path of 260 characters on Linux, below a home of folders of
    `folderLength` letters: "/home/" + "WWWW/WWWW/..." + "/.config/kamVOX/PORVISCO/Presets/User". */
juce::String userFolder (juce::juce_wchar letter, int folderLength);

/** The display name of a user preset as deep in folders below "User" as a path of 260 characters
    lets it lie under the shortest home, "/home/k": "User/" + "WWWW/WWWW/...", the last run its
    name. A preset put there by hand can be deleted from the window. */
juce::String deepDisplayName (juce::juce_wchar letter, int folderLength);

/** "Save Failed" at its longest: writing the named preset into the folder failed, for the
    longest reason the C library gives. */
juce::String saveFailed (const juce::String& name, const juce::String& folder);

/** "Overwrite Preset"'s question about the named preset. */
juce::String overwriteQuestion (const juce::String& name);

/** "Delete Preset"'s question about the preset shown by that name ("User/" and its name). */
juce::String deleteQuestion (const juce::String& displayName);
} // namespace LongestDialogMessages
