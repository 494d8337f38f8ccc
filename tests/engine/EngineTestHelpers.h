#pragma once

#include "BravikPorviscoAudioProcessor.h"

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

/** Sets a parameter to a plain value, snapped to its range, as host automation would. */
inline void setPlainValue (BravikPorviscoAudioProcessor& processor, const char* id, float value)
{
    auto& parameter = *processor.parameterState.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline float plainValue (BravikPorviscoAudioProcessor& processor, const char* id)
{
    return processor.parameterState.getRawParameterValue (id)->load();
}

/** Text in JUCE's binary XML layout exactly as given, with its terminating zero;
    AudioProcessor::copyXmlToBinary would escape what these tests need raw. */
inline juce::MemoryBlock binaryXmlOfText (const void* utf8, size_t numBytes)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) numBytes + 1);
    out.write (utf8, numBytes);
    out.writeByte (0);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock binaryXmlOfText (const juce::String& text)
{
    return binaryXmlOfText (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
