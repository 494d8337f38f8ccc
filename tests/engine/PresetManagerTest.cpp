#include "BinaryData.h"
#include "BravikPorviscoAudioProcessor.h"
#include "EngineTestHelpers.h"
#include "Environment.h"
#include "FileSizeLimit.h"
#include "FolderWalk.h"
#include "PresetManager.h"
#include "RawNamedFiles.h"
#include "ScopedLocale.h"
#include "TemporaryHome.h"
#include "ThreadCpuTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace
{
constexpr const char* invalidName = "Preset name is invalid.";
constexpr const char* reservedName = "Preset name is reserved on Windows.";
constexpr const char* tooLong = "Preset name is too long.";
constexpr const char* childHomeVariable = "PORVISCO_TEST_CHILD_HOME";
constexpr const char* childFileSizeLimitVariable = "PORVISCO_TEST_CHILD_FILE_SIZE_LIMIT";
constexpr const char* childTestName = "PresetManagerInstallTest.ConstructsAProcessorInTheHomeOfItsParent";

juce::MemoryBlock embeddedData (const juce::String& fileName)
{
    int numBytes = 0;
    const auto* data = BinaryData::getNamedResource (PresetManager::resourceNameForFile (fileName).toRawUTF8(), numBytes);
    return data != nullptr ? juce::MemoryBlock (data, (size_t) numBytes) : juce::MemoryBlock();
}

juce::StringArray embeddedPresetFileNames()
{
    juce::StringArray names;

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        if (juce::String (BinaryData::originalFilenames[i]).endsWith (".kam"))
            names.add (BinaryData::originalFilenames[i]);

    return names;
}

/** A preset document with the given PARAM values, LF line ends. */
juce::String presetText (std::initializer_list<std::pair<const char*, const char*>> values,
                         const juce::String& rootName = "PORVISCOParamsV3_RESET")
{
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<" + rootName + ">\n");

    for (const auto& [id, value] : values)
        text << "  <PARAM id=\"" << id << "\" value=\"" << value << "\"/>\n";

    return text + "</" + rootName + ">\n";
}

juce::MemoryBlock utf16 (const juce::String& text, bool bigEndian)
{
    juce::MemoryOutputStream out;
    const auto write = [&] (juce::juce_wchar c) { bigEndian ? out.writeShortBigEndian ((short) c) : out.writeShort ((short) c); };

    write (0xfeff);

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        write (*p);

    return out.getMemoryBlock();
}

juce::MemoryBlock bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::String withCrLf (const juce::String& text)
{
    return text.replace ("\n", "\r\n");
}

std::map<juce::String, juce::MemoryBlock> folderContents (const juce::File& folder)
{
    std::map<juce::String, juce::MemoryBlock> contents;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        contents[file.getRelativePathFrom (folder)] = data;
    }

    return contents;
}

/** The file at the "/"-separated path below the folder, each step the name it is ("~" too). */
juce::File below (const juce::File& folder, const juce::String& path)
{
    return juce::File::createFileWithoutCheckingPath (folder.getFullPathName() + juce::File::getSeparatorString() + path.replaceCharacter ('/', juce::File::getSeparatorChar()));
}

