/*
 * Tests PresetList, which scans the library's preset files into entries sorted by path, steps
 * forwards and backwards through them with wrap-round, and picks the file a requested preset
 * should load from. Each test runs in a temporary home with only the factory Default left, and
 * writes its own presets through PresetFiles before calling rescan. A file added after a scan
 * stays unlisted until the next rescan, and noteLoad changes where the next step starts. The
 * locale suite repeats the script test under each locale kind.
 */
#include "PresetFiles.h"
#include "PresetList.h"
#include "ScopedLocale.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
class PresetListTest : public ::testing::Test
{
protected:
    // Runs before any test body, so every listing starts from Factory/Default alone.
    PresetListTest() { PresetFiles::keepOnlyTheDefault (library); }

    juce::File add (const juce::String& displayName) { return PresetFiles::write (processor, displayName); }

    /** The listed paths, comma-separated. */
    juce::String paths() const
    {
        juce::StringArray all;

        for (const auto& entry : list.getEntries())
            all.add (entry.path);

        return all.joinIntoString (", ");
    }

    // Members are built in the order declared, so the home is in place before the processor makes
    // its library, and the library is there before the list is given it.
    TemporaryHome home;
    BravikPorviscoAudioProcessor processor;
    PresetManager& library = processor.getPresetManager();
    PresetList list { library };
};

class PresetListLocaleTest : public PresetListTest, public InEachLocale
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P (Locales, PresetListLocaleTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

TEST_F (PresetListTest, ListsEveryPresetInNaturalOrderIgnoringCase)
{
    for (const auto* name : { "User/Crunch 10", "User/Crunch 9", "User/crunch 2", "User/Alpha", "Zeta/Thing", "Loose" })
        add (name);

    // A new list has no entries until rescan reads the folders.
    EXPECT_FALSE (list.isScanned());
    list.rescan();

    EXPECT_TRUE (list.isScanned());
    // Sorting is natural and ignores case (crunch 2, Crunch 9, Crunch 10). Loose has no folder and
    // sorts by its whole path, between Factory and User.
    EXPECT_EQ (paths(), "Factory/Default, Loose, User/Alpha, User/crunch 2, User/Crunch 9, User/Crunch 10, Zeta/Thing");

    struct Expected
    {
        const char* path;
        const char* displayName;
        bool isFactory;
    };

    const Expected expected[] = {
        { "Factory/Default", "Default", true },
        { "Loose", "Loose", false },
        { "User/Alpha", "Alpha", false },
    };

    // Only the first three entries are checked in detail: displayName is the leaf after the
    // folder, and isFactory is set for the Factory entry and not for Loose or User/Alpha.
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        const auto& entry = list.getEntries()[i];
        EXPECT_EQ (entry.path, expected[i].path);
        EXPECT_EQ (entry.displayName, expected[i].displayName);
        EXPECT_EQ (entry.isFactory, expected[i].isFactory);
    }
}

TEST_P (PresetListLocaleTest, NamesOfEveryScriptGoInNaturalOrderAndAreFoundIgnoringCase)
{
    for (const auto* name : { "User/Ωmega", "User/кириллица 9", "User/ελληνικά", "User/Кириллица 10", "User/alpha", "User/Яблоко", "User/Ελληνικά" })
        add (juce::String::fromUTF8 (name));

    list.rescan();
    // Both Greek names that differ only in case are kept, and кириллица 9 comes before Кириллица
    // 10 by number.
    EXPECT_EQ (paths(), juce::String::fromUTF8 ("Factory/Default, User/alpha, User/Ελληνικά, User/ελληνικά, User/Ωmega, User/кириллица 9, User/Кириллица 10, User/Яблоко"));

    // A request matches ignoring case. USER/ΩMEGA finds User/Ωmega, and one step back is
    // User/ελληνικά. From User/Яблоко, the last entry, one step forward wraps to Factory/Default.
    const std::tuple<const char*, int, const char*> steps[] = {
        { "user/ΕΛΛΗΝΙΚΆ", -1, "User/alpha" }, // the first of the two that fold alike
        { "USER/ΩMEGA", -1, "User/ελληνικά" },
        { "user/КИРИЛЛИЦА 9", 1, "User/Кириллица 10" },
        { "User/яблоко", 1, "Factory/Default" },
    };

    for (const auto& [current, direction, expected] : steps)
        EXPECT_EQ (list.stepFrom (juce::String::fromUTF8 (current), direction), juce::String::fromUTF8 (expected)) << current << " " << direction;
}

