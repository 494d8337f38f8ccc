/*
 * Drives the editor's preset browser, its save, overwrite and delete dialogs and the top bar's
 * preset steps through a shown window, then checks what each leaves in the slot, the display, the
 * parameters and the preset files on disk. Each test writes preset files with add(), calls show()
 * before acting, opens the browser with P or openBrowser() and answers a dialog by its button text
 * or by a key; dialogText() reads the open dialog as "title|message", or "" when none is open. The
 * fixture's clock, moved by step() and clock.advance(), times the browser's fade-in and its reopen
 * block. The locale suite repeats the case-folding check once in each kind of locale.
 */
#include "EditorPresetsWindowFixture.h"

#include "PixelProbe.h"
#include "ScopedLocale.h"

#include <map>
#include <set>

using EditorTestSupport::setPlain;

using EditorPresetsWindowTest = EditorPresetsWindowFixture<>;

namespace
{
/** The same, once in each kind of locale a host may run in. */
class EditorPresetsWindowLocaleTest : public EditorPresetsWindowTest, public InEachLocale
{
};

// The ids of the three top-bar controls that the open browser locks in their hover look; the open,
// close and reopen tests check all three.
const char* const topBarPresetButtons[] = { "prevPresetButton", "presetDisplayButton", "nextPresetButton" };
} // namespace

// Runs each TEST_P once per entry of InEachLocale::kinds, with ScopedLocale::nameOf turning each
// kind into the instance's name in the test output.
INSTANTIATE_TEST_SUITE_P (Locales, EditorPresetsWindowLocaleTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

//==============================================================================
TEST_F (EditorPresetsWindowTest, PDropsTheBrowserUnderTheDisplayAndClosesItWithAShortBlock)
{
    // Beta is added before Alpha, yet the expected rows list Alpha first, so the rows follow the
    // names and not the order the files were written.
    add ("User/Beta");
    add ("User/Alpha");
    show();

    // The box comes up fully transparent; the 40 ms pump and a 150 ms step must carry its fade to
    // full opacity.
    window->pressKey (juce::KeyPress ('p'));
    ASSERT_NE (browser(), nullptr);
    EXPECT_EQ (box()->getAlpha(), 0.0f);
    MessageLoop::pumpFor (40);
    step (150);
    EXPECT_EQ (box()->getAlpha(), 1.0f);

    // Left of "<" by 80, 6 below the display; 28 pixels a row and 8 more.
    EXPECT_EQ (visibleRows(), juce::StringArray ({ "Factory", "Factory/Default", "User", "User/Alpha", "User/Beta", "2", "3", "4" }));
    // Worked height: the eight visible rows at 28 pixels each plus 8 give 8 * 28 + 8 = 232.
    EXPECT_EQ (box()->getBounds(), juce::Rectangle<int> (56, 55, 406, 8 * 28 + 8));
    // Row 1 is Factory/Default, the preset the slot holds after show(), so it is the row marked
    // current.
    EXPECT_TRUE (browser()->getVisibleRows()[1].isCurrent);

    for (const auto* id : topBarPresetButtons)
        EXPECT_TRUE (hoverLocked (id)) << id;

    // The same key closes the browser, and the hover locks must go with it.
    window->pressKey (juce::KeyPress ('p'));
    ASSERT_TRUE (browserGoes());

    for (const auto* id : topBarPresetButtons)
        EXPECT_FALSE (hoverLocked (id)) << id;

    // A second P right after the one that closed it does nothing; later it opens the browser.
    clock.advance (200);
    // The pump gives an open that runs later a chance to appear, so the null check cannot pass
    // only because nothing has run yet.
    window->pressKey (juce::KeyPress ('p'));
    MessageLoop::pumpFor (40);
    EXPECT_EQ (browser(), nullptr);

    // Together with the 200 ms above, 220 ms have passed since the close, which the test expects
    // to be past the block.
    clock.advance (20);
    window->pressKey (juce::KeyPress ('p'));
    EXPECT_NE (browser(), nullptr);
}

TEST_F (EditorPresetsWindowTest, TheBrowserGrowsWithItsRowsUpTo14ThenScrolls)
{
    // The factory header and default, the user header, the separator and the two actions: 6 rows.
    const std::pair<int, int> presetsAndHeights[] = { { 7, 372 }, { 8, 400 }, { 20, 400 } };
    show();

    for (const auto& [userPresets, height] : presetsAndHeights)
    {
        // The names start again at "Sound 1" in every round, so the rounds hold 7, 8 and 20
        // distinct names rather than a running sum of them.
        for (int i = 0; i < userPresets; ++i)
            add ("User/Sound " + juce::String (i + 1));

        openBrowser();
        EXPECT_EQ (box()->getHeight(), height) << userPresets;
        // Escape closes the browser so that the next round's openBrowser() builds its rows from
        // the files on disk at that point.
        window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (browserGoes());
    }
}

TEST_F (EditorPresetsWindowTest, AFoldedGroupStaysFoldedWhenTheBrowserOpensAgain)
{
    add ("User/Alpha");
    add ("User/Beta");
    show();

    openBrowser();
    // A click on the "User" header row folds the group: its presets leave the rows, and the
    // browser stays open.
    clickRow ("User");
    EXPECT_EQ (visibleRows(), juce::StringArray ({ "Factory", "Factory/Default", "User", "2", "3", "4" }));
    EXPECT_NE (browser(), nullptr);

    window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (browserGoes());
    openBrowser();
    EXPECT_EQ (visibleRows(), juce::StringArray ({ "Factory", "Factory/Default", "User", "2", "3", "4" }));
    // Six rows left after the fold: 6 * 28 + 8 = 176.
    EXPECT_EQ (box()->getHeight(), 6 * 28 + 8);
}

TEST_F (EditorPresetsWindowTest, ChoosingAPresetLoadsItWithoutEverTouchingBypass)
{
    add ("User/Alpha", { { "ts9DriveKnob", 7.5f }, { "bypassOn", 0.0f } });
    show();
    // Bypass is switched on after show(), while the preset's own file stores it off, so a load
    // that applied bypass would be visible.
    setPlain (processor, "bypassOn", 1.0f);
    // Records every bypass change the host is told of; the record must stay empty, so the load may
    // not even send an unchanged value.
    HostRecord bypassSeenByHost (parameter ("bypassOn"));

    openBrowser();
    clickRow ("User/Alpha");

    EXPECT_EQ (drive(), 7.5f);
    EXPECT_TRUE (isOn ("bypassOn"));
    EXPECT_TRUE (bypassSeenByHost.entries.isEmpty()) << bypassSeenByHost.entries.joinIntoString (" ");
    EXPECT_EQ (nameOfSlot (0), "User/Alpha");
    // The display shows only the leaf of the key, with a space on each side and no group name.
    EXPECT_EQ (display(), " Alpha ");
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_TRUE (flashShows());
    EXPECT_TRUE (browserGoes());
}

TEST_F (EditorPresetsWindowTest, StepsWrapRoundThroughTheGroups)
{
    add ("User/Alpha");
    add ("User/Beta");
    show();

    const auto shiftRight = juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    const auto shiftLeft = juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);

    // From Factory/Default, Shift+Right visits Alpha, then Beta, then wraps past the last user
    // preset back to the factory default.
    for (const auto* expected : { "User/Alpha", "User/Beta", "Factory/Default" })
    {
        window->pressKey (shiftRight);
        EXPECT_EQ (nameOfSlot (0), expected);
    }

    // Shift+Left from the factory default wraps the other way, to the last preset in the list.
    window->pressKey (shiftLeft);
    EXPECT_EQ (nameOfSlot (0), "User/Beta");
    EXPECT_EQ (display(), " Beta ");

    // The "<" and ">" buttons step through the same order as the Shift+arrow keys.
    window->click (centreOf ("prevPresetButton"));
    EXPECT_EQ (nameOfSlot (0), "User/Alpha");
    window->click (centreOf ("nextPresetButton"));
    EXPECT_EQ (nameOfSlot (0), "User/Beta");
}