/** Under Wine a Windows name lands on a Linux file system, which counts its UTF-8 bytes. */
bool runsUnderWine()
{
#if JUCE_WINDOWS
    const auto ntdll = ::GetModuleHandleW (L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress (ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

juce::File presetsRootIn (const juce::File& home)
{
    return TemporaryHome::applicationDataFolderFor (home).getChildFile ("kamVOX/PORVISCO/Presets");
}

juce::File factoryFolderIn (const juce::File& home)
{
    return presetsRootIn (home).getChildFile ("Factory");
}

/** The call's result, got on a thread of its own; nothing when it has not returned within a
    minute. Such a thread is left behind: a call that never returns cannot be stopped. */
std::optional<bool> resultWithinAMinute (std::function<bool()> call)
{
    const auto result = std::make_shared<std::promise<bool>>();
    auto future = result->get_future();
    std::thread ([result, call = std::move (call)] { result->set_value (call()); }).detach();

    if (future.wait_for (std::chrono::minutes (1)) != std::future_status::ready)
        return {};

    return future.get();
}

struct ParameterListener : juce::AudioProcessorValueTreeState::Listener
{
    explicit ParameterListener (std::function<void()> onChange) : callback (std::move (onChange)) {}
    void parameterChanged (const juce::String&, float) override { callback(); }
    std::function<void()> callback;
};
} // namespace

//==============================================================================
class PresetManagerTest : public ::testing::Test
{
protected:
    float valueOf (const char* id) { return plainValue (processor, id); }
    void setValue (const char* id, float value) { setPlainValue (processor, id, value); }

    juce::File writeFile (const juce::String& pathBelowPresetsRoot, const juce::MemoryBlock& data) const
    {
        const auto file = below (manager.presetsRoot, pathBelowPresetsRoot);
        file.getParentDirectory().createDirectory();
        // replaceWithData deletes the file for no data; an empty file is a case of its own.
        EXPECT_TRUE (data.isEmpty() ? file.create().wasOk() : file.replaceWithData (data.getData(), data.getSize()));
        return file;
    }

    TemporaryHome home;
    BravikPorviscoAudioProcessor processor;
    StateChangeFlag applyingState { 0 };
    StateChangeFlag ignoreParamChanges { 0 };
    juce::CriticalSection wholeStateLock;
    juce::StringArray loadedNames;
    PresetManager manager { processor.parameterState, "PORVISCO", &applyingState, &ignoreParamChanges,
                            [this] (const juce::String& name) { loadedNames.add (name); },
                            wholeStateLock };
};

TEST_F (PresetManagerTest, CreatesItsFoldersAndTheDefaultPresetInTheApplicationDataFolder)
{
    EXPECT_EQ (manager.presetsRoot, presetsRootIn (home.getFolder()));
    EXPECT_EQ (manager.factoryFolder, manager.presetsRoot.getChildFile ("Factory"));
    EXPECT_EQ (manager.userFolder, manager.presetsRoot.getChildFile ("User"));
    EXPECT_TRUE (manager.factoryFolder.isDirectory());
    EXPECT_TRUE (manager.userFolder.isDirectory());
    EXPECT_TRUE (manager.factoryFolder.getChildFile ("Default.kam").existsAsFile());
}

TEST_F (PresetManagerTest, SanitizePresetNameCleansTypedNames)
{
    const juce::String sixtyThree = juce::String::repeatedString ("a", 63);
    const juce::String accented = juce::String::fromUTF8 ("\xc3\xa9");
    const juce::String guitar = juce::String::fromUTF8 ("\xf0\x9f\x8e\xb8");
    const juce::String chinese = juce::String::fromUTF8 ("\xe6\xbc\xa2");

    const struct
    {
        juce::String typed, expected, error;
    } cases[] = {
        { "  My:Preset?.kam ", "My Preset", {} },
        { "con", {}, reservedName },
        // Windows reserves only a device's name before the first dot, spaces after it dropped.
        { "COM1 Crunch", "COM1 Crunch", {} },
        { "LPT1 Lead", "LPT1 Lead", {} },
        { "COM 1", "COM 1", {} },
        { "COM01", "COM01", {} },
        { "LPT1x", "LPT1x", {} },
        { "lpt9", {}, reservedName },
        { "nul.kam", {}, reservedName },
        { "AUX", {}, reservedName },
        { "COM10", "COM10", {} },
        { "COM0", "COM0", {} },
        { "Compressor", "Compressor", {} },
        { "Console", "Console", {} },
        // What Windows takes for a device: with an extension, with spaces before it, the
        // superscript digits and the console's two halves.
        { "CON.x", {}, reservedName },
        { "NUL.txt", {}, reservedName },
        { "CON.backup", {}, reservedName },
        { "AUX.x.y", {}, reservedName },
        { "nul .txt", {}, reservedName },
        { "PRN.kam.kam", {}, reservedName },
        { "com7.Crunch", {}, reservedName },
        { "LPT1  .x", {}, reservedName },
        { juce::String::fromUTF8 ("COM\xc2\xb9"), {}, reservedName },
        { juce::String::fromUTF8 ("lpt\xc2\xb3.x"), {}, reservedName },
        { "CONIN$", {}, reservedName },
        { "conout$.log", {}, reservedName },
        { "COM10.x", "COM10.x", {} },
        { "COM0.x", "COM0.x", {} },
        { "CON x", "CON x", {} },
        { "x.CON", "x.CON", {} },
        { "NULL.txt", "NULL.txt", {} },
        { juce::String::fromUTF8 ("COM\xc2\xb9 Crunch"), juce::String::fromUTF8 ("COM\xc2\xb9 Crunch"), {} },
        { "...", {}, invalidName },
        { ".kam", {}, invalidName },
        { "  ", {}, invalidName },
        { {}, {}, invalidName },
        { "?*:", {}, invalidName },
        { "Tab\tName", "Tab Name", {} },
        { "A    B", "A B", {} },
        { "Line\r\nBreak", "Line Break", {} },
        { "a\"*/:<>?\\|b", "a b", {} },
        { "Trailing dots. . .", "Trailing dots", {} },
        { juce::String::repeatedString ("b", 70), juce::String::repeatedString ("b", 64), {} },
        { sixtyThree + " tail", sixtyThree, {} },
        { sixtyThree + ".tail", sixtyThree, {} },
        { juce::String::repeatedString (accented, 70), juce::String::repeatedString (accented, 64), {} },
        // Four bytes each in UTF-8, two UTF-16 units: with ".kam" the file system's limit is 255 of either.
        { juce::String::repeatedString (guitar, 62) + chinese, juce::String::repeatedString (guitar, 62) + chinese, {} },
#if JUCE_WINDOWS
        { juce::String::repeatedString (guitar, 62) + chinese + "a", juce::String::repeatedString (guitar, 62) + chinese + "a", {} },
        { juce::String::repeatedString (guitar, 70), juce::String::repeatedString (guitar, 64), {} },
#else
        { juce::String::repeatedString (guitar, 62) + chinese + "a", {}, tooLong },
        { juce::String::repeatedString (guitar, 70), {}, tooLong },
#endif
    };

    for (const auto& c : cases)
    {
        juce::String error ("left over from an earlier call");
        EXPECT_EQ (PresetManager::sanitizePresetName (c.typed, error), c.expected) << c.typed;
        EXPECT_EQ (error, c.error) << c.typed;
    }
}

TEST_F (PresetManagerTest, TheLongestNameTheCleaningAcceptsSavesInCharactersOfEveryWidth)
{
    // One, two, three and four bytes each in UTF-8; one UTF-16 unit each, but the last, which
    // takes two. With ".kam" a file name takes 255 of either.
    const std::pair<const char*, int> characters[] = {
        { "a", 64 },
        { "\xc3\xa9", 64 },
        { "\xe6\xbc\xa2", 64 },
#if JUCE_WINDOWS
        { "\xf0\x9f\x8e\xb8", 64 },
#else
        { "\xf0\x9f\x8e\xb8", 62 },
#endif
    };

    for (const auto& [utf8, longest] : characters)
    {
        const auto character = juce::String::fromUTF8 (utf8);
        juce::String error;
        const auto name = PresetManager::sanitizePresetName (juce::String::repeatedString (character, longest), error);
        ASSERT_EQ (name.length(), longest) << utf8 << " " << error;

        if (longest < 64)
        {
            EXPECT_EQ (PresetManager::sanitizePresetName (juce::String::repeatedString (character, longest + 1), error), "");
            EXPECT_EQ (error, tooLong);
        }

        if (runsUnderWine() && name.getNumBytesAsUTF8() + 4 > 255)
            continue;

        const auto file = manager.getUserPresetFile (name);
        EXPECT_TRUE (manager.savePresetFile (file, error)) << utf8 << " " << error;
        EXPECT_TRUE (manager.loadPresetFile (file)) << utf8;
        EXPECT_TRUE (manager.getPresetNames().contains ("User/" + name)) << utf8;
        EXPECT_TRUE (file.deleteFile());
    }
}

TEST_F (PresetManagerTest, EveryListedNameLeadsBackToTheFileItWasMadeFrom)
{
    // Names users' libraries hold, each in a file of its own drive value; nullptr for a file whose
    // name another file's stands for, which is left out.
    const std::pair<const char*, const char*> files[] = {
        { "User/Mix.KAM", "User/Mix.KAM" }, // copied from Windows, with the extension in capitals
        { "~home.kam", "~home" },           // directly in the presets folder: no home folder
        { "User/Spaced .kam", "User/Spaced " },
        { "User/Spaced.kam", "User/Spaced" },
        { "Bank.kam/Pad.KAM", "Bank.kam/Pad.KAM" },
        { " Lead/In.kam", " Lead/In" },
        { "Loose.kam", "Loose" }, // a plain name is the file directly in the presets folder...
        { "User/Loose.kam", "User/Loose" },
        { "User/X.KAM.kam", "User/X.KAM" },
        { "User/X.KAM", nullptr }, // ...and "User/X.KAM" is the other file's name
#if ! JUCE_WINDOWS                 // where file names tell letter case apart and may hold a backslash
        { "User/back\\slash.kam", "User/back\\slash" },
        { "User/alpha.kam", "User/alpha" },
        { "User/ALPHA.kam", "User/ALPHA" },
        { "User/\xc3\xa4rger.kam", "User/\xc3\xa4rger" },
        { "User/\xc3\x84RGER.kam", "User/\xc3\x84RGER" },
#endif
    };

    // On Windows the library outlives the test (one roaming folder for the whole process).
    const juce::ScopeGuard removeThem { [&] {
        for (const auto& [path, listedAs] : files)
            below (manager.presetsRoot, juce::String::fromUTF8 (path)).deleteFile();

        for (const auto* folder : { "Bank.kam", " Lead" })
            below (manager.presetsRoot, folder).deleteRecursively();
    } };

    std::map<juce::String, float> driveOf;
    auto drive = 0.5f;

    for (const auto& [path, listedAs] : files)
    {
        writeFile (juce::String::fromUTF8 (path), bytesOf (presetText ({ { "ts9DriveKnob", juce::String (drive).toRawUTF8() } })));

        if (listedAs != nullptr)
            driveOf[juce::String::fromUTF8 (listedAs)] = drive;

        drive += 0.5f;
    }

#if ! JUCE_WINDOWS // which lets only privileged users make links
    // A preset linked from elsewhere, a synced folder, and a link back to the library inside it.
    const juce::TemporaryFile outside;
    ASSERT_TRUE (outside.getFile().createDirectory());
    ASSERT_TRUE (outside.getFile().getChildFile ("Shared.kam").replaceWithText (presetText ({ { "ts9DriveKnob", "9.5" } })));
    ASSERT_TRUE (outside.getFile().getChildFile ("Shared.kam").createSymbolicLink (manager.userFolder.getChildFile ("Linked.kam"), false));
    ASSERT_TRUE (outside.getFile().createSymbolicLink (manager.userFolder.getChildFile ("Synced"), false));
    ASSERT_TRUE (manager.presetsRoot.createSymbolicLink (outside.getFile().getChildFile ("Library"), false));
    driveOf["User/Linked"] = 9.5f;
    driveOf["User/Synced/Shared"] = 9.5f;
#endif

    const auto names = manager.getPresetNames();

    for (const auto& [name, fileDrive] : driveOf)
        EXPECT_TRUE (names.contains (name)) << name;

    EXPECT_FALSE (names.contains ("User/X.KAM.kam"));
    EXPECT_FALSE (names.contains ("User/back/slash"));

    // Whatever the library holds, each listed name stands for a file of its own, which it is the name of.
    std::set<juce::String> listedFiles;

    for (const auto& name : names)
    {
        const auto file = manager.resolvePresetFile (name);
        EXPECT_TRUE (file.existsAsFile()) << name;
        EXPECT_EQ (manager.getDisplayName (file), name);
        EXPECT_TRUE (listedFiles.insert (file.getFullPathName()).second) << name;
    }

    // And loads that file.
    for (const auto& [name, fileDrive] : driveOf)
    {
        EXPECT_TRUE (manager.loadPresetFile (manager.resolvePresetFile (name))) << name;
        EXPECT_EQ (valueOf ("ts9DriveKnob"), fileDrive) << name;
        EXPECT_EQ (loadedNames.strings.getLast(), name);
    }
}

TEST_F (PresetManagerTest, ResolvePresetFileFindsTheFileANameStandsFor)
{
    const auto& root = manager.presetsRoot;

    EXPECT_EQ (manager.resolvePresetFile ("My Preset"), root.getChildFile ("My Preset.kam"));
    writeFile ("User/My Preset.kam", bytesOf (presetText ({})));
    EXPECT_EQ (manager.resolvePresetFile ("My Preset"), manager.userFolder.getChildFile ("My Preset.kam"));

    const struct
    {
        juce::String name;
        juce::File expected;
    } cases[] = {
        { "Factory/Default", manager.factoryFolder.getChildFile ("Default.kam") },
        { "  Factory/Default.kam  ", manager.factoryFolder.getChildFile ("Default.kam") },
        { "User\\X.kam", manager.userFolder.getChildFile ("X.kam") },
        { "User/Foo.KAM", manager.userFolder.getChildFile ("Foo.KAM.kam") },
        { "User/../Factory/Default", {} }, // ".." names no folder of its own
        { "User/../../x", {} },
        { "../x", {} },
        { "..\\..\\x.kam", {} },
        { "Factory/../../../x", {} },
        { "/etc/passwd", {} },
        { "User//x", {} },
        { "~/x", below (root, "~/x.kam") }, // a folder's name, not the home folder
        { "~x", below (root, "~x.kam") },
#if JUCE_WINDOWS
        { "C:\\x", {} },
        { "x:stream", {} },
#endif
    };

    for (const auto& c : cases)
        EXPECT_EQ (manager.resolvePresetFile (c.name), c.expected) << c.name;
}

TEST_F (PresetManagerTest, NamesLeadingOutsideThePresetsFolderLoadAndSaveNothing)
{
    const auto outside = manager.presetsRoot.getParentDirectory().getChildFile ("x.kam");
    ASSERT_TRUE (outside.replaceWithText (presetText ({ { "ts9DriveKnob", "9.0" } })));

    manager.loadPresetFile (manager.resolvePresetFile ("User/../../x"));
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 5.0f);
    EXPECT_TRUE (loadedNames.isEmpty());

    EXPECT_EQ (manager.getUserPresetFile (" Mine "), manager.userFolder.getChildFile ("Mine.kam"));
    EXPECT_EQ (manager.getUserPresetFile ("../Factory/Default"), juce::File());

    juce::String error;
    EXPECT_FALSE (manager.savePresetFile (manager.getUserPresetFile ("../../escaped"), error));
    EXPECT_EQ (error, "No file was named to write.");
    EXPECT_FALSE (manager.presetsRoot.getSiblingFile ("escaped.kam").exists());
}

TEST_F (PresetManagerTest, ListsEveryPresetBelowTheRootSortedIgnoringCase)
{
    // Only the default preset, whatever other tests left behind (on Windows they share the folders).
    for (const auto& file : manager.factoryFolder.findChildFiles (juce::File::findFiles, false))
        if (file.getFileName() != "Default.kam")
            file.deleteFile();

    ASSERT_TRUE (manager.userFolder.deleteRecursively() && manager.userFolder.createDirectory());

    for (const auto* path : { "User/zeta.kam", "User/beta.kam", "User/Alpha.kam", "User/Foo.KAM", "User/Sub/deep.kam", "User/.hidden.kam", "User/notes.txt" })
        writeFile (path, bytesOf (presetText ({})));

    manager.userFolder.getChildFile ("Folder.kam").createDirectory();
#if ! JUCE_WINDOWS // which lets only privileged users make links
    ASSERT_TRUE (manager.userFolder.createSymbolicLink (manager.userFolder.getChildFile ("Sub/Loop"), false));
#endif

    const juce::StringArray expected { "Factory/Default", "User/.hidden", "User/Alpha", "User/beta", "User/Foo.KAM", "User/Sub/deep", "User/zeta" };
    EXPECT_EQ (manager.getPresetNames(), expected) << manager.getPresetNames().joinIntoString (", ");
}

class PresetManagerLocaleTest : public PresetManagerTest, public InEachLocale
{
};

INSTANTIATE_TEST_SUITE_P (Locales, PresetManagerLocaleTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf);

TEST_P (PresetManagerLocaleTest, ListsNamesOfEveryScriptSortedIgnoringCaseOnEveryHost)
{
    for (const auto& file : manager.presetsRoot.findChildFiles (juce::File::findFiles, true))
        if (file != manager.factoryFolder.getChildFile ("Default.kam"))
            file.deleteFile();

    // A name that differs from the one before only in letter case is a file of its own where the
    // file system tells them apart; each folding pair then comes capitals first.
    const std::pair<const char*, bool> sorted[] = {
        { "User/Alpha", false },
        { "User/zeta", false },
        { "User/Émile", false },
        { "User/Ελληνικά", false },
        { "User/ελληνικά", true },
        { "User/Ωmega", false },
        { "User/Кириллица", false },
        { "User/кириллица", true },
        { "User/Яблоко", false },
    };

    juce::StringArray expected { "Factory/Default" };

    for (const auto& [name, sameButForCase] : sorted)
        if (! sameButForCase || juce::File::areFileNamesCaseSensitive())
            expected.add (juce::String::fromUTF8 (name));

    // Written last first.
    for (auto i = expected.size(); --i > 0;)
        writeFile (expected[i] + ".kam", bytesOf (presetText ({})));

    EXPECT_EQ (manager.getPresetNames(), expected) << manager.getPresetNames().joinIntoString (", ");
}

TEST_P (PresetManagerLocaleTest, TellsWindowsDeviceNamesByTheirAsciiLettersInEveryLocale)
{
    // A host's locale may fold letters beyond ASCII: a dotless "i" into "I", a Turkish "i" into a
    // capital with a dot. Windows folds only ASCII letters.
    const std::pair<const char*, bool> names[] = {
        { "conin$", true },
        { "CONIN$", true },
        { "Con.kam", true },
        { "con\xc4\xb1n$", false },
        { "\xc4\xb0"
          "con",
          false },
        { "nul", true },
        { "lpt1", true },
        { "LPT\xc2\xb9", true },
        { "COM1 Crunch", false },
    };

    for (const auto& [name, isReserved] : names)
        EXPECT_EQ (PresetManager::isReservedWindowsName (juce::String::fromUTF8 (name)), isReserved) << name;
}

#if ! JUCE_WINDOWS // which lets only privileged users make links
TEST_F (PresetManagerTest, ListsALinkedFolderOnceAndStaysFast)
{
    writeFile ("User/Own.kam", bytesOf (presetText ({})));

    const juce::TemporaryFile outsideFolder;
    ASSERT_TRUE (outsideFolder.getFile().createDirectory());
    ASSERT_TRUE (outsideFolder.getFile().getChildFile ("Outside.kam").replaceWithText (presetText ({})));

    // A synced folder from outside the library, a tree as large as a system's, and the factory
    // folder again (listed where it lies, once).
    ASSERT_TRUE (outsideFolder.getFile().createSymbolicLink (manager.userFolder.getChildFile ("Outside"), false));
    ASSERT_TRUE (juce::File ("/usr").createSymbolicLink (manager.userFolder.getChildFile ("Large"), false));
    ASSERT_TRUE (manager.factoryFolder.createSymbolicLink (manager.userFolder.getChildFile ("Factory Again"), false));

    const auto start = threadCpuMilliseconds();
    const auto names = manager.getPresetNames();
    EXPECT_LT (threadCpuMilliseconds() - start, 10000.0); // a walk of the whole tree takes minutes

    EXPECT_TRUE (names.contains ("User/Own"));
    EXPECT_TRUE (names.contains ("User/Outside/Outside"));
    EXPECT_TRUE (names.contains ("Factory/Default"));

    for (const auto& name : names)
        EXPECT_TRUE (name.startsWith ("Factory/") || name.startsWith ("User/Large/") || name == "User/Own" || name == "User/Outside/Outside") << name;

    // A file link is no folder: a preset linked from elsewhere is listed.
    ASSERT_TRUE (outsideFolder.getFile().getChildFile ("Outside.kam").createSymbolicLink (manager.userFolder.getChildFile ("Linked.kam"), false));
    EXPECT_TRUE (manager.getPresetNames().contains ("User/Linked"));
}
#endif

#if ! JUCE_WINDOWS // whose names are UTF-16, made of no bytes
TEST_F (PresetManagerTest, ListsThePresetsBesideNamesThatAreNotUtf8AndLeavesThoseOut)
{
    writeFile ("User/Own.kam", bytesOf (presetText ({ { "ts9DriveKnob", "6.5" } })));
    writeFile ("Bank/Pad.kam", bytesOf (presetText ({})));

    // The names from archives of other systems that once overflowed the heap as the list was read.
    const std::string fortyAs (40, 'A');
    RawNamedFiles raw (manager.presetsRoot);

    for (const auto& name : { "User/\x80" + fortyAs + ".txt", "User/\xc0\x80" + fortyAs + ".kam", std::string ("Latin\xe9.kam"),
                              "Bank/\x80" + fortyAs + ".kam" })
        ASSERT_TRUE (raw.addFile (name)) << name;

    ASSERT_TRUE (raw.addFolder ("\xc0\x80" + fortyAs));
    ASSERT_TRUE (raw.addFile ("\xc0\x80" + fortyAs + "/Inside.kam"));

    const auto names = manager.getPresetNames();
    juce::StringArray outsideFactory;

    for (const auto& name : names)
        if (! name.startsWith ("Factory/"))
            outsideFactory.add (name);

    EXPECT_TRUE (names.contains ("Factory/Default"));
    EXPECT_EQ (outsideFactory, juce::StringArray ("Bank/Pad", "User/Own")) << names.joinIntoString (", ");

    EXPECT_TRUE (manager.loadPresetFile (manager.resolvePresetFile ("User/Own")));
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 6.5f);
}
#endif

