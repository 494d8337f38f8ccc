#pragma once

#include "AnimationClock.h"
#include "BravikPorviscoAudioProcessorEditor.h"
#include "EditorTestSupport.h"
#include "MessageLoop.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

/** The plug-in window as a host shows it: the editor in a frame of the host's on the X display,
    worked with real input, with a prepared processor behind it and the clock held, so fades and
    flashes move only when a test steps them. The frame keeps the keys that the window lets
    through to the host. */
class EditorWindowFixture : public ::testing::Test
{
protected:
    struct HostFrame : public juce::Component
    {
        bool keyPressed (const juce::KeyPress& key) override
        {
            keysReachingHost.add (key);
            return true;
        }

        juce::Array<juce::KeyPress> keysReachingHost;
    };

    using HostRecord = EditorTestSupport::HostRecord;

    /** Unprepared, the processor is as a host leaves it before its first prepare. */
    explicit EditorWindowFixture (bool prepared = true)
    {
        if (prepared)
            processor.prepareToPlay (48000.0, 512);

        editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor);
        frame.addAndMakeVisible (*editor);
        frame.setSize (editor->getWidth(), editor->getHeight());
    }

    ~EditorWindowFixture() override
    {
        window.reset();
        editor.reset();
    }

    /** Puts the frame on the screen and clicks the window's bare background, which gives it the
        keyboard as a user's first click does. */
    void show()
    {
        window = std::make_unique<TestWindow> (frame);
        ASSERT_TRUE (window->isActive());
        window->click (bareBackground);
        ASSERT_TRUE (editor->hasKeyboardFocus (false));
    }

    template<typename ControlType>
    ControlType& control (const juce::String& id)
    {
        return EditorTestSupport::control<ControlType> (*editor, id);
    }

    /** The centre of the control, in the window's coordinates. */
    juce::Point<int> centreOf (const juce::String& id)
    {
        auto& component = control<juce::Component> (id);
        return editor->getLocalPoint (&component, component.getLocalBounds().getCentre());
    }

    /** The clock moves on, then the window's timer fires once. */
    void step (juce::uint32 ms)
    {
        clock.advance (ms);
        static_cast<juce::Timer&> (*editor).timerCallback();
    }

    juce::AudioProcessorParameter& parameter (const juce::String& id) { return *processor.parameterState.getParameter (id); }
    bool isOn (const juce::String& id) { return parameter (id).getValue() > 0.5f; }

    static constexpr juce::Point<int> bareBackground { 10, 510 };

    AnimationClock::Manual clock { 100000 };
    BravikPorviscoAudioProcessor processor;
    HostFrame frame;
    std::unique_ptr<BravikPorviscoAudioProcessorEditor> editor;
    std::unique_ptr<TestWindow> window;
};