TEST_F (EditorPresetsWindowTest, APresetThatDoesNotLoadChangesNothing)
{
    add ("User/Alpha", { { "ts9DriveKnob", 3.0f } });
    const auto broken = add ("User/Broken");
    // Overwrites the file with XML cut off inside a tag, so loading it must fail while its row
    // still shows in the browser.
    ASSERT_TRUE (broken.replaceWithText ("<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\""));
    show();
    loadThroughTheBrowser ("User/Alpha");
    setPlain (processor, "ts9DriveKnob", 6.0f);
    // The 16 ms step lets the edited drive reach the slot's dirty state before the check.
    step (16);
    ASSERT_TRUE (processor.isSlotDirty (0));

    openBrowser();
    clickRow ("User/Broken");
    ASSERT_TRUE (browserGoes());

    // A failed load keeps everything as it was: the edited drive of 6, the slot's name, its dirty
    // flag and its " Alpha * " display, and it shows no flash.
    EXPECT_EQ (drive(), 6.0f);
    EXPECT_EQ (nameOfSlot (0), "User/Alpha");
    EXPECT_TRUE (processor.isSlotDirty (0));
    EXPECT_EQ (display(), " Alpha * ");
    EXPECT_FALSE (flashShows());
}

TEST_F (EditorPresetsWindowTest, APresetGoneBehindTheWindowsBackFallsBackToOneThatIsThere)
{
    const auto goneFirst = add ("User/Gone 1", { { "ts9DriveKnob", 9.0f } });
    const auto goneSecond = add ("User/Gone 2", { { "ts9DriveKnob", 9.0f } });
    const auto kept = add ("User/Kept", { { "ts9DriveKnob", 2.0f } });
    show();

    // Each preset is chosen in the browser after its file went.
    const auto chooseGone = [this] (const juce::File& file, const juce::String& name) {
        letTheFlashEnd();
        setPlain (processor, "ts9DriveKnob", 8.0f);
        openBrowser();
        file.deleteFile();
        clickRow (name);
        EXPECT_TRUE (browserGoes());
    };

    // The factory default is there: it takes the gone preset's place.
    chooseGone (goneFirst, "User/Gone 1");
    EXPECT_EQ (nameOfSlot (0), "Factory/Default");
    EXPECT_EQ (display(), " Default ");
    // 5 is the factory default's drive, proving its values were loaded and not just its name.
    EXPECT_EQ (drive(), 5.0f);

    // Without it, the first listed preset that is still there is loaded, name and values.
    library().factoryFolder.getChildFile ("Default.kam").deleteFile();
    chooseGone (goneSecond, "User/Gone 2");
    EXPECT_EQ (nameOfSlot (0), "User/Kept");
    EXPECT_EQ (display(), " Kept ");
    EXPECT_EQ (drive(), 2.0f);

    // With no file left at all, the slot keeps its name (not "Factory/Default") and the settings stay.
    chooseGone (kept, "User/Kept");
    // Drive stays at the 8 set in chooseGone, so nothing was loaded at all.
    EXPECT_EQ (nameOfSlot (0), "User/Kept");
    EXPECT_EQ (drive(), 8.0f);
    EXPECT_FALSE (flashShows());
}

