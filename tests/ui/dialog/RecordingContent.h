#pragma once

#include "dialog/KamModalContent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A dialog content that records what the host does with it: the ticks it receives and whether it
    still lives (through the flag it clears when it goes). */
class RecordingContent : public KamDialog::KamModalContent
{
public:
    explicit RecordingContent (bool* aliveFlag = nullptr, bool plainReturnConfirms = true)
        : alive (aliveFlag), plainReturn (plainReturnConfirms)
    {
        if (alive != nullptr)
            *alive = true;

        setSize (480, 180);
    }

    ~RecordingContent() override
    {
        if (alive != nullptr)
            *alive = false;
    }

    bool returnKeyConfirms() const override { return plainReturn; }
    void tick (juce::uint32 nowMs) override { ticks.add (nowMs); }

    juce::Array<juce::uint32> ticks;

private:
    bool* const alive;
    const bool plainReturn;
};
