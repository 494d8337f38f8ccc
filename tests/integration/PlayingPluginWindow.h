#pragma once

#include "LivePlayback.h"
#include "MessageLoop.h"
#include "PluginTestHost.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

/** The built bundle as a host holds it: loaded, prepared for stereo and playing audio on a thread
    of its own, with its window opened and closed on demand on the X display and worked with real
    input from the pointer and the keyboard. */
class PlayingPluginWindow
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;

    PlayingPluginWindow()
    {
        EXPECT_TRUE (host.isLoaded()) << host.getError();

        if (! host.isLoaded())
            return;

        EXPECT_TRUE (host.setChannels (2));
        host.prepare (sampleRate, blockSize);
        playback = std::make_unique<LivePlayback> (host.getInstance(), LivePlayback::pluckedNotes (sampleRate), sampleRate, blockSize);
    }

    virtual ~PlayingPluginWindow()
    {
        closeWindow();
        playback.reset();
    }

    void openWindow()
    {
        editor.reset (host.getInstance().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        frame.addAndMakeVisible (*editor);
        frame.setSize (editor->getWidth(), editor->getHeight());
        window = std::make_unique<TestWindow> (frame);
        ASSERT_TRUE (window->isActive());
        MessageLoop::pumpFor (300);

        // The first click gives the window the keyboard.
        click (bareBackground);
    }

    /** The host deletes the plug-in's window first, whatever the user still holds, then its frame. */
    void closeWindow()
    {
        editor.reset();
        window.reset();
    }

    /** The plug-in's own message handling runs through the host's loop: give it time. */
    static void settle() { MessageLoop::pumpFor (150); }

    void click (juce::Point<int> position, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        window->click (position, buttons);
        settle();
    }

    void press (const juce::KeyPress& key)
    {
        window->pressKey (key);
        settle();
    }

    /** An attribute of the plug-in's own state chunk, as the host would save it now. */
    juce::String savedAttribute (const juce::String& name)
    {
        const auto chunk = host.savedChunk();
        EXPECT_NE (chunk, nullptr);
        return chunk != nullptr ? chunk->getStringAttribute (name) : juce::String();
    }

    static constexpr juce::Point<int> bareBackground { 10, 510 };

    PluginTestHost host { juce::File (PORVISCO_VST3_BUNDLE) };
    std::unique_ptr<LivePlayback> playback;
    juce::Component frame;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<TestWindow> window;
};
