#include "ContactSheet.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"
#include "PaintedComponent.h"

#include "BinaryData.h"
#include "EditorLayout.h"
#include "ToggleImageButton.h"

juce::Image renderFootSwitch()
{
    const auto switchImage = juce::ImageCache::getFromMemory (BinaryData::XOV_BRAVIK_CMP_TOGGLE_png, BinaryData::XOV_BRAVIK_CMP_TOGGLE_pngSize);
    const auto area = EditorLayout::bypassSwitch.toNearestInt();
    const juce::Rectangle<int> cell (area.getX() - 76, area.getY() - 36, 200, 120);

    // As the window sets it up: one image for both states, drawn only while held down, so at rest
    // the switch painted into the background shows. The last cell shows the other options.
    const auto addSwitch = [&] (ContactSheet& sheet, const juce::String& caption, bool held, bool onlyWhenDown) {
        PaintedComponent window (cell.withZeroOrigin(), [&cell] (juce::Graphics& g, juce::Rectangle<float>) { paintEditorBackdrop (g, -cell.getPosition()); });

        ToggleImageButton bypass ("bypassOn");
        bypass.setOnImage (switchImage);
        bypass.setOffImage (switchImage);
        bypass.setPaintOnlyWhenDown (onlyWhenDown);

        if (! onlyWhenDown)
            bypass.setCaptions ("ON", "OFF");

        bypass.setState (held ? juce::Button::buttonDown : juce::Button::buttonNormal);
        bypass.setBounds (area - cell.getPosition());
        window.addAndMakeVisible (bypass);

        sheet.add (caption, window);
    };

    ContactSheet sheet ("The bypass foot switch (ToggleImageButton)", 3, { cell.getWidth(), cell.getHeight() });
    addSwitch (sheet, "at rest: draws nothing of its own", false, true);
    addSwitch (sheet, "held down: its image at 0.85 opacity", true, true);
    addSwitch (sheet, "always drawn, with a caption", false, false);
    return sheet.render();
}
