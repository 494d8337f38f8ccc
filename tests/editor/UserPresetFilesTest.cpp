/*
 * Tests UserPresetFiles, which turns a name typed in the save prompt into a user-folder file,
 * writes the processor's state to it, and deletes presets by display name. checkSaveName cleans
 * the name, rejects empty and Windows-reserved names, and matches an existing user preset ignoring
 * case, preferring the exact spelling. write makes missing folders again and says why a write
 * failed, while deletePreset and canDelete accept only presets in the User folder or directly in
 * the presets folder. Each test starts from a temporary home with only the factory Default.
 */
#include "PresetFiles.h"
#include "RawNamedFiles.h"
#include "ScopedLocale.h"
#include "TemporaryHome.h"
#include "UserPresetFiles.h"

#include <gtest/gtest.h>

namespace
{
class UserPresetFilesTest : public ::testing::Test
{
protected:
    UserPresetFilesTest() { PresetFiles::keepOnlyTheDefault (library); }

    juce::File add (const juce::String& displayName) { return PresetFiles::write (processor, displayName); }

    TemporaryHome home;
    BravikPorviscoAudioProcessor processor;
    PresetManager& library = processor.getPresetManager();
    UserPresetFiles files { library };
};

class UserPresetFilesLocaleTest : public UserPresetFilesTest, public InEachLocale
{
};

} // namespace

TEST_F (UserPresetFilesTest, TheSavePromptOffersTheShownUserPresetsName)
{
    // Any name outside the factory folder offers its last leaf, trimmed, so Bank/Deep/Pad offers
    // Pad. A Factory name in any case, or an empty name, offers "My Preset".
    const std::pair<const char*, const char*> cases[] = {
        { "User/Crunch", "Crunch" },
        { "  User/Crunch  ", "Crunch" },
        { "Loose One", "Loose One" },
        { "Bank/Deep/Pad", "Pad" },
        { "Factory/Default", "My Preset" },
        { "factory/Bright", "My Preset" },
        { "", "My Preset" },
        { "User/ ", "User/" }, // no leaf: the whole name, trimmed
    };

    for (const auto& [shown, initial] : cases)
        EXPECT_EQ (UserPresetFiles::initialSaveName (shown), initial) << shown;
}