//==============================================================================
TEST_F (EditorPresetsWindowTest, SavingWritesTheUserPresetAndShowsItClean)
{
    add ("User/Alpha", { { "ts9DriveKnob", 3.0f } });
    show();
    loadThroughTheBrowser ("User/Alpha");
    setPlain (processor, "ts9DriveKnob", 6.5f);
    step (16);
    // The asterisk marks the slot as changed since its preset was loaded.
    ASSERT_EQ (display(), " Alpha * ");

    openBrowser();
    clickSavePreset();
    ASSERT_TRUE (browserGoes());
    EXPECT_EQ (dialogText(), "Save Preset|Enter a name for the new preset");
    // The name prompt starts with the leaf of the slot's current preset.
    EXPECT_EQ (nameField().getText(), "Alpha");

    typeAndReturn ("new sound");
    // No dialog stays open, since the new name matches no file and so raises no overwrite
    // question.
    EXPECT_EQ (editor->getDialogHostCount(), 0);

    const auto file = library().userFolder.getChildFile ("new sound.kam");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "User/new sound");
    EXPECT_EQ (display(), " new sound ");
    EXPECT_FALSE (processor.isSlotDirty (0));

    // Drive is moved away from 6.5 before reloading, so the check below proves the value came out
    // of the written file.
    setPlain (processor, "ts9DriveKnob", 1.0f);
    loadThroughTheBrowser ("User/new sound");
    EXPECT_EQ (drive(), 6.5f);
}

TEST_F (EditorPresetsWindowTest, AnUnusableNameIsRefusedWithItsReasonAndNothingIsWritten)
{
    // Each typed name with the reason the Invalid Name dialog must give: blanks only, dots only,
    // and two names reserved on Windows.
    const std::pair<const char*, const char*> names[] = {
        { "   ", "Preset name is invalid." },
        { "...", "Preset name is invalid." },
        { "con", "Preset name is reserved on Windows." },
        { "lpt1", "Preset name is reserved on Windows." },
    };

    show();

    for (const auto& [typed, reason] : names)
    {
        SCOPED_TRACE (typed);
        openBrowser();
        clickSavePreset();
        ASSERT_TRUE (browserGoes());
        typeAndReturn (typed);

        EXPECT_EQ (dialogText(), juce::String ("Invalid Name|") + reason);
        answer ("OK");
        EXPECT_EQ (editor->getDialogHostCount(), 0);
        // A recursive search, so a file written at any depth under the user folder would fail the
        // check.
        EXPECT_TRUE (library().userFolder.findChildFiles (juce::File::findFiles, true).isEmpty());
    }
}

TEST_F (EditorPresetsWindowTest, AnExistingNameInAnyCaseAsksBeforeItIsOverwritten)
{
    const auto existing = add ("User/Crunch", { { "ts9DriveKnob", 2.0f } });
    // The file's exact text before any save attempt; each cancelled attempt must leave it byte for
    // byte the same.
    const auto before = existing.loadFileAsString();
    show();
    // Drive 8 differs from the file's 2, so an overwrite is sure to change the text.
    setPlain (processor, "ts9DriveKnob", 8.0f);

    const auto saveAs = [this] (const juce::String& name) {
        openBrowser();
        clickSavePreset();
        ASSERT_TRUE (browserGoes());
        typeAndReturn (name);
    };

    // Asked with the name the preset keeps, not the spelling typed.
    saveAs ("crunch");
    // The question quotes the stored name "Crunch", not the lowercase "crunch" that was typed.
    EXPECT_EQ (dialogText(), "Overwrite Preset|\"Crunch\" already exists. Overwrite it?");
    answer ("Cancel");
    EXPECT_EQ (existing.loadFileAsString(), before);

    saveAs ("Crunch");
    // Esc closes the question like Cancel, writing nothing.
    window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return editor->getDialogHostCount() == 0; }));
    EXPECT_EQ (existing.loadFileAsString(), before);

    saveAs ("CRUNCH");
    answer ("Overwrite");
    EXPECT_NE (existing.loadFileAsString(), before);
    // Still one file after the overwrite: the differently cased name replaced Crunch.kam rather
    // than adding a second file.
    EXPECT_EQ (library().userFolder.findChildFiles (juce::File::findFiles, false).size(), 1);
    EXPECT_EQ (nameOfSlot (0), "User/Crunch");
    EXPECT_FALSE (processor.isSlotDirty (0));
    EXPECT_EQ (drive(), 8.0f);
}

