#pragma once

#include "BundleWindow.h"
#include "LivePlayback.h"
#include "MessageLoop.h"
#include "PluginTestHost.h"
#include "TestWindow.h"
#include "WindowCapture.h"
#include "XInputFocus.h"

#include <gtest/gtest.h>

/** The built bundle as a host holds it: loaded, prepared for stereo and playing audio on a thread
    of its own, with its window opened and closed on demand on the X display and worked with real
    input from the pointer and the keyboard.

    Each step waits for what the host sees of the plug-in (see BundleWindow): the saved state,
    the screen, the X input focus.
*/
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

    /** Opens the window; once the plug-in has painted it, a click on its bare background gives it
        the keyboard, as a user's first click does. */
    void openWindow()
    {
        editor.reset (host.getInstance().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        frame.addAndMakeVisible (*editor);
        frame.setSize (editor->getWidth(), editor->getHeight());
        window = std::make_unique<TestWindow> (frame);
        ASSERT_TRUE (window->isActive());
        ASSERT_TRUE (waitUntil ([this] { return BundleWindow::isPainted (screenshot()); })) << "the plug-in never painted its window";

        click (bareBackground);
        ASSERT_TRUE (waitUntil ([this] { return hasTheKeyboard(); })) << "the plug-in's window never took the keyboard";
    }

    /** The host deletes the plug-in's window first, whatever the user still holds, then its frame. */
    void closeWindow()
    {
        editor.reset();
        window.reset();
    }

    /** Runs the host's message loop until the condition holds; false when it never did. */
    static bool waitUntil (const std::function<bool()>& condition) { return MessageLoop::pumpUntil (condition, BundleWindow::patienceMs); }

    void click (juce::Point<int> position, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier) { window->click (position, buttons); }

    void press (const juce::KeyPress& key) { window->pressKey (key); }

    /** The window as the screen shows it, the plug-in's part included. */
    juce::Image screenshot() const { return WindowCapture::capture (frame); }

    /** The X input focus lies in the plug-in's own window, which the host embeds in a window of
        its own inside the frame: two levels down. Keys typed now go to the plug-in. */
    bool hasTheKeyboard() const
    {
        const auto* peer = frame.getPeer();
        return peer != nullptr && XInputFocus::depthBelow ((unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle()) >= 2;
    }

    /** An attribute of the plug-in's own state chunk, as the host would save it now. */
    juce::String savedAttribute (const juce::String& name)
    {
        const auto chunk = host.savedChunk();
        EXPECT_NE (chunk, nullptr);
        return chunk != nullptr ? chunk->getStringAttribute (name) : juce::String();
    }

    /** Waits until the attribute of the saved state reads the value; true when it did. */
    bool waitForSaved (const juce::String& name, const juce::String& value)
    {
        return waitUntil ([&] { return savedAttribute (name) == value; });
    }

    static constexpr juce::Point<int> bareBackground { 10, 510 };

    PluginTestHost host { juce::File (PORVISCO_VST3_BUNDLE) };
    std::unique_ptr<LivePlayback> playback;
    juce::Component frame;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<TestWindow> window;
};