TEST_F (PresetManagerTest, ListsTenThousandPresetsInUnderASecond)
{
    // A hundred folders of a hundred: Wine looks every new name up in its folder without regard
    // to letter case, so writing ten thousand files into one folder takes minutes there.
    const auto text = presetText ({});
    juce::StringArray written;

    // On Windows the library outlives the test (one roaming folder for the whole process): the
    // process's later tests would list ten thousand presets more each time.
    const juce::ScopeGuard removeThem { [this] {
        for (int folder = 0; folder < 100; ++folder)
            manager.userFolder.getChildFile ("Many " + juce::String (folder)).deleteRecursively();
    } };

    for (int i = 0; i < 10000; ++i)
    {
        const auto folder = manager.userFolder.getChildFile ("Many " + juce::String (i / 100));
        ASSERT_TRUE (folder.createDirectory());
        ASSERT_TRUE (folder.getChildFile ("Preset " + juce::String (i) + ".kam").replaceWithText (text));
        written.add ("User/Many " + juce::String (i / 100) + "/Preset " + juce::String (i));
    }

#if ! JUCE_WINDOWS // which lets only privileged users make links
    // A walk that followed either without bounds would list a whole system's tree, or the library
    // again at every level.
    ASSERT_TRUE (juce::File ("/usr").createSymbolicLink (manager.userFolder.getChildFile ("Root"), false));
    ASSERT_TRUE (manager.presetsRoot.createSymbolicLink (manager.userFolder.getChildFile ("Many 0/Loop"), false));
#endif

    // Timed in the thread's own processor time, which a busy machine does not stretch; the least
    // of three leaves out the first listing's page faults. The listing takes about a tenth of a
    // second (a few tenths with the sanitizers), a walk that leaves the folder or repeats itself
    // seconds to minutes.
    auto leastCpuMs = std::numeric_limits<double>::max();
    juce::StringArray names;

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const auto start = threadCpuMilliseconds();
        names = manager.getPresetNames();
        leastCpuMs = juce::jmin (leastCpuMs, threadCpuMilliseconds() - start);
    }

    RecordProperty ("leastListingCpuMs", juce::String (leastCpuMs, 1).toStdString());
    EXPECT_LT (leastCpuMs, 1000.0);

    // Each preset written once, none again through the loop, and the factory's once. (On Windows
    // the library also holds what the process's earlier tests left.)
    juce::StringArray listed;
    auto factoryNames = 0;

    for (const auto& name : names)
    {
        if (name.startsWith ("User/Many "))
            listed.add (name);

        factoryNames += name.startsWith ("Factory/") ? 1 : 0;
    }

    listed.sort (false);
    written.sort (false);
    EXPECT_EQ (listed.size(), written.size());
    EXPECT_TRUE (listed == written) << "listed first: " << listed[0] << ", " << listed[1] << ", ... " << listed[listed.size() - 1];
    EXPECT_EQ (factoryNames, manager.factoryFolder.findChildFiles (juce::File::findFiles, false, "*.kam").size());
}