TEST_P (EditorPresetsWindowLocaleTest, ANameOfAnyScriptThatDiffersOnlyInCaseAsksBeforeItIsOverwritten)
{
    const auto greek = add (juce::String::fromUTF8 ("User/Ελληνικά"), { { "ts9DriveKnob", 2.0f } });
    const auto cyrillic = add (juce::String::fromUTF8 ("User/Кириллица"), { { "ts9DriveKnob", 3.0f } });
    const auto greekBefore = greek.loadFileAsString();
    const auto cyrillicBefore = cyrillic.loadFileAsString();
    show();
    setPlain (processor, "ts9DriveKnob", 8.0f);

    const auto saveAs = [this] (const char* name) {
        openBrowser();
        clickSavePreset();
        ASSERT_TRUE (browserGoes());
        typeAndReturn (juce::String::fromUTF8 (name));
    };

    // Counts only files directly in the user folder; two means the lowercase attempt wrote no new
    // file.
    const auto userPresets = [this] { return library().userFolder.findChildFiles (juce::File::findFiles, false).size(); };

    // Typed in small letters: the question names the preset as it is, and nothing is written.
    saveAs ("ελληνικά");
    EXPECT_EQ (userPresets(), 2);
    EXPECT_EQ (dialogText(), juce::String::fromUTF8 ("Overwrite Preset|\"Ελληνικά\" already exists. Overwrite it?"));
    answer ("Cancel");
    EXPECT_EQ (greek.loadFileAsString(), greekBefore);

    saveAs ("кириллица");
    EXPECT_EQ (dialogText(), juce::String::fromUTF8 ("Overwrite Preset|\"Кириллица\" already exists. Overwrite it?"));
    window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return editor->getDialogHostCount() == 0; }));
    EXPECT_EQ (cyrillic.loadFileAsString(), cyrillicBefore);
    EXPECT_EQ (userPresets(), 2);

    // In capitals, the accent too: written over under its own name, with no second file.
    saveAs ("ΕΛΛΗΝΙΚΆ");
    answer ("Overwrite");
    EXPECT_NE (greek.loadFileAsString(), greekBefore);
    EXPECT_EQ (userPresets(), 2);
    EXPECT_EQ (nameOfSlot (0), juce::String::fromUTF8 ("User/Ελληνικά"));

    // The browser lists it once, as the current preset.
    openBrowser();
    juce::StringArray presets;

    // Only preset rows count; headers, the separator and the actions are skipped, and " current"
    // tags the slot's preset.
    for (const auto& row : browser()->getVisibleRows())
        if (row.kind == PresetMenuRow::preset)
            presets.add (row.key + (row.isCurrent ? " current" : ""));

    const juce::StringArray expected { "Factory/Default", juce::String::fromUTF8 ("User/Ελληνικά current"), juce::String::fromUTF8 ("User/Кириллица") };
    EXPECT_EQ (presets, expected) << presets.joinIntoString (", ");
}

TEST_F (EditorPresetsWindowTest, ASaveThatFailsSaysWhyAndLoadsNothing)
{
    const auto old = add ("User/Alpha", { { "ts9DriveKnob", 1.0f } });
    const auto before = old.loadFileAsString();
    // A read-only file makes the confirmed overwrite fail after the question.
    ASSERT_TRUE (old.setReadOnly (true));
    show();
    setPlain (processor, "ts9DriveKnob", 9.0f);

    // Over a read-only preset: confirmed, the write is refused, and the old file is not loaded
    // over the settings that were to be saved.
    openBrowser();
    clickSavePreset();
    ASSERT_TRUE (browserGoes());
    typeAndReturn ("Alpha");
    ASSERT_EQ (dialogText(), "Overwrite Preset|\"Alpha\" already exists. Overwrite it?");
    answer ("Overwrite");

    // The message names the file by its leaf and says why the write failed.
    EXPECT_EQ (dialogText(), "Save Failed|Could not write the preset file.\n\nThe file \"Alpha.kam\" is read-only.");
    EXPECT_EQ (old.loadFileAsString(), before);
    EXPECT_EQ (drive(), 9.0f);
    // The failed save neither renames the slot nor loads the old file, so drive keeps the unsaved
    // 9.
    EXPECT_EQ (nameOfSlot (0), "Factory/Default");
    answer ("OK");

    // With a folder where the preset would go, the save names it.
    ASSERT_TRUE (library().userFolder.getChildFile ("Taken.kam").createDirectory());
    openBrowser();
    clickSavePreset();
    ASSERT_TRUE (browserGoes());
    typeAndReturn ("Taken");
    EXPECT_EQ (dialogText(), "Save Failed|Could not write the preset file.\n\nA folder named \"Taken.kam\" is in the way in \"" + library().userFolder.getFullPathName() + "\".");
    EXPECT_EQ (nameOfSlot (0), "Factory/Default");
    // Restores write permission on the file created above.
    ASSERT_TRUE (old.setReadOnly (false));
}

