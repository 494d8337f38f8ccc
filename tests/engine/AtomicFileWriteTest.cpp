#include "AtomicFileWrite.h"
#include "EngineTestHelpers.h"
#include "FileSizeLimit.h"

#include <gtest/gtest.h>

namespace
{
class AtomicFileWriteTest : public ::testing::Test
{
protected:
    AtomicFileWriteTest() { EXPECT_TRUE (folder.createDirectory()); }

    static bool write (const juce::File& file, const juce::String& text)
    {
        return AtomicFileWrite::replaceContents (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    const juce::TemporaryFile temporaryFolder;
    const juce::File folder = temporaryFolder.getFile();
    const juce::File target = folder.getChildFile ("Preset.kam");
};

const juce::Time longAgo (2001, 0, 1, 12, 0);
} // namespace

TEST_F (AtomicFileWriteTest, WritesOnlyAFileThatDoesNotHoldTheBytesAlready)
{
    ASSERT_TRUE (write (target, "first"));
    EXPECT_EQ (target.loadFileAsString(), "first");

    // The same bytes: the file is left as it was, its time included.
    ASSERT_TRUE (target.setLastModificationTime (longAgo));
    EXPECT_TRUE (write (target, "first"));
    EXPECT_EQ (target.getLastModificationTime().toMilliseconds(), longAgo.toMilliseconds());

    // Other bytes, more or fewer, or the same bytes with one more.
    for (const auto* text : { "second, longer", "3rd", "first", "first!" })
    {
        EXPECT_TRUE (write (target, text));
        EXPECT_EQ (target.loadFileAsString(), text);
    }

    EXPECT_NE (target.getLastModificationTime().toMilliseconds(), longAgo.toMilliseconds());
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Preset.kam"));
}

TEST_F (AtomicFileWriteTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE (write (target, "the old preset"));

    const auto folderInThePlace = folder.getChildFile ("Folder.kam");
    ASSERT_TRUE (folderInThePlace.createDirectory());
    EXPECT_FALSE (write (folderInThePlace, "new"));
    EXPECT_TRUE (folderInThePlace.isDirectory());

    EXPECT_FALSE (write (folder.getChildFile ("Missing/Preset.kam"), "new"));
    EXPECT_FALSE (write (juce::File(), "new"));

#if ! JUCE_WINDOWS // where such a name would be too long for the whole path
    // A name the file system takes, but not with the temporary file's additions.
    const auto tooLongToRewrite = folder.getChildFile (juce::String::repeatedString ("n", 245) + ".kam");
    {
        juce::FileOutputStream inPlace (tooLongToRewrite);
        ASSERT_TRUE (inPlace.openedOk() && inPlace.writeText ("the old long one", false, false, nullptr));
    }
    EXPECT_FALSE (write (tooLongToRewrite, "new"));
    EXPECT_EQ (tooLongToRewrite.loadFileAsString(), "the old long one");

    // A full disk: nothing more can be written, and nothing needs to be.
    {
        const FileSizeLimit fullDisk (64);
        ASSERT_TRUE (fullDisk.isActive());
        EXPECT_FALSE (write (target, juce::String::repeatedString ("a new preset ", 100)));
        EXPECT_TRUE (write (target, "the old preset"));
    }

    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Preset.kam", tooLongToRewrite.getFileName()));
#else
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ("Preset.kam"));
#endif

    EXPECT_EQ (target.loadFileAsString(), "the old preset");
}

TEST_F (AtomicFileWriteTest, RefusesANameWindowsTakesForADeviceBeforeWritingAnything)
{
    // Under Wine each of these stands for the device, and looking for a free temporary name
    // beside it found none, for ever.
    for (const auto* name : { "CON.x.kam", "NUL.txt.kam", "CON.backup.kam", "AUX.x.y.kam", "nul .txt.kam", "PRN.kam.kam", "com1.kam", "LPT9" })
        EXPECT_FALSE (write (folder.getChildFile (name), "preset")) << name;

    EXPECT_TRUE (fileNamesIn (folder).isEmpty()) << fileNamesIn (folder).joinIntoString (", ");

    EXPECT_TRUE (write (folder.getChildFile ("COM10.x.kam"), "preset"));
    EXPECT_TRUE (write (folder.getChildFile ("Console.kam"), "preset"));
}
