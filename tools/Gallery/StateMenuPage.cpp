/*
 * Renders three scenes of the window's top right, showing the A, B and "+" buttons and a
 * KamStateMenu in a CallOutBox dropped from a slot button. SlotMenuScene builds everything in its
 * constructor. The box is created with the scene as its parent, and its look-and-feel is cleared
 * in the destructor. row lets a scene show a menu row hovered before the sheet takes it.
 */
#include "ControlCells.h"
#include "GalleryPages.h"
#include "WindowPiece.h"

#include "BarButton.h"
#include "EditorLayout.h"
#include "KamStateMenu.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/TransparentCalloutLookAndFeel.h"

namespace
{
// The window's top right with the compare-slot buttons, and a slot's menu dropped from its button
// in a call-out box as the window opens it.
class SlotMenuScene : public WindowPiece
{
public:
    static constexpr juce::Point<int> size { 264, 190 };

    SlotMenuScene (int slot, bool canPaste)
        : WindowPiece ({ EditorLayout::windowWidth - size.x, 0, size.x, size.y }),
          menu (slot == 1 ? "Copy B to A" : "Copy A to B", canPaste, {}, {}, {}, {})
    {
        place (slotA, EditorLayout::slotAButton.toNearestInt());
        place (slotB, EditorLayout::slotBButton.toNearestInt());
        place (plus, EditorLayout::advancedToggleButton.toNearestInt());

        for (auto* button : { &slotA, &slotB, &plus })
            button->setHoverTintBackground (true);

        slotA.setActive (true);

        const auto& button = slot == 1 ? slotB : slotA;
        // The box points at the chosen button's bounds raised by 12 px.
        const auto target = button.getBounds().translated (0, -12);
        box = std::make_unique<juce::CallOutBox> (menu, target, this);
        box->setLookAndFeel (&lookAndFeel.get());
        box->setArrowSize (0.0f);
        // Fitting within the scene's local bounds keeps the box inside the 264 by 190 piece.
        box->updatePosition (target, getLocalBounds());
    }

    ~SlotMenuScene() override { box->setLookAndFeel (nullptr); }

    // dynamic_cast to a reference throws std::bad_cast if that child is not a BarButton.
    BarButton& row (int index) { return dynamic_cast<BarButton&> (*menu.getChildComponent (index)); }

private:
    BarButton slotA { "A", fontMedium (18.0f) };
    BarButton slotB { "B", fontMedium (18.0f) };
    BarButton plus { "+", fontMedium (23.0f) };
    KamStateMenu menu;
    juce::SharedResourcePointer<TransparentCalloutLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::CallOutBox> box;
};
} // namespace

juce::Image renderStateMenu()
{
    ContactSheet sheet ("KamStateMenu: a compare slot's menu, opened by a right click on its button", 3, SlotMenuScene::size);

    {
        SlotMenuScene scene (1, false);
        sheet.add ("under \"B\", nothing copied yet: \"Paste state\" takes no clicks", scene);
    }

    {
        SlotMenuScene scene (0, true);
        sheet.add ("under \"A\", with a state copied", scene);
    }

    {
        SlotMenuScene scene (0, true);
        showHovered (scene.row (1));
        sheet.add ("the pointer on \"Copy state\"", scene);
    }

    return sheet.render();
}
