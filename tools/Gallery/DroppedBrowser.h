#pragma once

#include "dialog/PresetCalloutContent.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The preset browser's content dropped from the preset display of a window-sized component, in
    a call-out box on the kit's transparent look-and-feel, 406 pixels wide and placed as the
    window places it: 80 pixels left of "<", 6 below the display. For as long as this lives. */
class DroppedBrowser
{
public:
    DroppedBrowser (KamDialog::PresetCalloutContent& content, juce::Component& window);
    ~DroppedBrowser();

private:
    const juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::CallOutBox> box;

    JUCE_DECLARE_NON_COPYABLE (DroppedBrowser)
};
