#include "FolderWalk.h"
#include "RawNamedFiles.h"

#include <gtest/gtest.h>

namespace
{
class FolderWalkTest : public ::testing::Test
{
protected:
    FolderWalkTest() { EXPECT_TRUE (folder.createDirectory()); }

    /** What the walk finds, as "/"-separated paths below the folder, sorted. */
    juce::StringArray listed (bool recursive) const
    {
        juce::StringArray paths;

        for (const auto& file : FolderWalk::findRegularFiles (folder, recursive))
            paths.add (file.getRelativePathFrom (folder).replaceCharacter ('\\', '/'));

        paths.sort (false);
        return paths;
    }

    const juce::TemporaryFile temporaryFolder;
    const juce::File folder = temporaryFolder.getFile();
    RawNamedFiles raw { folder }; // gone before the folder is deleted
};

juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }
} // namespace

TEST_F (FolderWalkTest, ListsEveryRegularFileAtAnyDepthAndNoFolder)
{
    // Hidden files and folders too, a folder of two characters starting with a dot among them:
    // only "." and ".." are no folders of their own.
    const char* const files[] = { "Plain.kam", ".hidden.kam", "~tilde.kam", "Sub/inner.kam", ".a/in dot a.kam", "..b/in dot dot b.kam", "Sub/.x/deep.kam" };

    for (const auto* path : files)
    {
        // Each step the name it is: getChildFile would read "~tilde.kam" as a path into the home folder.
        const auto file = juce::File::createFileWithoutCheckingPath (folder.getFullPathName() + juce::File::getSeparatorString() + juce::String (path).replaceCharacter ('/', juce::File::getSeparatorChar()));
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk()) << path;
        ASSERT_TRUE (file.replaceWithText ("preset")) << path;
    }

    ASSERT_TRUE (folder.getChildFile ("Sub/Folder.kam").createDirectory());

    juce::StringArray expected (files, (int) std::size (files)), topLevel;
    expected.sort (false);

    for (const auto& path : expected)
        if (! path.containsChar ('/'))
            topLevel.add (path);

    EXPECT_EQ (listed (true), expected) << listed (true).joinIntoString (", ");
    EXPECT_EQ (listed (false), topLevel) << listed (false).joinIntoString (", ");
}

#if ! JUCE_WINDOWS // which lets only privileged users make links
TEST_F (FolderWalkTest, EntersLinkedFoldersAndReadsEachFolderOnce)
{
    const juce::TemporaryFile outside;
    ASSERT_TRUE (outside.getFile().getChildFile ("Bank").createDirectory());
    ASSERT_TRUE (outside.getFile().getChildFile ("Bank/Pad.kam").replaceWithText ("preset"));
    ASSERT_TRUE (outside.getFile().getChildFile ("Top.kam").replaceWithText ("preset"));
    ASSERT_TRUE (folder.getChildFile ("Real/Own.kam").getParentDirectory().createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Real/Own.kam").replaceWithText ("preset"));

    // A synced folder from outside; a link back to the walk's own folder and one to a folder below
    // it, both met first by their links ("A ..." sorts before "Real"); a link inside the linked
    // folder back to it; a link to a file; one leading nowhere.
    ASSERT_TRUE (outside.getFile().createSymbolicLink (folder.getChildFile ("Synced"), false));
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("A Loop"), false));
    ASSERT_TRUE (folder.getChildFile ("Real").createSymbolicLink (folder.getChildFile ("A Link To Real"), false));
    ASSERT_TRUE (outside.getFile().createSymbolicLink (outside.getFile().getChildFile ("Bank/Back"), false));
    ASSERT_TRUE (outside.getFile().getChildFile ("Top.kam").createSymbolicLink (folder.getChildFile ("Linked.kam"), false));
    ASSERT_TRUE (folder.getChildFile ("Gone").createSymbolicLink (folder.getChildFile ("Nowhere"), false));

    const juce::StringArray expected { "Linked.kam", "Real/Own.kam", "Synced/Bank/Pad.kam", "Synced/Top.kam" };
    EXPECT_EQ (listed (true), expected) << listed (true).joinIntoString (", ");
    EXPECT_EQ (listed (false), juce::StringArray ("Linked.kam"));
}
#endif

