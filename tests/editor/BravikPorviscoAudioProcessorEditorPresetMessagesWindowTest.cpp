#include "EditorPresetsWindowFixture.h"

#include "DialogMessageCheck.h"
#include "Environment.h"
#include "FileWriteError.h"
#include "LongestDialogMessages.h"
#include "PresetMessages.h"

#include <cerrno>
#include <cstring>

namespace
{
/** A home of the test's own so deep in folders (of 30 letters each, with no space to break a line
    at) that the user presets' folder has a path of 260 characters, as long as Windows allows. */
struct DeepHome
{
    DeepHome()
    {
        const juce::String presets ("/.config/kamVOX/PORVISCO/Presets/User");
        const auto length = LongestDialogMessages::folderPathLength - presets.length();
        auto path = home.getFolder().getFullPathName();

        for (auto run = 0; path.length() < length; run = (run + 1) % 31)
            path += run == 0 && path.length() + 1 < length ? '/' : 'W';

        juce::File (path).createDirectory();
        Environment::set ("HOME", path);
    }

    TemporaryHome home;
};

/** The save flow's messages about a user folder with a path as long as it gets. */
class EditorPresetMessagesWindowTest : public EditorPresetsWindowFixture<DeepHome>
{
protected:
    EditorPresetMessagesWindowTest() { EXPECT_EQ (library().userFolder.getFullPathName().length(), LongestDialogMessages::folderPathLength); }

    /** Save Preset from the browser, the name in its field (typed keys give lower-case letters
        only), then a click on "CONFIRM". */
    void saveAs (const juce::String& name)
    {
        openBrowser();
        clickSavePreset();
        ASSERT_TRUE (browserGoes());
        nameField().setText (name);
        answer ("CONFIRM");
    }
};
} // namespace

//==============================================================================
TEST_F (EditorPresetMessagesWindowTest, AUserFolderThatIsAFileIsNamedWholeInSaveFailed)
{
    // Where the user presets' folder belongs lies a plain file named "User".
    const auto folder = library().userFolder;
    ASSERT_TRUE (folder.deleteRecursively());
    ASSERT_TRUE (folder.replaceWithText ("not a folder"));
    show();

    saveAs ("fresh");

    const auto message = "Could not write the preset file.\n\nA file stands where the folder \"" + folder.getFullPathName() + "\" should be.";
    ASSERT_EQ (dialogText(), "Save Failed|" + message);
    EXPECT_TRUE (showsMessageWhole (*editor, message));
    EXPECT_TRUE (folder.existsAsFile());
}

TEST_F (EditorPresetMessagesWindowTest, TheLongestQuestionAndSaveFailedShowWhole)
{
    // A name of 64 of the widest letters, in words as long as the folders: "Save Failed" at its
    // longest kind, the file and folder named and the system's own words for what failed, in as
    // many lines as any takes. Its file is a link to itself, so writing fails.
    const auto name = LongestDialogMessages::presetName ('W', 30);
    const auto file = library().userFolder.getChildFile (name + ".kam");
    ASSERT_TRUE (file.createSymbolicLink (file, false));
    show();

    saveAs (name);

    const auto message = PresetMessages::saveFailed (FileWriteError::describe (FileWriteError::Cause::other, file, std::strerror (ELOOP)));
    ASSERT_EQ (dialogText(), "Save Failed|" + message);
    EXPECT_TRUE (showsMessageWhole (*editor, message));
    answer ("OK");

    // The question before an overwrite, about a name of 64 of them in one word.
    const auto oneWord = LongestDialogMessages::presetName ('W', LongestDialogMessages::presetNameLength);
    add ("User/" + oneWord);
    saveAs (oneWord);

    const auto question = LongestDialogMessages::overwriteQuestion (oneWord);
    ASSERT_EQ (dialogText(), "Overwrite Preset|" + question);
    EXPECT_TRUE (showsMessageWhole (*editor, question));
}
