#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class BravikPorviscoAudioProcessor;
class BravikPorviscoAudioProcessorEditor;

/** The window's keyboard shortcuts: I opens or closes the mixing panel, A switches the compare
    slot, B toggles bypass, C copies the shown slot to the other, P opens or closes the preset
    browser, Shift+Right and Shift+Left step to the next and previous preset.

    Letters are matched by the character they type, in either case, whatever other keys are held;
    the arrows by JUCE's key codes, which differ between platforms. A shortcut runs at once, as the
    window's command of the same id, and uses the key up. The keys pass on to the host while the
    shortcut switch is off, while a text field has the keyboard focus, and while a dialog is open,
    so no key acts behind a question it would change the answer of.

    Added to the window as its key listener; message thread only.
*/
class InfoKeyListener : public juce::KeyListener
{
public:
    /** The window's commands, passed to its handleCommandMessage. */
    enum Command
    {
        toggleAdvancedPanelCommand = 65233,
        switchSlotCommand = 65234,
        toggleBypassCommand = 65235,
        copySlotCommand = 65236,
        togglePresetBrowserCommand = 65242,
        nextPresetCommand = 65243,
        previousPresetCommand = 65244
    };

    InfoKeyListener (BravikPorviscoAudioProcessorEditor& editorToCommand, const BravikPorviscoAudioProcessor& processorOfEditor);

    /** The command the key stands for, or 0 when it is no shortcut. */
    static int commandFor (const juce::KeyPress& key);

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    bool keyStateChanged (bool isKeyDown, juce::Component* originatingComponent) override;

private:
    juce::Component::SafePointer<BravikPorviscoAudioProcessorEditor> editor;
    const BravikPorviscoAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InfoKeyListener)
};