TEST_F (PresetListTest, TheDefaultIsAlwaysThereAndALaterFileShowsOnlyAfterARescan)
{
    // The Default file is gone before the scan, yet the list still holds Factory/Default, placed
    // after the scanned entries rather than sorted among them.
    library.factoryFolder.getChildFile ("Default.kam").deleteFile();
    add ("Factory/Bright");
    add ("User/Zulu");
    list.rescan();

    // No file stands for it, yet every unnamed slot is "Factory/Default": it comes last.
    EXPECT_EQ (paths(), "Factory/Bright, User/Zulu, Factory/Default");

    add ("User/Added Later");
    // Once the list has been scanned, scanIfNeeded leaves it as it is, so only a forced rescan
    // picks up the new file.
    list.scanIfNeeded();
    EXPECT_FALSE (paths().contains ("Added Later"));

    list.rescan();
    EXPECT_TRUE (paths().contains ("Added Later"));
}

TEST_F (PresetListTest, StepsWrapRoundAtBothEnds)
{
    for (const auto* name : { "Factory/Bright", "User/Alpha", "User/Beta" })
        add (name);

    list.rescan();
    // With four entries the index wraps: +1 from index 3 gives index 0, and -1 from index 0 gives
    // index 3. An unknown or empty name counts as index 0, so +1 gives Factory/Default at index 1,
    // and -1 gives User/Beta.
    ASSERT_EQ (paths(), "Factory/Bright, Factory/Default, User/Alpha, User/Beta");

    struct Step
    {
        const char* current;
        int direction;
        const char* expected;
    };

    const Step steps[] = {
        { "Factory/Bright", 1, "Factory/Default" },
        { "Factory/Default", 1, "User/Alpha" }, // on into the next folder
        { "User/Beta", 1, "Factory/Bright" },   // from the last to the first
        { "Factory/Bright", -1, "User/Beta" },  // from the first to the last
        { "User/Alpha", -1, "Factory/Default" },
        { "user/ALPHA", 1, "User/Beta" },            // found ignoring case
        { "  User/Alpha  ", 1, "User/Beta" },        // and white space
        { "User/Not Listed", 1, "Factory/Default" }, // an unknown name counts as the first entry
        { "User/Not Listed", -1, "User/Beta" },
        { "", 1, "Factory/Default" },
    };

    for (const auto& step : steps)
        EXPECT_EQ (list.stepFrom (step.current, step.direction), step.expected) << step.current << " " << step.direction;

    // An unscanned list has nothing to step to and answers with an empty string.
    PresetList unscanned { library };
    EXPECT_EQ (unscanned.stepFrom ("Factory/Default", 1), "");
}

TEST_F (PresetListTest, ALoadFallsBackToTheDefaultsThenToTheFirstPresetLeft)
{
    // User/Gone is scanned and then deleted, so the list still names it while its file is missing.
    const auto gone = add ("User/Gone");
    add ("Factory/Bright");
    add ("User/Kept");
    list.rescan();
    gone.deleteFile();

    const auto factoryDefault = library.factoryFolder.getChildFile ("Default.kam");
    const auto userDefault = library.userFolder.getChildFile ("Default.kam");

    // The fall-back order tested below is: the requested file if it exists, then the factory
    // Default, then the user folder's Default, then the first listed entry whose file is still
    // there, and otherwise no target.
    const auto expectTarget = [&] (const juce::String& requested, const juce::String& name, const juce::File& file) {
        const auto target = list.findLoadTarget (requested);
        ASSERT_TRUE (target.has_value()) << requested;
        EXPECT_EQ (target->name, name) << requested;
        EXPECT_EQ (target->file, file) << requested;
    };

    expectTarget ("User/Kept", "User/Kept", library.userFolder.getChildFile ("Kept.kam"));
    // Requests are trimmed before they are looked up.
    expectTarget ("  User/Kept ", "User/Kept", library.userFolder.getChildFile ("Kept.kam"));
    expectTarget ("User/Gone", "Factory/Default", factoryDefault);
    // An empty request takes the same fall-backs as a missing preset.
    expectTarget ("", "Factory/Default", factoryDefault);

    // Without the factory default, a plain "Default" (the user's own) stands in, named as listed.
    factoryDefault.deleteFile();
    // User/Default is written after the last rescan and was never listed, yet it is still chosen,
    // so this fall-back is found on disk.
    add ("User/Default");
    expectTarget ("User/Gone", "User/Default", userDefault);

    // Then the first listed preset whose file is still there.
    userDefault.deleteFile();
    // Factory/Bright is the first entry in list order; Factory/Default and User/Gone come after it
    // and have lost their files.
    expectTarget ("User/Gone", "Factory/Bright", library.factoryFolder.getChildFile ("Bright.kam"));
    library.factoryFolder.getChildFile ("Bright.kam").deleteFile();
    expectTarget ("User/Gone", "User/Kept", library.userFolder.getChildFile ("Kept.kam"));

    library.userFolder.getChildFile ("Kept.kam").deleteFile();
    // With no listed file left, there is no target, whatever was requested.
    EXPECT_FALSE (list.findLoadTarget ("User/Gone").has_value());
    EXPECT_FALSE (list.findLoadTarget ("").has_value());
}

