/*
 * Shows a caller-owned plug-in editor in its own desktop window that follows the editor's size and
 * lets go of the editor when the window is destroyed.
 */
#include "PluginWindow.h"

PluginWindow::PluginWindow (juce::AudioProcessorEditor& editorToShow, const juce::String& title)
    : juce::Component (title), editor (editorToShow)
{
    setOpaque (true);
    addAndMakeVisible (editor);
    setBounds (editor.getBounds().withPosition (100, 100));
    addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    setVisible (true);
}

PluginWindow::~PluginWindow()
{
    // The editor outlives the window, so it is detached here rather than left behind as a child of
    // a component that is going away.
    removeChildComponent (&editor);
}

void PluginWindow::childBoundsChanged (juce::Component*)
{
    // Runs whenever the editor resizes itself, so the window stays exactly the editor's size.
    setSize (editor.getWidth(), editor.getHeight());
}