TEST_F (UserPresetFilesTest, ATypedNameIsCleanedAndFoundIgnoringCase)
{
    add ("User/Crunch");

    struct Case
    {
        juce::String typed, name, error, fileName;
        bool exists;
    };

    // Characters a file name cannot hold become spaces and the name is trimmed, so "
    // My:Preset?.kam " gives My Preset. A trailing .kam is dropped in any case. A reserved word is
    // caught as the whole name or as the part before the first dot, spaces trimmed, but not as the
    // start of a longer name such as COM1 Crunch.
    const Case cases[] = {
        { "  My:Preset?.kam ", "My Preset", "", "My Preset.kam", false },
        { "New One", "New One", "", "New One.kam", false },
        { "Crunch", "Crunch", "", "Crunch.kam", true },
        { "crunch", "Crunch", "", "Crunch.kam", true }, // the same preset on a Windows disk, named as it is
        { "CRUNCH.kam", "Crunch", "", "Crunch.kam", true },
        { "", "", "Preset name is invalid.", "", false },
        { "   ", "", "Preset name is invalid.", "", false },
        { "***", "", "Preset name is invalid.", "", false },
        { "con", "", "Preset name is reserved on Windows.", "", false },
        { "COM1 Crunch", "COM1 Crunch", "", "COM1 Crunch.kam", false },
        { "nul .txt", "", "Preset name is reserved on Windows.", "", false },
        { "AUX.x.y", "", "Preset name is reserved on Windows.", "", false },
    };

    for (const auto& c : cases)
    {
        const auto target = files.checkSaveName (c.typed);
        EXPECT_EQ (target.name, c.name) << c.typed;
        EXPECT_EQ (target.error, c.error) << c.typed;
        EXPECT_EQ (target.exists, c.exists) << c.typed;

        // For the error cases the file is not compared.
        if (c.fileName.isNotEmpty())
        {
            EXPECT_EQ (target.file, library.userFolder.getChildFile (c.fileName)) << c.typed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Locales, UserPresetFilesLocaleTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

TEST_P (UserPresetFilesLocaleTest, ANameOfAnyScriptIsTheUserPresetItDiffersFromOnlyInCase)
{
    for (const auto* name : { "User/Ελληνικά", "User/кириллица", "User/οδος", "User/CRÈME", "User/STRASSE" })
        add (juce::String::fromUTF8 (name));

    // A match takes the stored spelling for both name and file, so ΟΔΟΣ gives οδος.kam. A
    // non-match keeps the typed spelling and names a file that does not exist yet.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "ελληνικά", "Ελληνικά", true },
        { "ΕΛΛΗΝΙΚΆ.kam", "Ελληνικά", true },
        { "КИРИЛЛИЦА", "кириллица", true },
        { "ΟΔΟΣ", "οδος", true }, // a final sigma is a sigma
        { "crème", "CRÈME", true },
        { "Ελληνικα", "Ελληνικα", false }, // an accent is no letter case
        { "Straße", "Straße", false },     // nor are two letters one
    };

    for (const auto& [typed, name, exists] : cases)
    {
        const auto target = files.checkSaveName (juce::String::fromUTF8 (typed));
        EXPECT_EQ (target.name, juce::String::fromUTF8 (name)) << typed;
        EXPECT_EQ (target.exists, exists) << typed;
        EXPECT_EQ (target.file, library.userFolder.getChildFile (juce::String::fromUTF8 (name) + ".kam")) << typed;
    }
}

#if ! JUCE_WINDOWS // whose names are UTF-16, made of no bytes
// Files whose names are not valid UTF-8 sit in the user folder, including one whose name starts
// with Crunch. Reading the folder must still match crunch to Crunch.kam, and must not take Fresh
// for any of those files.
TEST_F (UserPresetFilesTest, ANameIsCheckedBesideFilesWhoseNamesAreNotUtf8)
{
    add ("User/Crunch");

    // Names that once overflowed the heap as the user folder was read for the name.
    RawNamedFiles raw (library.userFolder);
    ASSERT_TRUE (raw.addFile ("\x80" + std::string (40, 'A') + ".txt"));
    ASSERT_TRUE (raw.addFile ("\xc0\x80" + std::string (40, 'A') + ".kam"));
    ASSERT_TRUE (raw.addFile ("Crunch\xe9.kam"));

    const auto target = files.checkSaveName ("crunch");
    EXPECT_EQ (target.name, "Crunch");
    EXPECT_EQ (target.file, library.userFolder.getChildFile ("Crunch.kam"));
    EXPECT_TRUE (target.exists);

    EXPECT_FALSE (files.checkSaveName ("Fresh").exists);
}
#endif

TEST_F (UserPresetFilesTest, AWriteSucceedsOnlyWhenTheFileIsWrittenAndOtherwiseSaysWhy)
{
    juce::String error;
    // A write of a new file succeeds and leaves the error empty.
    EXPECT_TRUE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error));
    EXPECT_TRUE (library.userFolder.getChildFile ("Fresh.kam").existsAsFile());
    EXPECT_EQ (error, "");

    // A preset the user may not write keeps its contents, and the write says why.
    const auto old = add ("User/Old");
    const auto before = old.loadFileAsString();
    // The state is changed before the refused write, so an unchanged file shows that none of the
    // new state reached it.
    processor.parameterState.getParameter ("ts9DriveKnob")->setValueNotifyingHost (0.9f);
    ASSERT_TRUE (old.setReadOnly (true));
    EXPECT_FALSE (files.write (old, error));
    EXPECT_EQ (old.loadFileAsString(), before);
    // The error names only the file's name, not its path.
    EXPECT_EQ (error, "The file \"Old.kam\" is read-only.");
}

TEST_F (UserPresetFilesTest, FoldersRemovedWhileTheHostRunsAreMadeAgain)
{
    juce::String error;
    // write makes the missing parents again, whether only the User folder is gone or the presets
    // root above it too. A plain file where the folder should be stops the write, stays in place,
    // and is named by its full path in the error.
    library.userFolder.deleteRecursively();
    EXPECT_TRUE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error)) << error;
    EXPECT_TRUE (library.userFolder.getChildFile ("Fresh.kam").existsAsFile());

    // The presets folder around it too.
    library.presetsRoot.deleteRecursively();
    EXPECT_TRUE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error)) << error;
    EXPECT_TRUE (library.userFolder.getChildFile ("Fresh.kam").existsAsFile());

    // Not a file in a folder's place.
    library.userFolder.deleteRecursively();
    ASSERT_TRUE (library.userFolder.replaceWithText ("not a folder"));
    EXPECT_FALSE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error));
    EXPECT_EQ (error, "A file stands where the folder \"" + library.userFolder.getFullPathName() + "\" should be.");
    EXPECT_TRUE (library.userFolder.existsAsFile());
}