#if ! JUCE_WINDOWS
TEST_F (PresetManagerTest, NeverListsOrOpensAFifoASocketOrADevice)
{
    writeFile ("User/Own.kam", bytesOf (presetText ({})));
    const auto user = manager.userFolder;

    const auto fifo = user.getChildFile ("fifo.kam");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (fifo.createSymbolicLink (user.getChildFile ("fifo link.kam"), false));
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (user.getChildFile ("zero.kam"), false));
    ASSERT_TRUE (juce::File ("/dev/null").createSymbolicLink (user.getChildFile ("null.kam"), false));

    const auto socketFile = user.getChildFile ("socket.kam");
    const auto socket = ::socket (AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE (socket, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    socketFile.getFullPathName().copyToUTF8 (address.sun_path, sizeof (address.sun_path));
    ASSERT_EQ (::bind (socket, reinterpret_cast<const sockaddr*> (&address), sizeof (address)), 0);

    EXPECT_TRUE (manager.getPresetNames().contains ("User/Own"));

    for (const auto* name : { "fifo", "fifo link", "zero", "null", "socket" })
    {
        EXPECT_FALSE (manager.getPresetNames().contains ("User/" + juce::String (name))) << name;

        // A load that blocked on the FIFO would never return: a writer then lets it go, and the test fails.
        auto load = std::async (std::launch::async, [&] { return manager.loadPresetFile (user.getChildFile (juce::String (name) + ".kam")); });

        if (load.wait_for (std::chrono::seconds (10)) != std::future_status::ready)
        {
            ADD_FAILURE() << name << " blocked the load";
            ::close (::open (fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));
        }

        EXPECT_FALSE (load.get()) << name;
    }

    ::close (socket);
    EXPECT_TRUE (loadedNames.isEmpty());
}
#endif

TEST_F (PresetManagerTest, SavedPresetHasTheExactFileFormat)
{
    setValue ("ts9BiteKnob", 6.21f);
    setValue ("limiterButton", 2.0f);

    const auto file = manager.getUserPresetFile ("Saved");
    juce::String error ("left over");
    ASSERT_TRUE (manager.savePresetFile (file, error));
    EXPECT_TRUE (error.isEmpty());

    const juce::String expected ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "\r\n"
                                 "<PORVISCOParamsV3_RESET>\r\n"
                                 "  <PARAM id=\"bypassOn\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"channelMode\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"filterButton\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"globalMix\" value=\"100.0\"/>\r\n"
                                 "  <PARAM id=\"hpfHz\" value=\"10.0\"/>\r\n"
                                 "  <PARAM id=\"inputGain\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"limiterButton\" value=\"2.0\"/>\r\n"
                                 "  <PARAM id=\"lpfHz\" value=\"20000.0\"/>\r\n"
                                 "  <PARAM id=\"msDelayForPhase\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"outputGain\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"ts9BiteKnob\" value=\"6.210000038146973\"/>\r\n"
                                 "  <PARAM id=\"ts9DriveKnob\" value=\"5.0\"/>\r\n"
                                 "  <PARAM id=\"ts9LevelKnob\" value=\"0.0\"/>\r\n"
                                 "  <PARAM id=\"ts9ToneKnob\" value=\"5.0\"/>\r\n"
                                 "  <PARAM id=\"wetPolarity\" value=\"0.0\"/>\r\n"
                                 "</PORVISCOParamsV3_RESET>\r\n");

    juce::MemoryBlock saved;
    ASSERT_TRUE (file.loadFileAsData (saved));
    EXPECT_EQ (saved, bytesOf (expected));
}

