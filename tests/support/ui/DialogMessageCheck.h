#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Whether the topmost dialog over the window (a KamDialog::DialogHostOwner) shows the message
    whole: the dialog inside the window, the label that shows the message inside the dialog and
    above its buttons, every pixel of the text inside that label, and every character of the
    message on the lines it shows. */
::testing::AssertionResult showsMessageWhole (juce::Component& window, const juce::String& message);