TEST_F (EditorPresetsWindowTest, ASaveMakesThePresetsFolderRemovedWhileTheHostRunsAgain)
{
    show();
    setPlain (processor, "ts9DriveKnob", 9.0f);
    // Removes the whole presets tree, the user and factory folders included, after the editor is
    // shown.
    library().presetsRoot.deleteRecursively();

    openBrowser();
    clickSavePreset();
    ASSERT_TRUE (browserGoes());
    typeAndReturn ("fresh");

    // No dialog: the save creates the user folder again and writes the file into it.
    EXPECT_EQ (editor->getDialogHostCount(), 0);
    EXPECT_TRUE (library().userFolder.getChildFile ("fresh.kam").existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "User/fresh");
    EXPECT_EQ (drive(), 9.0f);
}

TEST_F (EditorPresetsWindowTest, TheLongestNameTheDialogTakesSavesAndALongerOneIsRefusedWithWhy)
{
    // Four bytes each in UTF-8: 62 and ".kam" fill the 255 bytes a Linux file name may have.
    const auto guitar = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb8");
    show();

    const auto saveAs = [this] (const juce::String& name) {
        openBrowser();
        clickSavePreset();
        ASSERT_TRUE (browserGoes());
        // setText puts in characters that a typed key press could not give.
        nameField().setText (name);
        answer ("CONFIRM");
    };

    // 64 characters of 4 bytes each are 256 bytes before ".kam", more than a Linux file name may
    // hold, so the name is refused.
    saveAs (juce::String::repeatedString (guitar, 64));
    EXPECT_EQ (dialogText(), "Invalid Name|Preset name is too long.");
    answer ("OK");
    EXPECT_TRUE (library().userFolder.findChildFiles (juce::File::findFiles, true).isEmpty());

    // 62 characters are the most: 63 would make 63 * 4 + 4 = 256 bytes, one over the limit.
    const auto longest = juce::String::repeatedString (guitar, 62);
    setPlain (processor, "ts9DriveKnob", 8.0f);
    saveAs (longest);
    EXPECT_EQ (editor->getDialogHostCount(), 0);
    EXPECT_TRUE (library().userFolder.getChildFile (longest + ".kam").existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "User/" + longest);
    EXPECT_FALSE (processor.isSlotDirty (0));
}

//==============================================================================
TEST_F (EditorPresetsWindowTest, DeletingAUserPresetAsksThenRemovesItAndGoesBackToTheDefault)
{
    const auto file = add ("User/Alpha", { { "ts9DriveKnob", 7.0f } });
    show();
    loadThroughTheBrowser ("User/Alpha");
    // Bypass is turned on so the check below shows that loading the default after a delete leaves
    // bypass alone.
    setPlain (processor, "bypassOn", 1.0f);

    openBrowser();
    clickDeletePreset();
    ASSERT_TRUE (browserGoes());
    // The question names the preset by its full key, group included, on a line of its own.
    EXPECT_EQ (dialogText(), "Delete Preset|Are you sure you want to permanently delete\n\"User/Alpha\"?");
    answer ("Cancel");
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "User/Alpha");

    openBrowser();
    clickDeletePreset();
    answer ("Delete");
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (nameOfSlot (0), "Factory/Default");
    EXPECT_EQ (display(), " Default ");
    // 5 is the factory default's drive, so the default's values are loaded and not only its name.
    EXPECT_EQ (drive(), 5.0f);
    EXPECT_TRUE (isOn ("bypassOn"));

    openBrowser();
    EXPECT_FALSE (visibleRows().contains ("User/Alpha"));
}

