#pragma once

#include <juce_events/juce_events.h>

/** Counts the change messages a processor sends. */
class ChangeCounter : public juce::ChangeListener
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

inline void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Pumps until the counter reaches the count (a loaded machine may be slow to deliver), then a
    little longer, so that a message too many would show as well. */
inline int countAfterDelivery (const ChangeCounter& counter, int expected)
{
    for (int waited = 0; counter.count < expected && waited < 2000; waited += 20)
        pumpMessages (20);

    pumpMessages (60);
    return counter.count;
}