TEST_F (PresetManagerTest, SavingOrLoadingUnderAWindowsDeviceNameIsRefusedAndReturns)
{
    const auto userFilesBefore = fileNamesIn (manager.userFolder);

    // Windows takes each for a device: a save under such a name once never returned there.
    for (const auto* name : { "CON.x", "NUL.txt", "CON.backup", "AUX.x.y", "nul .txt", "PRN.kam.kam" })
    {
        const auto file = manager.getUserPresetFile (name);
        const auto error = std::make_shared<juce::String>();

        const auto saved = resultWithinAMinute ([this, file, error] { return manager.savePresetFile (file, *error); });
        ASSERT_TRUE (saved.has_value()) << name << ": the save never returned";
        EXPECT_FALSE (*saved) << name;
        EXPECT_EQ (*error, "Windows reserves the name \"" + file.getFileName() + "\" for a device.") << name;

        const auto loaded = resultWithinAMinute ([this, file] { return manager.loadPresetFile (file); });
        ASSERT_TRUE (loaded.has_value()) << name << ": the load never returned";
        EXPECT_FALSE (*loaded) << name;
    }

    EXPECT_EQ (fileNamesIn (manager.userFolder), userFilesBefore);
    EXPECT_TRUE (loadedNames.isEmpty());
}

TEST_F (PresetManagerTest, ASaveMakesTheFoldersItNeedsAndNamesAFileInTheirWay)
{
    juce::String error;

    // The whole presets folder removed while the host runs.
    ASSERT_TRUE (manager.presetsRoot.deleteRecursively());
    EXPECT_TRUE (manager.savePresetFile (manager.getUserPresetFile ("Fresh"), error)) << error;
    EXPECT_TRUE (manager.getUserPresetFile ("Fresh").existsAsFile());

    // A file where the user folder belongs stays, and the save says so.
    ASSERT_TRUE (manager.userFolder.deleteRecursively());
    ASSERT_TRUE (manager.userFolder.replaceWithText ("not a folder"));
    EXPECT_FALSE (manager.savePresetFile (manager.getUserPresetFile ("Fresh"), error));
    EXPECT_EQ (error, "A file stands where the folder \"" + manager.userFolder.getFullPathName() + "\" should be.");
    EXPECT_EQ (manager.userFolder.loadFileAsString(), "not a folder");
    ASSERT_TRUE (manager.userFolder.deleteFile());
}

