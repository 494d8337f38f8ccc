/*
 * Renders the information panel as the window builds it. OpenInfoPanel paints the backdrop, places
 * the panel with three filled role-coloured buttons inside it, and lays the logo's hit box over
 * the window. Its members are public, so the page can set the SHORTCUTS toggle and force hovers
 * before adding each of the two windows to the sheet.
 */
#include "ContactSheet.h"
#include "ControlCells.h"
#include "EditorBackdrop.h"
#include "GalleryPages.h"
#include "PaintedComponent.h"

#include "BarButton.h"
#include "EditorLayout.h"
#include "InfoPanel.h"
#include "KamVOXPanelToggleHitboxButton.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/KamVOXHitboxLNF.h"
#include "lookandfeel/Palette.h"

namespace
{
// The left part of the window with the information panel open, as the window builds it.
struct OpenInfoPanel : public PaintedComponent
{
    OpenInfoPanel()
        : PaintedComponent ({ 256, 376 }, [] (juce::Graphics& g, juce::Rectangle<float>) { paintEditorBackdrop (g); })
    {
        addAndMakeVisible (panel);
        panel.setBounds (EditorLayout::infoPanel.toNearestInt());

        // Each button is 128 by 32 at x 56, stacked 40 pixels apart from y 152 down to y 232.
        const std::pair<BarButton*, int> buttons[] = { { &manual, 152 }, { &website, 192 }, { &shortcuts, 232 } };

        for (const auto& [button, y] : buttons)
        {
            panel.addAndMakeVisible (button);
            button->setBounds (56, y, 128, 32);
            button->setFilledStyle();
            button->enableRoleColours();
            button->setAutoContrastText (true);
        }

        // Only SHORTCUTS gets the shortcut role. Its toggle state and colours are left to
        // setShortcutsOn.
        shortcuts.getProperties().set (BarButton::roleProperty, BarButton::shortcutRole);

        addAndMakeVisible (logoHitbox);
        logoHitbox.setBounds (EditorLayout::logoArea.toNearestInt());
        logoHitbox.setLookAndFeel (&hitboxLookAndFeel);
    }

    // Detaches the member look-and-feel before the components are destroyed, so the hit box holds
    // no reference to it.
    ~OpenInfoPanel() override { logoHitbox.setLookAndFeel (nullptr); }

    void setShortcutsOn (bool on)
    {
        shortcuts.setToggleState (on, juce::dontSendNotification);
        // On gives accent pink and off gives charcoal, with white text either way.
        shortcuts.setCustomColours (on ? colourAccentPink() : colourCharcoal(), juce::Colours::white);
    }

    // Declared first so that it is destroyed last, after every component that uses it.
    KamVOXHitboxLNF hitboxLookAndFeel;
    InfoPanel panel;
    BarButton manual { "MANUAL", fontMedium (15.0f) };
    BarButton website { "WEBSITE", fontMedium (15.0f) };
    BarButton shortcuts { "SHORTCUTS", fontMedium (15.0f) };
    KamVOXPanelToggleHitboxButton logoHitbox { "kamVOXPanelToggleHitbox" };
};
} // namespace

juce::Image renderInfoPanel()
{
    ContactSheet sheet ("The information panel (InfoPanel) with its buttons, and the logo's hit box", 2, { 256, 376 });

    {
        // Each case has its own scope, so one window is destroyed before the next is built.
        OpenInfoPanel window;
        window.setShortcutsOn (true);
        showHovered (window.website);
        showHovered (window.logoHitbox);
        sheet.add ("SHORTCUTS on; WEBSITE and the logo hovered", window);
    }

    {
        OpenInfoPanel window;
        window.setShortcutsOn (false);
        showHovered (window.shortcuts);
        sheet.add ("SHORTCUTS off and hovered; the logo at rest", window);
    }

    return sheet.render();
}
