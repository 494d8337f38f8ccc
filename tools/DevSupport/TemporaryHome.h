#pragma once

#include <juce_core/juce_core.h>

/** Points HOME at a fresh temporary folder for its lifetime, so that nothing a test does
    (preset folders, settings) can reach the real user's files. */
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File& getFolder() const noexcept { return folder; }

private:
    juce::File folder;
    juce::String previousHome;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
