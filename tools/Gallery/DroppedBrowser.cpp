/*
 * Sizes the browser content to 406 pixels wide and wraps it in a call-out box owned by this
 * object. The destructor detaches the shared look-and-feel before the box is destroyed.
 */
#include "DroppedBrowser.h"

#include "EditorLayout.h"

namespace
{
constexpr int browserWidth = 406;
}

DroppedBrowser::DroppedBrowser (KamDialog::PresetCalloutContent& content, juce::Component& window)
{
    content.setSize (browserWidth, content.getHeight());

    const juce::Point<int> anchor ((int) EditorLayout::prevPresetButton.getX() - 80, (int) EditorLayout::presetDisplay.getBottom() + 6);
    box = std::make_unique<juce::CallOutBox> (content, juce::Rectangle<int> { anchor.x, anchor.y - 6, browserWidth, 1 }, &window);
    box->setLookAndFeel (&lookAndFeel.get());
    box->setArrowSize (0.0f);
    // setBounds overrides where the box placed itself against its 1-pixel target strip, putting
    // its top-left exactly at the anchor.
    box->setBounds (content.getBounds().withPosition (anchor));
}

DroppedBrowser::~DroppedBrowser()
{
    box->setLookAndFeel (nullptr);
}