TEST_F (EditorPresetsWindowTest, OnlyUserAndLoosePresetsAreDeletedAndAFailureChangesNothing)
{
    struct Case
    {
        const char* preset;
        bool goneBehindTheWindowsBack;
        const char* message; // "" when the file is deleted
    };

    // A preset outside any group is deleted without error; a user file removed while the question
    // is open reports that it could not be found.
    const Case cases[] = {
        { "Loose", false, "" },
        { "User/Alpha", true, "Delete Failed|The preset file could not be found." },
    };

    show();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.preset);
        const auto file = add (c.preset, { { "ts9DriveKnob", 4.0f } });
        loadThroughTheBrowser (c.preset);
        setPlain (processor, "ts9DriveKnob", 6.0f);

        openBrowser();
        clickDeletePreset();

        // The file goes while the question is already open, after the browser last saw it.
        if (c.goneBehindTheWindowsBack)
            file.deleteFile();

        answer ("Delete");
        // An empty expected message means no dialog may follow the delete.
        EXPECT_EQ (dialogText(), c.message);

        if (juce::String (c.message).isEmpty())
        {
            EXPECT_FALSE (file.exists());
            EXPECT_EQ (nameOfSlot (0), "Factory/Default");
            continue;
        }

        answer ("OK");
        // After a failed delete the file exists exactly when it was not removed behind the
        // window's back.
        EXPECT_EQ (file.existsAsFile(), ! c.goneBehindTheWindowsBack);
        EXPECT_EQ (nameOfSlot (0), c.preset);
        // Drive stays at 6: a failed delete loads nothing, not even the default.
        EXPECT_EQ (drive(), 6.0f);
    }
}

TEST_F (EditorPresetsWindowTest, APresetOutsideTheUserFoldersCannotEvenBeAskedToBeDeleted)
{
    const auto file = add ("Bank/Pad", { { "ts9DriveKnob", 4.0f } });
    show();
    loadThroughTheBrowser ("Bank/Pad");

    // The action is greyed as for a factory preset: a click closes the browser and asks nothing.
    openBrowser();
    clickDeletePreset();
    ASSERT_TRUE (browserGoes());
    // The pump gives any dialog raised later time to appear before the count is checked.
    MessageLoop::pumpFor (50);
    EXPECT_EQ (editor->getDialogHostCount(), 0);
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "Bank/Pad");
}

TEST_F (EditorPresetsWindowTest, ADeleteAnswersForThePresetItAskedAbout)
{
    const auto alpha = add ("User/Alpha");
    const auto beta = add ("User/Beta");
    show();
    loadThroughTheBrowser ("User/Beta");
    // After this key press the test expects slot 1 to be active, so Alpha loads into slot 1 while
    // slot 0 keeps Beta.
    window->pressKey (juce::KeyPress ('a'));
    loadThroughTheBrowser ("User/Alpha");
    ASSERT_EQ (processor.getActiveSlot(), 1);

    openBrowser();
    clickDeletePreset();
    ASSERT_EQ (dialogText(), "Delete Preset|Are you sure you want to permanently delete\n\"User/Alpha\"?");

    // The host switches the slot while the question is open: the window shows User/Beta.
    processor.switchToA();
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return display() == " Beta "; }));

    answer ("Delete");
    // The delete removes User/Alpha, the preset the question named, and not Beta, the one shown
    // when the answer came.
    EXPECT_FALSE (alpha.exists());
    EXPECT_TRUE (beta.existsAsFile());
    EXPECT_EQ (nameOfSlot (0), "User/Beta");
    EXPECT_EQ (display(), " Beta ");
}

TEST_F (EditorPresetsWindowTest, AFactoryPresetIsNeverDeleted)
{
    add ("User/Alpha");
    show();
    const auto factoryDefault = library().factoryFolder.getChildFile ("Default.kam");

    // Its delete action does nothing but close the browser.
    openBrowser();
    EXPECT_EQ (visibleRows()[1], "Factory/Default");
    clickDeletePreset();
    ASSERT_TRUE (browserGoes());
    MessageLoop::pumpFor (50);
    EXPECT_EQ (editor->getDialogHostCount(), 0);

    // A host restore that shows a factory preset while the browser is open is answered too.
    loadThroughTheBrowser ("User/Alpha");
    openBrowser();
    // Both slots are set to the factory default while the browser is open, so the delete click
    // below meets a factory preset and must refuse with a message.
    processor.setSlotPresetNames ("Factory/Default", "Factory/Default");
    processor.requestUiUpdate();
    ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return display() == " Default "; }));
    clickDeletePreset();
    EXPECT_EQ (dialogText(), "Delete Preset|Factory presets cannot be deleted.");
    EXPECT_TRUE (factoryDefault.existsAsFile());
}