TEST_F (PresetListTest, EveryEntryLoadsItsOwnFileAndTheStepsVisitEachOnceAroundTheLoop)
{
    // Maps each display name to the file it must load; Default is seeded because
    // keepOnlyTheDefault leaves that file in place.
    std::map<juce::String, juce::File> fileOf { { "Factory/Default", library.factoryFolder.getChildFile ("Default.kam") } };

    for (const auto& [path, name] : PresetFiles::awkwardlyNamed)
        fileOf[juce::String::fromUTF8 (name)] = PresetFiles::writeFile (processor, juce::String::fromUTF8 (path));

    list.rescan();
    // Equal counts show that no two awkward names were merged into one entry, such as Spaced and
    // "Spaced " or Alpha and ALPHA.
    ASSERT_EQ (list.getEntries().size(), fileOf.size()) << paths();

    for (const auto& entry : list.getEntries())
    {
        const auto target = list.findLoadTarget (entry.path);
        ASSERT_TRUE (target.has_value()) << entry.path;
        // Each entry's exact path must reach its own file, not one that matches it after case
        // folding or trimming.
        EXPECT_EQ (target->file, fileOf[entry.path]) << entry.path;
        EXPECT_EQ (target->name, entry.path);
    }

    // From every entry, each way round: every entry once, then back where it started.
    for (const auto& start : list.getEntries())
    {
        for (const auto direction : { 1, -1 })
        {
            std::set<juce::String> visited;
            auto current = start.path;

            // Stepping as many times as there are entries must end at the start. A visited set as
            // large as the list shows that no entry was skipped or visited twice.
            for (size_t i = 0; i < fileOf.size(); ++i)
            {
                current = list.stepFrom (current, direction);
                visited.insert (current);
            }

            EXPECT_EQ (current, start.path) << direction;
            EXPECT_EQ (visited.size(), fileOf.size()) << start.path << " " << direction;
        }
    }
}

TEST_F (PresetListTest, AStepGoesOnPastAPresetThatDidNotLoad)
{
    for (const auto* name : { "User/Alpha", "User/Broken", "User/Zed" })
        add (name);

    list.rescan();
    ASSERT_EQ (paths(), "Factory/Default, User/Alpha, User/Broken, User/Zed");

    // The load of "User/Broken" left the slot showing "User/Alpha": the next step goes on from it.
    list.noteLoad ("User/Broken", "User/Alpha");
    // While the slot shows the fall-back noted for User/Broken, steps count from User/Broken
    // itself, so +1 gives User/Zed and -1 gives User/Alpha.
    EXPECT_EQ (list.stepFrom ("User/Alpha", 1), "User/Zed");
    EXPECT_EQ (list.stepFrom ("User/Alpha", -1), "User/Alpha");

    // A preset gone behind the window's back, its fall-back shown.
    list.noteLoad ("User/Zed", "Factory/Default");
    // User/Zed was asked for and Factory/Default shown, so +1 from Zed wraps to Factory/Default,
    // and -1 gives User/Broken.
    EXPECT_EQ (list.stepFrom ("Factory/Default", 1), "Factory/Default");
    EXPECT_EQ (list.stepFrom ("Factory/Default", -1), "User/Broken");

    // Once the slot shows something else, the step goes from what it shows.
    EXPECT_EQ (list.stepFrom ("User/Alpha", 1), "User/Broken");
    // Noting a load that landed where it was asked leaves the steps as they were.
    list.noteLoad ("User/Alpha", "User/Alpha");
    EXPECT_EQ (list.stepFrom ("User/Alpha", 1), "User/Broken");
}
