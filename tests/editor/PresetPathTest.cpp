/*
 * Tests PresetPath's split of a "/"-separated preset path into folder and leaf, one table row per
 * path. A path splits only when both the folder before the first slash and the leaf after the last
 * are non-empty. leafOf gives that leaf for a path that splits, and the whole path for one that
 * does not.
 */
#include "PresetPath.h"

#include <gtest/gtest.h>

TEST (PresetPathTest, SplitsAFolderFromTheLeafName)
{
    struct Row
    {
        const char* path;
        bool splits;
        const char* folder;
        const char* leaf;
    };

    const Row rows[] = {
        { "Factory/Default", true, "Factory", "Default" },
        { "User/My Sound", true, "User", "My Sound" },
        { "User/Sub/Deep", true, "User", "Deep" }, // the folder before the first slash, the leaf after the last
        { "Loose", false, "", "" },
        { "/Leading", false, "", "" },
        { "User/", false, "", "" },
        { "User//", false, "", "" },
        { "", false, "", "" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.path);
        juce::String folder, leaf;
        // ASSERT ends the row on a wrong answer, because the folder and leaf checks below mean
        // something only after a split.
        ASSERT_EQ (PresetPath::split (row.path, folder, leaf), row.splits);

        if (row.splits)
        {
            EXPECT_EQ (folder, row.folder);
            EXPECT_EQ (leaf, row.leaf);
            EXPECT_EQ (PresetPath::leafOf (row.path), row.leaf);
        }
        else
        {
            EXPECT_EQ (PresetPath::leafOf (row.path), row.path);
        }
    }
}