TEST_F (EditorPresetsWindowTest, TheKeyboardStaysInEachPresetDialogWhereReturnAndEscAnswerIt)
{
    const auto file = add ("User/Alpha", { { "ts9DriveKnob", 7.0f } });
    show();
    loadThroughTheBrowser ("User/Alpha");
    const auto saved = file.loadFileAsString();

    // Tab and Shift+Tab round the open dialog: the focus stays in it, never on one of its
    // buttons (nothing would show which) nor on the window's own controls behind the dim.
    const auto tabAround = [this] {
        auto* host = editor->getTopDialogHost();
        ASSERT_NE (host, nullptr);

        // Three Tabs forward and four back, so the focus wraps in both directions around the
        // dialog.
        for (const auto shift : { false, false, false, true, true, true, true })
        {
            window->pressKey (juce::KeyPress (juce::KeyPress::tabKey, shift ? juce::ModifierKeys::shiftModifier : 0, 0));
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            // Focus must be the dialog host itself or a child of it, never a control of the window
            // behind it.
            ASSERT_TRUE (focused == host || host->isParentOf (focused));
            ASSERT_EQ (dynamic_cast<juce::Button*> (focused), nullptr);
        }
    };

    const auto press = [this] (int keyCode) {
        window->pressKey (juce::KeyPress (keyCode));
        // Returns whether every dialog is gone after the key, pumping the message loop until it
        // is.
        return MessageLoop::pumpUntil ([this] { return editor->getDialogHostCount() == 0; });
    };

    const auto answerTheDeleteQuestion = [&] (int keyCode) {
        openBrowser();
        clickDeletePreset();
        ASSERT_TRUE (browserGoes());
        tabAround();
        ASSERT_TRUE (press (keyCode));
    };

    // The delete question: Esc keeps the preset.
    answerTheDeleteQuestion (juce::KeyPress::escapeKey);
    EXPECT_TRUE (file.existsAsFile());

    // The name prompt: Tab stays in the field, Return there answers with the typed name, and the
    // overwrite question it asks takes Esc, which writes nothing.
    openBrowser();
    clickSavePreset();
    ASSERT_TRUE (browserGoes());
    tabAround();
    typeAndReturn ("alpha");
    ASSERT_EQ (dialogText(), "Overwrite Preset|\"Alpha\" already exists. Overwrite it?");
    tabAround();
    ASSERT_TRUE (press (juce::KeyPress::escapeKey));
    EXPECT_EQ (file.loadFileAsString(), saved);

    // The delete question again: Return deletes.
    answerTheDeleteQuestion (juce::KeyPress::returnKey);
    EXPECT_FALSE (file.exists());

    // None of the keys pressed above may reach the host frame behind the editor.
    EXPECT_TRUE (frame.keysReachingHost.isEmpty());
}

TEST_F (EditorPresetsWindowTest, ANameInAnyScriptDrawsEveryCharacterInTheDisplayTheBrowserAndTheNameField)
{
    // Latin with accents, Japanese and a tick: the embedded face lacks the last three.
    const auto name = juce::String::fromUTF8 ("\xc3\xbc"
                                              "berdrive \xc3\xb1 \xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93");
    // The characters of the name that the embedded face lacks, checked separately by
    // drawsEveryCharacter.
    const auto otherScripts = juce::String::fromUTF8 ("\xe6\x97\xa5\xe6\x9c\xac\xe2\x9c\x93");
    show();

    // Every picture is taken as a user comes to it, with the user's preset of that name the one
    // the slot shows, and the pointer away from the top bar and the browser.
    const auto showPreset = [this] (const juce::String& leaf) {
        // Each call first removes the previous user presets, so the slot's preset is the only one
        // of that leaf.
        PresetFiles::keepOnlyTheDefault (library());
        add ("User/" + leaf);
        processor.setSlotPresetName (0, "User/" + leaf);
        processor.requestUiUpdate();
        EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return display() == " " + leaf + " "; }));
        // The pointer leaves the top bar and browser so no hover look changes the pixels taken.
        window->moveMouse (bareBackground);
    };

    EXPECT_TRUE (PixelProbe::drawsEveryCharacter (name, otherScripts, [&] (const juce::String& leaf) {
        showPreset (leaf);
        return PixelProbe::snapshotOf (control<BarButton> ("presetDisplayButton"));
    }));

    EXPECT_TRUE (PixelProbe::drawsEveryCharacter (name, otherScripts, [&] (const juce::String& leaf) {
        showPreset (leaf);
        openBrowser();
        // The row as the open browser paints it.
        auto& list = *dynamic_cast<juce::ListBox*> (browser()->getChildComponent (0));
        const auto row = visibleRows().indexOf ("User/" + leaf);
        // A transparent image of one row, into which paintListBoxItem draws the user preset's row
        // directly.
        juce::Image picture (juce::Image::ARGB, list.getVisibleRowWidth(), list.getRowHeight(), true);
        juce::Graphics g (picture);
        browser()->paintListBoxItem (row, g, picture.getWidth(), picture.getHeight(), list.isRowSelected (row));

        // Closed by P, which may open it again once its short block has passed.
        window->pressKey (juce::KeyPress ('p'));
        EXPECT_TRUE (browserGoes());
        // Steps one millisecond past the reopen block, so the next call's openBrowser() can open
        // it again.
        step (BravikPorviscoAudioProcessorEditor::presetReopenBlockMs + 1);
        return picture;
    }));

    EXPECT_TRUE (PixelProbe::drawsEveryCharacter (name, otherScripts, [&] (const juce::String& leaf) {
        showPreset (leaf);
        openBrowser();
        clickSavePreset();
        EXPECT_TRUE (browserGoes());
        EXPECT_EQ (nameField().getText(), leaf);

        // The caret blinks on its own timer: it is no glyph.
        nameField().setCaretVisible (false);
        const auto picture = PixelProbe::snapshotOf (nameField());
        answer ("CANCEL");
        return picture;
    }));
}