TEST_F (PresetManagerTest, NeverListsTheTemporaryFileOfASaveInProgressOrOneLeftBehind)
{
    const auto shared = manager.getUserPresetFile ("Shared");
    auto namesToList = manager.getPresetNames(); // on Windows earlier tests' presets are there too
    namesToList.addIfNotAlreadyThere ("User/Shared");
    namesToList.sort (true);
    const auto filesBefore = fileNamesIn (manager.userFolder);

    const juce::TemporaryFile aside;
    ASSERT_TRUE (aside.getFile().createDirectory());

    // Each save writes other values than the last, so each really writes its file.
    std::atomic<bool> stop { false };
    std::thread saver ([&] {
        for (int i = 0; ! stop; ++i)
        {
            setValue ("ts9DriveKnob", i % 2 == 0 ? 3.0f : 7.0f);
            juce::String error;
            EXPECT_TRUE (manager.savePresetFile (shared, error)) << error;
        }
    });

    // Listing while the saves go on, until a save has been caught in progress often enough and
    // one of its temporary files copied aside (a copy can miss it: the save may rename the file
    // first, or under Wine still hold it open).
    juce::StringArray wronglyListed;
    juce::File leftover;
    int listingsDuringASave = 0;
    const auto deadline = juce::Time::getMillisecondCounter() + 120000;

    while ((listingsDuringASave < 5 || leftover == juce::File()) && juce::Time::getMillisecondCounter() < deadline)
    {
        for (const auto& name : manager.getPresetNames())
            if (! namesToList.contains (name))
                wronglyListed.addIfNotAlreadyThere (name);

        auto saveInProgress = false;

        for (const auto& file : FolderWalk::findRegularFiles (manager.userFolder, false))
        {
            if (file == shared || filesBefore.contains (file.getFileName()))
                continue;

            saveInProgress = true;

            if (leftover == juce::File() && file.copyFileTo (aside.getFile().getChildFile (file.getFileName())))
                leftover = file;
        }

        listingsDuringASave += saveInProgress ? 1 : 0;
    }

    stop = true;
    saver.join();

    EXPECT_TRUE (wronglyListed.isEmpty()) << wronglyListed.joinIntoString (", ");
    ASSERT_NE (leftover, juce::File()) << "no save was caught in progress in two minutes";
    RecordProperty ("listingsDuringASave", listingsDuringASave);

    // What a host killed in the middle of a save leaves: the temporary file. Listed never, and
    // removed by a listing once no save can still be writing it.
    ASSERT_TRUE (aside.getFile().getChildFile (leftover.getFileName()).moveFileTo (leftover));
    EXPECT_EQ (manager.getPresetNames(), namesToList);
    EXPECT_TRUE (leftover.existsAsFile());

    ASSERT_TRUE (leftover.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::minutes (11)));
    EXPECT_EQ (manager.getPresetNames(), namesToList);
    EXPECT_FALSE (leftover.exists());
}

TEST_F (PresetManagerTest, EveryFactoryPresetLoadsItsValues)
{
    const auto fileNames = embeddedPresetFileNames();
    ASSERT_EQ (fileNames.size(), 10);

    for (const auto& fileName : fileNames)
    {
        ASSERT_TRUE (manager.loadFactoryPreset (fileName)) << fileName;

        const auto xml = juce::parseXML (embeddedData (fileName).toString());
        ASSERT_NE (xml, nullptr);
        int numValues = 0;

        // The parameters snap to their 0.01 steps, so a stored value may move by a float rounding.
        for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        {
            EXPECT_NEAR (valueOf (param->getStringAttribute ("id").toRawUTF8()), param->getDoubleAttribute ("value"), 1.0e-5)
                << fileName << " " << param->getStringAttribute ("id");
            ++numValues;
        }

        EXPECT_EQ (numValues, 15) << fileName;
    }

    EXPECT_TRUE (loadedNames.isEmpty());
}

TEST_F (PresetManagerTest, LoadsUtf8AndUtf16WithAnyLineEnds)
{
    const auto text = presetText ({ { "ts9DriveKnob", "7.5" }, { "ts9ToneKnob", "2.5" } });

    juce::MemoryBlock utf8WithMarkAndCrLf ("\xef\xbb\xbf", 3);
    utf8WithMarkAndCrLf.append (withCrLf (text).toRawUTF8(), withCrLf (text).getNumBytesAsUTF8());

    const std::pair<const char*, juce::MemoryBlock> files[] = {
        { "Utf8 Lf", bytesOf (text) },
        { "Utf8 Mark CrLf", utf8WithMarkAndCrLf },
        { "Utf16 Little Endian Lf", utf16 (text, false) },
        { "Utf16 Big Endian Lf", utf16 (text, true) },
    };

    for (const auto& [name, data] : files)
    {
        ASSERT_TRUE (manager.loadFactoryPreset ("Default.kam"));
        manager.loadPresetFile (writeFile (juce::String ("User/") + name + ".kam", data));

        EXPECT_EQ (valueOf ("ts9DriveKnob"), 7.5f) << name;
        EXPECT_EQ (valueOf ("ts9ToneKnob"), 2.5f) << name;
        EXPECT_EQ (loadedNames.strings.getLast(), juce::String ("User/") + name);
    }

    EXPECT_EQ (loadedNames.size(), 4);
}

TEST_F (PresetManagerTest, RefusesFilesThatHoldNoPresetOfThisPlugIn)
{
    setValue ("ts9DriveKnob", 3.0f);

    const std::pair<const char*, juce::String> files[] = {
        { "Root In Other Case", presetText ({ { "ts9DriveKnob", "9.0" } }, "porviscoParamsV3_RESET") },
        { "Foreign Root", presetText ({ { "ts9DriveKnob", "9.0" } }, "SomeOtherPlugInState") },
        { "Malformed", "<PORVISCOParamsV3_RESET><PARAM id=\"ts9DriveKnob\" value=\"9.0\"" },
        { "Empty", {} },
        { "Not Xml", "just some words" },
    };

    for (const auto& [name, text] : files)
        EXPECT_FALSE (manager.loadPresetFile (writeFile (juce::String ("User/") + name + ".kam", bytesOf (text)))) << name;

    EXPECT_FALSE (manager.loadPresetFile (manager.userFolder.getChildFile ("Missing.kam")));
    EXPECT_FALSE (manager.loadPresetFile (manager.userFolder));

    EXPECT_EQ (valueOf ("ts9DriveKnob"), 3.0f);
    EXPECT_TRUE (loadedNames.isEmpty());
}