#if ! JUCE_WINDOWS
TEST_F (FolderWalkTest, LeavesOutEveryEntryWhoseNameIsNotUtf8AndAllThatLiesInSuchAFolder)
{
    const std::string fortyAs (40, 'A');

    for (const auto& name : { std::string ("Plain.kam"), std::string ("caf\xc3\xa9.kam"), std::string ("\xf0\x9f\x8e\xb8.kam"),
                              std::string ("~tilde.kam"), std::string (".hidden.kam") })
        ASSERT_TRUE (raw.addFile (name)) << name;

    ASSERT_TRUE (raw.addFolder ("Sub"));
    ASSERT_TRUE (raw.addFile ("Sub/inner.kam"));
    ASSERT_TRUE (raw.addFolder ("Sub/Folder.kam"));

    // Names JUCE's own listing overflows the heap with (a stray continuation byte, the overlong
    // NUL), a Latin-1 name and an encoded surrogate, here and in a sub-folder; and a folder of
    // such a name, which is not entered.
    for (const auto& name : { "\x80" + fortyAs + ".txt", "\xc0\x80" + fortyAs + ".kam", std::string ("Latin\xe9.kam"),
                              std::string ("\xed\xa0\x80.kam"), "Sub/\x80" + fortyAs + ".kam" })
        ASSERT_TRUE (raw.addFile (name)) << name;

    ASSERT_TRUE (raw.addFolder ("\x80" + fortyAs));
    ASSERT_TRUE (raw.addFile ("\x80" + fortyAs + "/inside.kam"));

    juce::StringArray topLevel { "Plain.kam", utf8 ("caf\xc3\xa9.kam"), utf8 ("\xf0\x9f\x8e\xb8.kam"), "~tilde.kam", ".hidden.kam" };
    topLevel.sort (false);
    auto everything = topLevel;
    everything.add ("Sub/inner.kam");
    everything.sort (false);

    EXPECT_EQ (listed (false), topLevel) << listed (false).joinIntoString (", ");
    EXPECT_EQ (listed (true), everything) << listed (true).joinIntoString (", ");

    // Each file as it is: "~tilde.kam" is no path of the home folder.
    for (const auto& file : FolderWalk::findRegularFiles (folder, true))
        EXPECT_TRUE (file.existsAsFile() && file.isAChildOf (folder)) << file.getFullPathName();
}
#else
TEST_F (FolderWalkTest, ListsNamesWithSurrogatePairsAsTheyAre)
{
    ASSERT_TRUE (raw.addFile (L"Plain.kam"));
    ASSERT_TRUE (raw.addFile (L"pair\xd83c\xdfb8.kam"));
    ASSERT_TRUE (raw.addFolder (L"Sub\xd83c\xdfb8"));
    ASSERT_TRUE (raw.addFile (L"Sub\xd83c\xdfb8\\inner.kam"));

    juce::StringArray expected { "Plain.kam", utf8 ("pair\xf0\x9f\x8e\xb8.kam"), utf8 ("Sub\xf0\x9f\x8e\xb8/inner.kam") };
    expected.sort (false);
    EXPECT_EQ (listed (true), expected) << listed (true).joinIntoString (", ");
}

TEST_F (FolderWalkTest, LeavesOutNamesWithALoneSurrogate)
{
    ASSERT_TRUE (raw.addFile (L"Plain.kam"));

    // A high surrogate that ends the name would have JUCE read the unit after its end as its pair.
    const std::wstring loneNames[] = { L"end\xd800", L"mid\xd800x.kam", L"low\xdc00.kam" };
    int made = 0;

    for (const auto& name : loneNames)
        made += raw.addFile (name) ? 1 : 0;

    if (made == 0)
        GTEST_SKIP() << "this file system takes no name that is not valid UTF-16 (Wine's does not)";

    EXPECT_EQ (listed (true), juce::StringArray ("Plain.kam")) << listed (true).joinIntoString (", ");
}
#endif
