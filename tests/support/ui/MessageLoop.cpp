/*
 * Wraps JUCE's dispatch loop: pumpUntil pumps in slices of at most 10 ms and checks the condition
 * between them.
 */
#include "MessageLoop.h"

#include <juce_events/juce_events.h>

namespace MessageLoop
{
void pumpFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        const auto now = juce::Time::getMillisecondCounter();

        // The signed difference keeps the deadline check right when the millisecond counter wraps
        // past 2^32.
        if ((juce::int32) (deadline - now) <= 0)
            return condition();

        pumpFor (juce::jmin (10, (int) (deadline - now)));
    }

    return true;
}
} // namespace MessageLoop
