/*
 * Splits a "/"-separated preset name at its first and last slashes, so "User/Bass/Deep" gives the
 * folder "User" and the leaf "Deep".
 */
#include "PresetPath.h"

namespace PresetPath
{
bool split (const juce::String& path, juce::String& folder, juce::String& leaf)
{
    const auto firstSlash = path.indexOfChar ('/');

    // A negative index means there is no slash, and zero means a leading one.
    if (firstSlash <= 0 || firstSlash == path.length() - 1)
        return false;

    folder = path.substring (0, firstSlash);
    leaf = path.fromLastOccurrenceOf ("/", false, false);
    // Rejects "User//", whose last slash ends the name.
    return folder.isNotEmpty() && leaf.isNotEmpty();
}

juce::String leafOf (const juce::String& path)
{
    juce::String folder, leaf;
    return split (path, folder, leaf) ? leaf : path;
}
} // namespace PresetPath
