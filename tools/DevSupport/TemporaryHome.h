#pragma once

#include <juce_core/juce_core.h>

/** Points HOME at a fresh temporary folder for its lifetime, so that nothing a test does
    (preset folders, settings) can reach the real user's files.

    On Windows the application-data folder is the user's roaming folder, which no variable of one
    process moves: tests there run one process at a time in a user profile of their own
    (scripts/test gives them a Wine prefix and empties its preset folders first). */
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File& getFolder() const noexcept { return folder; }

    /** Where JUCE's application-data folder lies for a process whose HOME is `home`: its
        ".config" on Linux; on Windows the roaming folder, as the system itself names it. */
    static juce::File applicationDataFolderFor (const juce::File& home);

private:
    juce::File folder;
    juce::String previousHome;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
