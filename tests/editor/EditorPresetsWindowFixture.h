#pragma once

#include "EditorWindowFixture.h"

#include "PresetFiles.h"
#include "TemporaryHome.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/KamDialogTextEditor.h"
#include "dialog/PresetCalloutContent.h"

/** A home folder of the test's own, made before the processor that reads its presets. */
struct FreshHome
{
    TemporaryHome home;
};

/** The window over a preset library that holds only the factory default until a test adds more,
    worked as a user works it: P, clicks on the browser's rows, keys typed into the dialogs. The
    library lies in the home `Home` makes, before the processor. */
template<typename Home = FreshHome>
class EditorPresetsWindowFixture : private Home, public EditorWindowFixture
{
protected:
    EditorPresetsWindowFixture() { PresetFiles::keepOnlyTheDefault (library()); }

    /** The host deletes the window, and its message loop runs on: a browser's dismissal and its
        delayed placing, posted to the end, come and go. */
    ~EditorPresetsWindowFixture() override
    {
        window.reset();
        editor.reset();
        MessageLoop::pumpFor (50);
    }

    PresetManager& library() { return processor.getPresetManager(); }

    juce::File add (const juce::String& displayName, std::initializer_list<std::pair<const char*, float>> values = {})
    {
        return PresetFiles::write (processor, displayName, values);
    }

    //==============================================================================
    juce::CallOutBox* box()
    {
        for (auto* child : editor->getChildren())
            if (auto* found = dynamic_cast<juce::CallOutBox*> (child); found != nullptr && found->isVisible())
                return found;

        return nullptr;
    }

    KamDialog::PresetCalloutContent* browser()
    {
        auto* open = box();
        return open != nullptr ? dynamic_cast<KamDialog::PresetCalloutContent*> (open->getChildComponent (0)) : nullptr;
    }

    /** P, then the fade-in and JUCE's settling of the box run out. */
    void openBrowser()
    {
        window->pressKey (juce::KeyPress ('p'));
        ASSERT_NE (browser(), nullptr);
        MessageLoop::pumpFor (40);
        step (200);
    }

    bool browserGoes()
    {
        return MessageLoop::pumpUntil ([this] { return box() == nullptr; });
    }

    /** The browser's visible rows as "key" (presets, headers) or the kind's number (the rest). */
    juce::StringArray visibleRows()
    {
        juce::StringArray rows;

        if (auto* content = browser())
            for (const auto& row : content->getVisibleRows())
                rows.add (row.key.isNotEmpty() ? row.key : juce::String ((int) row.kind));

        return rows;
    }

    /** A real click on the first visible row of that key or kind number. */
    void clickRow (const juce::String& keyOrKind)
    {
        auto* content = browser();
        ASSERT_NE (content, nullptr);
        const auto index = visibleRows().indexOf (keyOrKind);
        ASSERT_GE (index, 0) << keyOrKind;

        auto& list = *dynamic_cast<juce::ListBox*> (content->getChildComponent (0));
        list.scrollToEnsureRowIsOnscreen (index);
        const auto row = list.getRowPosition (index, true);
        window->click (editor->getLocalPoint (&list, row.getCentre()));
    }

    void clickSavePreset() { clickRow (juce::String ((int) PresetMenuRow::savePreset)); }
    void clickDeletePreset() { clickRow (juce::String ((int) PresetMenuRow::deleteCurrentPreset)); }

    //==============================================================================
    juce::Component* dialog()
    {
        auto* host = dynamic_cast<KamDialog::EmbeddedDialogHost*> (editor->getTopDialogHost());
        return host != nullptr ? host->getContent() : nullptr;
    }

    /** The title and message the open dialog shows, "|" between, or "" without a dialog. */
    juce::String dialogText()
    {
        juce::StringArray texts;

        if (auto* content = dialog())
            for (auto* child : content->getChildren())
                if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && ! label->getText().startsWith ("kamVOX"))
                    texts.add (label->getText());

        return texts.joinIntoString ("|");
    }

    BarButton& dialogButton (const juce::String& name)
    {
        if (dialog() == nullptr)
        {
            ADD_FAILURE() << "no dialog open for " << name;
            throw std::runtime_error ("no dialog");
        }

        for (auto* child : dialog()->getChildren())
            if (auto* button = dynamic_cast<BarButton*> (child); button != nullptr && button->getName() == name && button->isVisible())
                return *button;

        ADD_FAILURE() << "no button " << name;
        throw std::runtime_error ("missing button");
    }

    KamDialog::KamDialogTextEditor& nameField()
    {
        for (auto* child : dialogButton ("CONFIRM").getParentComponent()->getChildren())
            if (auto* field = dynamic_cast<KamDialog::KamDialogTextEditor*> (child))
                return *field;

        ADD_FAILURE() << "no name field";
        throw std::runtime_error ("missing field");
    }

    void answer (const juce::String& buttonName)
    {
        auto& button = dialogButton (buttonName);
        window->click (editor->getLocalPoint (&button, button.getLocalBounds().getCentre()));
        MessageLoop::pumpFor (30);
    }

    /** Types the text into whatever has the keyboard, then Return. */
    void typeAndReturn (const juce::String& text)
    {
        window->typeText (text);
        window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
        MessageLoop::pumpFor (30);
    }

    //==============================================================================
    juce::String nameOfSlot (int slot)
    {
        juce::String names[2];
        processor.getSlotPresetNames (names[0], names[1]);
        return names[slot];
    }

    juce::String display() { return control<BarButton> ("presetDisplayButton").getButtonText(); }
    bool flashShows() { return control<EphemeralOverlay> ("presetFlashOverlay").isVisible(); }
    float drive() { return EditorTestSupport::plainValue (processor, "ts9DriveKnob"); }

    void letTheFlashEnd()
    {
        for (int i = 0; i < 4; ++i)
            step (200);
    }

    /** A preset loaded as the browser loads it, and its flash run out. */
    void loadThroughTheBrowser (const juce::String& name)
    {
        openBrowser();
        clickRow (name);
        ASSERT_TRUE (browserGoes());
        letTheFlashEnd();
    }

    bool hoverLocked (const juce::String& id) { return (bool) control<BarButton> (id).getProperties()[BarButton::menuHoverLockProperty]; }
};
