#pragma once

#include <functional>

/** Runs JUCE's message loop from a test, so timers, posted calls and repaints happen as they would
    in a host. Message thread only (a test's own thread once JuceTestEnvironment started JUCE). */
namespace MessageLoop
{
/** Dispatches messages for the given time. */
void pumpFor (int milliseconds);

/** Dispatches messages until the condition holds or the time is up; true when it held. It
    returns as soon as the condition holds, so the time allowed is what a busy machine may take. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 10000);
} // namespace MessageLoop