TEST_F (PresetManagerTest, LoadingCanKeepTheLiveBypassSoTheHostNeverSeesTheFiles)
{
    const auto file = writeFile ("User/Bypass Off.kam", bytesOf (presetText ({ { "bypassOn", "0" }, { "ts9DriveKnob", "6.5" } })));
    auto& bypass = *processor.parameterState.getParameter ("bypassOn");

    struct HostSide : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { values.push_back (value); }
        void parameterGestureChanged (int, bool) override {}
        std::vector<float> values;
    } host;

    bypass.setValueNotifyingHost (1.0f);
    bypass.addListener (&host);

    EXPECT_TRUE (manager.loadPresetFile (file, PresetManager::BypassOnLoad::keepLive));
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 6.5f);
    EXPECT_EQ (valueOf ("bypassOn"), 1.0f);
    EXPECT_TRUE (host.values.empty());

    // By default the file's own value is loaded.
    EXPECT_TRUE (manager.loadPresetFile (file));
    EXPECT_EQ (valueOf ("bypassOn"), 0.0f);
    EXPECT_EQ (host.values, std::vector<float> { 0.0f });
    bypass.removeListener (&host);

    // A live bypass that is no number is not kept.
    bypass.setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE (manager.loadPresetFile (file, PresetManager::BypassOnLoad::keepLive));
    EXPECT_EQ (valueOf ("bypassOn"), 0.0f);
}

TEST_F (PresetManagerTest, ReadsNoFileAboveOneMebibyte)
{
    const auto text = presetText ({ { "ts9DriveKnob", "8.0" } });
    constexpr int limit = 1024 * 1024;

    const auto padded = [&] (int totalBytes) { return bytesOf (text + juce::String::repeatedString (" ", totalBytes - (int) text.getNumBytesAsUTF8())); };

    manager.loadPresetFile (writeFile ("User/Too Large.kam", padded (limit + 1)));
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 5.0f);
    EXPECT_TRUE (loadedNames.isEmpty());

    manager.loadPresetFile (writeFile ("User/Largest.kam", padded (limit)));
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 8.0f);
    EXPECT_EQ (loadedNames, juce::StringArray ("User/Largest"));
}

TEST_F (PresetManagerTest, NonFiniteValuesTakeTheParameterDefault)
{
    setValue ("ts9DriveKnob", 9.0f);
    setValue ("ts9ToneKnob", 9.0f);
    setValue ("ts9LevelKnob", 12.0f);
    setValue ("ts9BiteKnob", 7.0f);
    setValue ("hpfHz", 500.0f);

    manager.loadPresetFile (writeFile ("User/Broken.kam", bytesOf (presetText ({ { "ts9DriveKnob", "nan" },
                                                                                 { "ts9ToneKnob", "inf" },
                                                                                 { "ts9LevelKnob", "-inf" },
                                                                                 { "ts9BiteKnob", "1e999" },
                                                                                 { "hpfHz", "1e300" },
                                                                                 { "globalMix", "50.0" } }))));

    EXPECT_EQ (valueOf ("ts9DriveKnob"), 5.0f);
    EXPECT_EQ (valueOf ("ts9ToneKnob"), 5.0f);
    EXPECT_EQ (valueOf ("ts9LevelKnob"), 0.0f);
    EXPECT_EQ (valueOf ("ts9BiteKnob"), 0.0f);
    EXPECT_EQ (valueOf ("hpfHz"), 10.0f);
    EXPECT_EQ (valueOf ("globalMix"), 50.0f);

    for (const auto& child : processor.parameterState.copyState())
        EXPECT_TRUE (std::isfinite ((double) child["value"])) << child["id"].toString();
}

TEST_F (PresetManagerTest, LoadReplacesTheStateUnderTheLockAndFlagsThenReportsTheName)
{
    const auto file = writeFile ("User/Sub/Flags.kam", bytesOf (presetText ({ { "ts9DriveKnob", "1.5" } })));

    std::atomic<bool> lockReleasedByOtherThread { false };
    int changes = 0, changesWithFlagsAndLock = 0;

    ParameterListener listener ([&] {
        ++changes;
        changesWithFlagsAndLock += (applyingState > 0 && ignoreParamChanges > 0 && lockReleasedByOtherThread) ? 1 : 0;
    });
    processor.parameterState.addParameterListener ("ts9DriveKnob", &listener);

    juce::WaitableEvent lockTaken;
    std::thread otherThread ([&] {
        const juce::ScopedLock sl (wholeStateLock);
        lockTaken.signal();
        juce::Thread::sleep (100);
        lockReleasedByOtherThread = true;
    });
    lockTaken.wait();

    manager.loadPresetFile (file);
    otherThread.join();
    processor.parameterState.removeParameterListener ("ts9DriveKnob", &listener);

    EXPECT_EQ (changes, 1);
    EXPECT_EQ (changesWithFlagsAndLock, 1);
    EXPECT_EQ (applyingState, 0);
    EXPECT_EQ (ignoreParamChanges, 0);
    EXPECT_EQ (valueOf ("ts9DriveKnob"), 1.5f);
    EXPECT_EQ (loadedNames, juce::StringArray ("User/Sub/Flags"));
}

TEST_F (PresetManagerTest, ALoadedPresetBringsItsOwnBypass)
{
    // Keeping the bypass across a load is the window's business, not the preset library's.
    for (const auto& [current, inFile] : { std::pair (0.0f, "1.0"), std::pair (1.0f, "0.0") })
    {
        setValue ("bypassOn", current);
        manager.loadPresetFile (writeFile ("User/Bypass.kam", bytesOf (presetText ({ { "bypassOn", inFile } }))));
        EXPECT_EQ (valueOf ("bypassOn"), 1.0f - current);
    }
}

TEST_F (PresetManagerTest, LoadFactoryPresetReplacesTheStateWithoutTheCallback)
{
    setValue ("ts9DriveKnob", 9.0f);

    ASSERT_TRUE (manager.loadFactoryPreset ("Clicky Kick.kam"));
    EXPECT_FLOAT_EQ (valueOf ("ts9DriveKnob"), 2.92f);
    EXPECT_FLOAT_EQ (valueOf ("ts9BiteKnob"), 6.21f);
    EXPECT_EQ (valueOf ("limiterButton"), 1.0f);
    EXPECT_TRUE (loadedNames.isEmpty());

    EXPECT_FALSE (manager.loadFactoryPreset ("Missing.kam"));
    EXPECT_FALSE (manager.loadFactoryPreset ("BRAVIK_BG.png"));
    EXPECT_FALSE (manager.loadFactoryPreset ({}));
    EXPECT_FLOAT_EQ (valueOf ("ts9DriveKnob"), 2.92f);
}

TEST_F (PresetManagerTest, WritesTheDefaultPresetFromTheCurrentStateWhenItIsMissing)
{
    const auto defaultFile = manager.factoryFolder.getChildFile ("Default.kam");
    ASSERT_TRUE (defaultFile.deleteFile());
    setValue ("ts9DriveKnob", 7.0f);

    // The factory presets were installed once already in this process, so only the fallback writes.
    const PresetManager second (processor.parameterState, "PORVISCO", nullptr, nullptr, nullptr, wholeStateLock);

    EXPECT_TRUE (defaultFile.loadFileAsString().contains ("<PARAM id=\"ts9DriveKnob\" value=\"7.0\"/>\r\n"));
}

