/*
 * Sends each opened page to the Recorder that registered itself on construction, or else to the
 * default browser.
 */
#include "WebPageLauncher.h"

void WebPageLauncher::open (const juce::URL& page)
{
    if (recorder != nullptr)
        recorder->opened.add (page.toString (true));
    else
        page.launchInDefaultBrowser();
}

WebPageLauncher::Recorder::Recorder()
{
    jassert (recorder == nullptr); // two recorders would take each other's pages
    recorder = this;
}

WebPageLauncher::Recorder::~Recorder() { recorder = nullptr; }
