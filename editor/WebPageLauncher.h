#pragma once

#include <juce_core/juce_core.h>

/** Opens the maker's web pages from the information panel in the user's default browser, through
    JUCE's URL launching. A test holds a WebPageLauncher::Recorder while it clicks: the addresses
    then go to the recorder, and no browser starts.

    Message thread only.
*/
class WebPageLauncher
{
public:
    static constexpr const char* manualsPage = "https://kamvox.com/manuals";
    static constexpr const char* website = "https://kamvox.com/";

    static void open (const juce::URL& page);

    //==============================================================================
    /** For tests: while one exists, open() records the pages instead of launching them. One at a time. */
    class Recorder
    {
    public:
        Recorder();
        ~Recorder();

        /** The addresses opened since the recorder was made, in order. */
        const juce::StringArray& getOpenedPages() const noexcept { return opened; }

    private:
        friend class WebPageLauncher;
        juce::StringArray opened;

        JUCE_DECLARE_NON_COPYABLE (Recorder)
    };

private:
    WebPageLauncher() = delete;

    inline static Recorder* recorder = nullptr;
};