TEST_F (UserPresetFilesTest, DeletesOnlyUserAndLoosePresetsThatExistAndOffersToDeleteNoOther)
{
    using Result = UserPresetFiles::DeleteResult;

    add ("User/Crunch");
    add ("User/Sub/Deep");
    add ("Loose");
    add ("Bank/Pad");
    add ("Factory/Bright");
    add ("factory/Lower");
    // Outside.kam sits beside the presets folder and can be named only by climbing out with "..".
    const auto outside = library.presetsRoot.getParentDirectory().getChildFile ("Outside.kam");
    ASSERT_TRUE (outside.replaceWithText ("not a preset of the library"));
    // A folder whose name looks like a preset file's.
    library.userFolder.getChildFile ("Folder.kam").createDirectory();

    struct Case
    {
        const char* name;
        Result result;
        const char* fileLeft; // below the presets folder, or "" for none
    };

    // The cases run in order on one disk, so the second User/Crunch finds the file that the first
    // one deleted already gone. A path that climbs with ".." is refused even when it ends inside
    // the library, and surrounding spaces do not let a factory name through.
    const Case cases[] = {
        { "User/Crunch", Result::deleted, "" },
        { "User/Sub/Deep", Result::deleted, "" },
        { "Loose", Result::deleted, "" }, // directly in the presets folder
        { "User/Crunch", Result::notFound, "" },
        { "User/Folder", Result::notFound, "User/Folder.kam" }, // a folder is no preset file
        { "Bank/Pad", Result::refused, "Bank/Pad.kam" },
        { "Factory/Bright", Result::refused, "Factory/Bright.kam" },
        { "factory/Lower", Result::refused, "factory/Lower.kam" }, // the factory folder, to Windows
        { "User/../Factory/Default", Result::refused, "Factory/Default.kam" },
        { "../Outside", Result::refused, "../Outside.kam" },
        { "User/../../Outside", Result::refused, "../Outside.kam" },
        { " Factory/Bright ", Result::refused, "Factory/Bright.kam" },
        { "Factory", Result::notFound, "" }, // a loose preset that happens to be named so
        { "", Result::notFound, "" },
    };

    for (const auto& c : cases)
    {
        // The browser's delete action is enabled for what would not be refused.
        EXPECT_EQ (files.canDelete (c.name), c.result != Result::refused) << c.name;
        EXPECT_EQ (files.deletePreset (c.name), c.result) << c.name;

        if (juce::String (c.fileLeft).isNotEmpty())
        {
            EXPECT_TRUE (library.presetsRoot.getChildFile (c.fileLeft).exists()) << c.name;
        }
    }

    for (const auto* gone : { "User/Crunch.kam", "User/Sub/Deep.kam", "Loose.kam" })
        EXPECT_FALSE (library.presetsRoot.getChildFile (gone).exists()) << gone;
}

TEST_F (UserPresetFilesTest, EachPresetIsDeletedByItsOwnNameAndNoOther)
{
    // Names are deleted one at a time in table order, and after each deletion every file not yet
    // deleted must still exist, so no name reaches a neighbour that differs only in case, a space
    // or an extension.
    std::vector<std::pair<juce::String, juce::File>> left;

    for (const auto& [path, name] : PresetFiles::awkwardlyNamed)
        left.push_back ({ juce::String::fromUTF8 (name), PresetFiles::writeFile (processor, juce::String::fromUTF8 (path)) });

    while (! left.empty())
    {
        const auto [name, file] = left.front();
        left.erase (left.begin());

        // Only user presets and those directly in the presets folder.
        const auto deletable = name.startsWith ("User/") || ! name.containsChar ('/');
        // A name with no slash is loose, so ~home is deleted; Bank.kam/Pad.KAM lies in a folder
        // other than User and is refused.
        EXPECT_EQ (files.deletePreset (name), deletable ? UserPresetFiles::DeleteResult::deleted : UserPresetFiles::DeleteResult::refused) << name;
        EXPECT_EQ (file.exists(), ! deletable) << name;

        for (const auto& [otherName, otherFile] : left)
            EXPECT_TRUE (otherFile.existsAsFile()) << name << " took " << otherName;
    }
}

TEST_F (UserPresetFilesTest, ATypedNameIsTheUserPresetOfExactlyThatNameBeforeOneThatDiffersInCase)
{
    // Two user files whose names differ only in case: each typed spelling must find its own file,
    // not the other one.
    for (const auto* path : { "User/\xc3\xa4rger.kam", "User/\xc3\x84RGER.kam" })
        PresetFiles::writeFile (processor, juce::String::fromUTF8 (path));

    for (const auto* typed : { "\xc3\xa4rger", "\xc3\x84RGER" })
    {
        const auto target = files.checkSaveName (juce::String::fromUTF8 (typed));
        EXPECT_EQ (target.name, juce::String::fromUTF8 (typed));
        EXPECT_EQ (target.file, library.userFolder.getChildFile (juce::String::fromUTF8 (typed) + ".kam"));
        EXPECT_TRUE (target.exists);
    }
}