TEST_F (PresetManagerTest, ResourceNameForFileMatchesTheEmbeddedNames)
{
    EXPECT_EQ (PresetManager::resourceNameForFile ("8 Ball.kam"), "_8_Ball_kam");
    EXPECT_EQ (PresetManager::resourceNameForFile ("All At Eleven.kam"), "All_At_Eleven_kam");
    EXPECT_EQ (PresetManager::resourceNameForFile ("a-b+c.d"), "a_b_c_d");
    EXPECT_EQ (PresetManager::resourceNameForFile ({}), "");

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        EXPECT_EQ (PresetManager::resourceNameForFile (BinaryData::originalFilenames[i]), BinaryData::namedResourceList[i]);
}

//==============================================================================
// The factory install happens once per process, so what a new process does is seen by running
// this executable again: the parent names a home folder, the child constructs one processor there.
TEST (PresetManagerInstallTest, ConstructsAProcessorInTheHomeOfItsParent)
{
    const auto home = juce::SystemStats::getEnvironmentVariable (childHomeVariable, {});

    if (home.isEmpty())
        GTEST_SKIP() << "runs only as the child process of ReplacesTheFactoryPresetsInEveryNewProcess";

    const auto ownHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    Environment::set ("HOME", home);
    {
#if ! JUCE_WINDOWS
        const auto limit = juce::SystemStats::getEnvironmentVariable (childFileSizeLimitVariable, {});
        const auto fullDisk = limit.isNotEmpty() ? std::make_unique<FileSizeLimit> ((rlim_t) limit.getLargeIntValue()) : nullptr;
        ASSERT_TRUE (fullDisk == nullptr || fullDisk->isActive());
#endif
        const BravikPorviscoAudioProcessor processor;
    }
    Environment::set ("HOME", ownHome);
}

namespace
{
/** Constructs a processor in a process of its own; with a file size limit, on what is a full disk to it. */
void runProcessorInNewProcess (const juce::File& home, const juce::String& fileSizeLimit = {})
{
    Environment::set (childHomeVariable, home.getFullPathName());

    if (fileSizeLimit.isNotEmpty())
        Environment::set (childFileSizeLimitVariable, fileSizeLimit);

    juce::ChildProcess child;
    const auto started = child.start (juce::StringArray { juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
                                                          juce::String ("--gtest_filter=") + childTestName });
    Environment::unset (childHomeVariable);
    Environment::unset (childFileSizeLimitVariable);
    ASSERT_TRUE (started);

    const auto output = child.readAllProcessOutput();
    ASSERT_TRUE (child.waitForProcessToFinish (60000));
    EXPECT_EQ (child.getExitCode(), 0u) << output;
    EXPECT_TRUE (output.contains (juce::String ("[       OK ] ") + childTestName)) << output;
}

void expectEmbeddedContents (const juce::File& folder, const juce::String& fileName)
{
    juce::MemoryBlock data;
    EXPECT_TRUE (folder.getChildFile (fileName).loadFileAsData (data)) << fileName;
    EXPECT_EQ (data, embeddedData (fileName)) << fileName;
}

const juce::Time longAgo (2001, 0, 1, 12, 0);

/** Dates every file in the folder long ago, so that a file written since shows by its time. */
void dateLongAgo (const juce::File& folder)
{
    for (const auto& file : FolderWalk::findRegularFiles (folder, false))
        ASSERT_TRUE (file.setLastModificationTime (longAgo)) << file.getFileName();
}

bool isDatedLongAgo (const juce::File& file)
{
    return file.getLastModificationTime().toMilliseconds() == longAgo.toMilliseconds();
}
} // namespace

TEST (PresetManagerInstallTest, ReplacesTheFactoryPresetsInEveryNewProcess)
{
    const TemporaryHome parentHome;
    const auto home = parentHome.getFolder().getChildFile ("shared-home");
    const auto factory = factoryFolderIn (home);

    runProcessorInNewProcess (home);

    const auto fileNames = embeddedPresetFileNames();
    EXPECT_EQ (folderContents (factory).size(), (size_t) fileNames.size());

    for (const auto& fileName : fileNames)
        expectEmbeddedContents (factory, fileName);

    ASSERT_TRUE (factory.getChildFile ("Clicky Kick.kam").replaceWithText ("edited by the user"));
    ASSERT_TRUE (factory.getChildFile ("Snappy Snare.kam").deleteFile());
    ASSERT_TRUE (factory.getChildFile ("Mine.kam").replaceWithText ("put there by the user"));
    dateLongAgo (factory);

    runProcessorInNewProcess (home);

    expectEmbeddedContents (factory, "Clicky Kick.kam");
    expectEmbeddedContents (factory, "Snappy Snare.kam");
    EXPECT_EQ (factory.getChildFile ("Mine.kam").loadFileAsString(), "put there by the user");

    // Only what differed was written: a preset that was there already is as it was.
    for (const auto& fileName : fileNames)
        EXPECT_EQ (isDatedLongAgo (factory.getChildFile (fileName)), fileName != "Clicky Kick.kam" && fileName != "Snappy Snare.kam") << fileName;

    EXPECT_EQ (folderContents (factory).size(), (size_t) fileNames.size() + 1);
}

#if ! JUCE_WINDOWS
TEST (PresetManagerInstallTest, AStartOnAFullDiskLeavesEveryFactoryPresetAsItWas)
{
    const TemporaryHome parentHome;
    const auto home = parentHome.getFolder().getChildFile ("shared-home");
    const auto factory = factoryFolderIn (home);

    runProcessorInNewProcess (home);
    ASSERT_TRUE (factory.getChildFile ("Clicky Kick.kam").replaceWithText ("edited by the user"));
    ASSERT_TRUE (factory.getChildFile ("Snappy Snare.kam").deleteFile());
    dateLongAgo (factory);
    const auto before = folderContents (factory);

    // No file may grow at all: every write of the start fails.
    runProcessorInNewProcess (home, "0");
    EXPECT_EQ (folderContents (factory), before);

    for (const auto& file : FolderWalk::findRegularFiles (factory, false))
        EXPECT_TRUE (isDatedLongAgo (file)) << file.getFileName();

    // The next start with room on the disk makes good what the full one could not.
    runProcessorInNewProcess (home);

    for (const auto& fileName : embeddedPresetFileNames())
        expectEmbeddedContents (factory, fileName);
}
#endif

TEST (PresetManagerInstallTest, SecondProcessorInTheSameProcessWritesNothing)
{
    const TemporaryHome home;
    const auto factory = factoryFolderIn (home.getFolder());

    const BravikPorviscoAudioProcessor first;
    ASSERT_TRUE (factory.getChildFile ("Clicky Kick.kam").replaceWithText ("edited by the user"));
    factory.getChildFile ("Bass Grind.kam").deleteFile();
    const auto before = folderContents (factory);

    const BravikPorviscoAudioProcessor second;
    EXPECT_EQ (folderContents (factory), before);
}