TEST_F (EditorPresetsWindowTest, EveryEntryLoadsStepsToAndDeletesItsOwnFile)
{
    // Each file with a drive of its own.
    std::map<juce::String, std::pair<juce::File, float>> presetOf { { "Factory/Default", { library().factoryFolder.getChildFile ("Default.kam"), 5.0f } } };
    auto driveValue = 0.5f;

    for (const auto& [path, name] : PresetFiles::awkwardlyNamed)
    {
        presetOf[juce::String::fromUTF8 (name)] = { PresetFiles::writeFile (processor, juce::String::fromUTF8 (path), { { "ts9DriveKnob", driveValue } }), driveValue };
        // Steps drive by 0.5 but jumps from 4.5 to 5.5, so no written preset shares the default's
        // 5 and each drive identifies one file.
        driveValue += driveValue == 4.5f ? 1.0f : 0.5f; // the default's is 5
    }

    show();

    // ">" and "<" from the default: each preset once, with its own values, then the default again.
    for (const auto* button : { "nextPresetButton", "prevPresetButton" })
    {
        std::set<juce::String> visited;

        // One click per entry, the default included, makes a full cycle back to Factory/Default.
        for (size_t i = 0; i < presetOf.size(); ++i)
        {
            window->click (centreOf (button));
            const auto shown = nameOfSlot (0);
            // The shown key must be one of the files written, so a name with no file behind it
            // fails here.
            ASSERT_EQ (presetOf.count (shown), 1u) << shown;
            EXPECT_EQ (drive(), presetOf[shown].second) << shown;
            visited.insert (shown);
        }

        EXPECT_EQ (nameOfSlot (0), "Factory/Default") << button;
        EXPECT_EQ (visited.size(), presetOf.size()) << button;
    }

    // A click on each row loads that row's preset, and shows it as the current one.
    for (const auto& [name, preset] : presetOf)
    {
        loadThroughTheBrowser (name);
        EXPECT_EQ (nameOfSlot (0), name);
        EXPECT_EQ (drive(), preset.second) << name;

        openBrowser();
        juce::StringArray current;

        // Exactly one row may be current, and it must be the preset just loaded.
        for (const auto& row : browser()->getVisibleRows())
            if (row.isCurrent)
                current.add (row.key);

        EXPECT_EQ (current, juce::StringArray (name));
        window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (browserGoes());
    }

    // Deleting the shown preset takes its own file, and no other.
    for (const auto* name : { "User/Spaced ", "User/\xc3\x84RGER", "User/Mix.KAM" })
    {
        const auto shown = juce::String::fromUTF8 (name);
        loadThroughTheBrowser (shown);
        openBrowser();
        clickDeletePreset();
        ASSERT_TRUE (browserGoes());
        answer ("Delete");

        EXPECT_FALSE (presetOf[shown].first.exists()) << name;
        // Erased so that the loop below checks only the files that must still exist.
        presetOf.erase (shown);

        for (const auto& [other, preset] : presetOf)
            EXPECT_TRUE (preset.first.existsAsFile()) << name << " took " << other;
    }
}

//==============================================================================
TEST_F (EditorPresetsWindowTest, CCopiesAKnobTurnedAMomentAgo)
{
    show();

    // The knob sets the parameter; the parameter tree catches up only on its own timer.
    control<InteractiveSlider> ("driveKnob").setValue (8.25, juce::sendNotificationSync);
    window->pressKey (juce::KeyPress ('c'));

    juce::ValueTree copied;
    // Copying with C fills slot 1's state, and it must hold the 8.25 just set on the knob.
    ASSERT_TRUE (processor.getSlotStateTree (1, copied));
    EXPECT_EQ ((float) copied.getChildWithProperty ("id", "ts9DriveKnob")["value"], 8.25f);
}

TEST_F (EditorPresetsWindowTest, ClosingTheWindowWithTheBrowserOpenLeavesNothingBehind)
{
    add ("User/Alpha");
    show();
    openBrowser();
    // The SafePointer becomes null once the call-out box is deleted, so it shows whether the box
    // outlived the window.
    juce::Component::SafePointer<juce::CallOutBox> openBox (box());

    // The window goes first and then the editor, and the pump waits until the open box is gone as
    // well.
    window.reset();
    editor.reset();
    EXPECT_TRUE (MessageLoop::pumpUntil ([&openBox] { return openBox == nullptr; }));

    // A new window starts with the browser closed and no hover lock.
    editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor);
    frame.addAndMakeVisible (*editor);
    show();

    for (const auto* id : topBarPresetButtons)
        EXPECT_FALSE (hoverLocked (id)) << id;

    openBrowser();
    EXPECT_TRUE (visibleRows().contains ("User/Alpha"));
}
