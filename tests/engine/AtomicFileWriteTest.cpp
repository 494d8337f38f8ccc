#include "AtomicFileWrite.h"
#include "EngineTestHelpers.h"
#include "FileLinks.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

namespace
{
class AtomicFileWriteTest : public ::testing::Test
{
protected:
    AtomicFileWriteTest() { EXPECT_TRUE (folder.createDirectory()); }

    static juce::Result write (const juce::File& file, const juce::String& text)
    {
        return AtomicFileWrite::replaceContents (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    /** "<what>" as the failure names it: the file's name, or a folder's full path. */
    static juce::String quoted (const juce::String& text) { return "\"" + text + "\""; }

    const juce::TemporaryFile temporaryFolder;
    const juce::File folder = temporaryFolder.getFile();
    const juce::File target = folder.getChildFile ("Preset.kam");
};

const juce::Time longAgo (2001, 0, 1, 12, 0);
} // namespace

TEST_F (AtomicFileWriteTest, WritesOnlyAFileThatDoesNotHoldTheBytesAlready)
{
    ASSERT_TRUE (write (target, "first").wasOk());
    EXPECT_EQ (target.loadFileAsString(), "first");

    // The same bytes: the file is left as it was, its time included.
    ASSERT_TRUE (target.setLastModificationTime (longAgo));
    EXPECT_TRUE (write (target, "first").wasOk());
    EXPECT_EQ (target.getLastModificationTime().toMilliseconds(), longAgo.toMilliseconds());

    // Other bytes, more or fewer, or the same bytes with one more.
    for (const auto* text : { "second, longer", "3rd", "first", "first!" })
    {
        EXPECT_TRUE (write (target, text).wasOk());
        EXPECT_EQ (target.loadFileAsString(), text);
    }

    EXPECT_NE (target.getLastModificationTime().toMilliseconds(), longAgo.toMilliseconds());
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Preset.kam"));
}

TEST_F (AtomicFileWriteTest, AFileWhoseBytesBeginTheDatasIsWrittenOver)
{
    // Sizes that differ with equal leading bytes: a comparison that left out the sizes would read
    // past the shorter file's bytes, and past no bytes at all for the empty one.
    for (const juce::String before : { "", "a new", "a new prese" })
    {
        // replaceWithText deletes the file for no text; an empty file is a case of its own.
        ASSERT_TRUE (before.isEmpty() ? target.create().wasOk() : target.replaceWithText (before)) << before;
        ASSERT_EQ (target.loadFileAsString(), before);

        EXPECT_TRUE (write (target, "a new preset").wasOk()) << before;
        EXPECT_EQ (target.loadFileAsString(), "a new preset") << before;
        ASSERT_TRUE (target.deleteFile());
    }
}

TEST_F (AtomicFileWriteTest, NeverWritesThroughAFileOrLinkPlantedAtTheTemporaryName)
{
    // The generator's first names, known beforehand: another writer's file at the first, and (where
    // the process may make links) a link to a file outside at the second.
    juce::Random names (4242), predicted (4242);
    const auto planted = folder.getChildFile (AtomicFileWrite::nextTemporaryName (predicted));
    const auto linked = folder.getChildFile (AtomicFileWrite::nextTemporaryName (predicted));
    ASSERT_TRUE (planted.replaceWithText ("another writer's"));

    const juce::TemporaryFile outside;
    ASSERT_TRUE (outside.getFile().replaceWithText ("a file elsewhere"));
    const auto hasLink = outside.getFile().createSymbolicLink (linked, false);

    ASSERT_TRUE (AtomicFileWrite::replaceContents (target, "the preset", 10, names).wasOk());
    EXPECT_EQ (target.loadFileAsString(), "the preset");
    EXPECT_EQ (planted.loadFileAsString(), "another writer's");
    EXPECT_EQ (outside.getFile().loadFileAsString(), "a file elsewhere");

    juce::StringArray expected { "Preset.kam", planted.getFileName() };

    if (hasLink)
        expected.add (linked.getFileName());

    expected.sort (false);
    EXPECT_EQ (fileNamesIn (folder), expected);
}

TEST_F (AtomicFileWriteTest, AFailedWriteKeepsTheOldFileLeavesNoTemporaryFileAndSaysWhy)
{
    ASSERT_TRUE (write (target, "the old preset").wasOk());

    const auto folderInThePlace = folder.getChildFile ("Folder.kam");
    ASSERT_TRUE (folderInThePlace.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Blocker").replaceWithText ("a file"));

    const auto blocked = folder.getChildFile ("Blocker/Preset.kam");
    const auto missing = folder.getChildFile ("Missing/Preset.kam");
    const auto tooLong = folder.getChildFile (juce::String::repeatedString ("n", 300) + ".kam");

    const std::pair<juce::File, juce::String> failures[] = {
        { folderInThePlace, "A folder named \"Folder.kam\" is in the way in " + quoted (folder.getFullPathName()) + "." },
        { blocked, "A file stands where the folder " + quoted (folder.getChildFile ("Blocker").getFullPathName()) + " should be." },
        { missing, "The folder " + quoted (missing.getParentDirectory().getFullPathName()) + " does not exist." },
        { tooLong, "The name " + quoted (tooLong.getFileName()) + " is too long for the file system." },
        { folder.getChildFile ("CON.x.kam"), "Windows reserves the name \"CON.x.kam\" for a device." },
    };

    for (const auto& [file, reason] : failures)
        EXPECT_EQ (write (file, "new").getErrorMessage(), reason) << file.getFullPathName();

    EXPECT_TRUE (folderInThePlace.isDirectory());
    EXPECT_FALSE (write (juce::File(), "new").wasOk());

#if ! JUCE_WINDOWS
    // A full disk: nothing more can be written, and nothing needs to be.
    {
        const FileSizeLimit fullDisk (64);
        ASSERT_TRUE (fullDisk.isActive());
        EXPECT_EQ (write (target, juce::String::repeatedString ("a new preset ", 100)).getErrorMessage(),
                   "There is no room left on the disk for \"Preset.kam\".");
        EXPECT_TRUE (write (target, "the old preset").wasOk());
    }

    // A folder the user may not write to.
    ASSERT_TRUE (folder.setReadOnly (true));
    const auto refused = FileLinks::asUnprivilegedUser ([this] { return write (folder.getChildFile ("New.kam"), "new"); });
    ASSERT_TRUE (folder.setReadOnly (false));
    EXPECT_EQ (refused.getErrorMessage(), "There is no permission to write \"New.kam\" into " + quoted (folder.getFullPathName()) + ".");
#endif

    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Blocker", "Preset.kam"));
    EXPECT_EQ (target.loadFileAsString(), "the old preset");
}

TEST_F (AtomicFileWriteTest, RefusesAFileTheUserMayNotWriteOrThatHasOtherHardLinks)
{
    ASSERT_TRUE (write (target, "read-only").wasOk());
    ASSERT_TRUE (target.setReadOnly (true));
    EXPECT_EQ (write (target, "new").getErrorMessage(), "The file \"Preset.kam\" is read-only.");
    EXPECT_EQ (target.loadFileAsString(), "read-only");

    // Nothing to write: no refusal either.
    EXPECT_TRUE (write (target, "read-only").wasOk());
    ASSERT_TRUE (target.setReadOnly (false));

    // Parted from the other name by a new file, or changed in both places with no way back from a
    // half-written file: neither.
    const auto otherName = folder.getChildFile ("Backup of Preset.kam");
    ASSERT_TRUE (FileLinks::makeHardLink (target, otherName));
    EXPECT_EQ (write (target, "new").getErrorMessage(),
               "The file \"Preset.kam\" has other hard links, which saving would part from it: save it under another name.");
    EXPECT_EQ (target.loadFileAsString(), "read-only");
    EXPECT_EQ (FileLinks::numberOfNames (target), 2);

    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Backup of Preset.kam", "Preset.kam"));
}

TEST_F (AtomicFileWriteTest, WritesThroughASymbolicLinkAndKeepsThePermissionBits)
{
    const juce::TemporaryFile syncedFolder;
    ASSERT_TRUE (syncedFolder.getFile().createDirectory());
    const auto synced = syncedFolder.getFile().getChildFile ("Shared.kam");
    ASSERT_TRUE (synced.replaceWithText ("old"));

    if (! synced.createSymbolicLink (target, false))
        GTEST_SKIP() << "Windows lets only privileged users make links";

#if JUCE_WINDOWS
    const int modes[] = { 0 };
#else
    const int modes[] = { 0600, 0664, 0640 };
#endif

    for (const auto mode : modes)
    {
#if ! JUCE_WINDOWS
        ASSERT_EQ (::chmod (synced.getFullPathName().toRawUTF8(), (mode_t) mode), 0);
#endif
        const auto text = "saved with mode " + juce::String (mode);

        EXPECT_TRUE (write (target, text).wasOk());
        EXPECT_TRUE (target.isSymbolicLink());
        EXPECT_EQ (synced.loadFileAsString(), text);
#if ! JUCE_WINDOWS
        EXPECT_EQ (FileLinks::permissionBits (synced), mode);
#endif
    }

    // The temporary files went beside the file written, and are gone.
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Preset.kam"));
    EXPECT_EQ (fileNamesIn (syncedFolder.getFile()), juce::StringArray ("Shared.kam"));

    // A link that leads nowhere is no file: the new one takes its place.
    ASSERT_TRUE (synced.deleteFile());
    EXPECT_TRUE (write (target, "new").wasOk());
    EXPECT_FALSE (target.isSymbolicLink());
    EXPECT_EQ (target.loadFileAsString(), "new");
}

TEST_F (AtomicFileWriteTest, RefusesANameWindowsTakesForADeviceBeforeWritingAnything)
{
    // Under Wine each of these stands for the device, and looking for a free temporary name
    // beside it found none, for ever.
    for (const auto* name : { "CON.x.kam", "NUL.txt.kam", "CON.backup.kam", "AUX.x.y.kam", "nul .txt.kam", "PRN.kam.kam", "com1.kam", "LPT9" })
        EXPECT_FALSE (write (folder.getChildFile (name), "preset").wasOk()) << name;

    EXPECT_TRUE (fileNamesIn (folder).isEmpty()) << fileNamesIn (folder).joinIntoString (", ");

    for (const auto* name : { "COM10.x.kam", "Console.kam", "COM1 Crunch.kam" })
        EXPECT_TRUE (write (folder.getChildFile (name), "preset").wasOk()) << name;
}

TEST_F (AtomicFileWriteTest, MakesEveryMissingFolderOfAPath)
{
    const auto deep = folder.getChildFile ("One/Two/Three/Preset.kam");
    EXPECT_TRUE (AtomicFileWrite::createFoldersFor (deep).wasOk());
    EXPECT_TRUE (deep.getParentDirectory().isDirectory());
    EXPECT_TRUE (AtomicFileWrite::createFoldersFor (deep).wasOk());

    ASSERT_TRUE (folder.getChildFile ("One/Two/File").replaceWithText ("a file"));
    EXPECT_EQ (AtomicFileWrite::createFoldersFor (folder.getChildFile ("One/Two/File/Four/Preset.kam")).getErrorMessage(),
               "A file stands where the folder " + quoted (folder.getChildFile ("One/Two/File").getFullPathName()) + " should be.");
    EXPECT_FALSE (folder.getChildFile ("One/Two/File/Four").exists());
}

TEST_F (AtomicFileWriteTest, OnlyATemporaryFileOfItsOwnFormThatNoSaveCanStillWriteIsALeftover)
{
    juce::Random names;
    const auto now = juce::Time::getCurrentTime();
    const auto own = AtomicFileWrite::nextTemporaryName (names);
    const auto hex = own.fromFirstOccurrenceOf ("-", false, false).upToFirstOccurrenceOf (".", false, false);
    ASSERT_EQ (hex.length(), 16) << own;

    const std::tuple<juce::String, int, bool> cases[] = {
        { own, 11, true },
        { own, 9, false }, // a save in progress in another instance, a slow disk
        { own, 0, false },
        { ".porvisco-" + hex.toUpperCase() + ".tmp", 60, hex.toUpperCase() == hex },
        { ".porvisco-" + hex + "0.tmp", 60, false },
        { ".porvisco-" + hex.dropLastCharacters (1) + ".tmp", 60, false },
        { ".porvisco-" + hex + ".tmp.kam", 60, false },
        { "porvisco-" + hex + ".tmp", 60, false },
        { ".Preset.kam.0123abcd.tmp", 60, false }, // someone else's temporary file
        { "Preset.kam", 60, false },
    };

    for (const auto& [name, minutesOld, isLeftover] : cases)
    {
        const auto file = folder.getChildFile (name);
        ASSERT_TRUE (file.replaceWithText ("x"));
        ASSERT_TRUE (file.setLastModificationTime (now - juce::RelativeTime::minutes (minutesOld)));
        EXPECT_EQ (AtomicFileWrite::isLeftover (file, now), isLeftover) << name << " " << minutesOld;
    }
}
