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

/** A name whose preset file the file system takes but whose temporary file beside it, which every
    save writes first, is too long for it: a save that fails while the old file stays, whoever
    runs the test (permissions stop no one running as root). */
juce::String nameTooLongToRewrite()
{
    // 61 four-byte characters and two letters: 246 bytes, the file name 250, its temporary one over 255.
    return juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x8e\xb8"), 61) + "ab";
}

/** Writes the file in place, as no save does: for names a save cannot write. */
juce::File writeDirectly (const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream out (file);
    EXPECT_TRUE (out.openedOk()) << file.getFullPathName();
    out.writeText (text, false, false, nullptr);
    return file;
}
} // namespace

TEST_F (UserPresetFilesTest, TheSavePromptOffersTheShownUserPresetsName)
{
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
        { "COM1 Crunch", "", "Preset name is reserved on Windows.", "", false },
        { "nul .txt", "", "Preset name is reserved on Windows.", "", false },
        { "AUX.x.y", "", "Preset name is reserved on Windows.", "", false },
    };

    for (const auto& c : cases)
    {
        const auto target = files.checkSaveName (c.typed);
        EXPECT_EQ (target.name, c.name) << c.typed;
        EXPECT_EQ (target.error, c.error) << c.typed;
        EXPECT_EQ (target.exists, c.exists) << c.typed;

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

TEST_F (UserPresetFilesTest, AWriteSucceedsOnlyWhenTheFileIsWrittenAndOtherwiseSaysWhatFailed)
{
    juce::String error;
    EXPECT_TRUE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error));
    EXPECT_TRUE (library.userFolder.getChildFile ("Fresh.kam").existsAsFile());
    EXPECT_EQ (error, "");

    // A file that exists but cannot be written over keeps its contents, and the write says so.
    const auto old = writeDirectly (library.userFolder.getChildFile (nameTooLongToRewrite() + ".kam"), "the old preset");
    EXPECT_FALSE (files.write (old, error));
    EXPECT_EQ (old.loadFileAsString(), "the old preset");
    EXPECT_EQ (error, "Writing \"" + old.getFileName() + "\" into \"" + library.userFolder.getFullPathName() + "\" failed.");
}

TEST_F (UserPresetFilesTest, AUserFolderRemovedWhileTheHostRunsIsMadeAgainButNothingElse)
{
    juce::String error;
    library.userFolder.deleteRecursively();
    EXPECT_TRUE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error));
    EXPECT_TRUE (library.userFolder.getChildFile ("Fresh.kam").existsAsFile());

    // Only the user folder: no other folder a file might name.
    const auto elsewhere = library.presetsRoot.getChildFile ("Bank");
    EXPECT_FALSE (files.write (elsewhere.getChildFile ("Pad.kam"), error));
    EXPECT_FALSE (elsewhere.exists());
    EXPECT_EQ (error, "The folder \"" + elsewhere.getFullPathName() + "\" does not exist.");

    // Nor the presets folder around it.
    library.presetsRoot.deleteRecursively();
    EXPECT_FALSE (files.write (library.userFolder.getChildFile ("Fresh.kam"), error));
    EXPECT_FALSE (library.presetsRoot.exists());
    EXPECT_EQ (error, "The folder \"" + library.userFolder.getFullPathName() + "\" does not exist.");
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
    const auto outside = library.presetsRoot.getParentDirectory().getChildFile ("Outside.kam");
    ASSERT_TRUE (outside.replaceWithText ("not a preset of the library"));
    library.userFolder.getChildFile ("Folder.kam").createDirectory();

    struct Case
    {
        const char* name;
        Result result;
        const char* fileLeft; // below the presets folder, or "" for none
    };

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
