#include "PresetManager.h"
#include "AtomicFileWrite.h"
#include "FolderWalk.h"
#include "ParameterIds.h"
#include "PresetNameCase.h"
#include "RegularFile.h"
#include "SlotStateBlock.h"
#include "UntrustedXml.h"
#include "WindowsDeviceName.h"

#include "BinaryData.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>

namespace
{
constexpr const char* presetExtension = ".kam";
constexpr const char* defaultPresetFileName = "Default.kam";
constexpr const char* forbiddenNameCharacters = "\"*/:<>?\\|";
constexpr const char* invalidNameError = "Preset name is invalid.";
constexpr int maxPresetNameLength = 64;

// A preset is a few hundred bytes; anything far larger is not one and is never read into memory.
constexpr size_t maxPresetFileBytes = 1024 * 1024;

// Factory presets are written once per process: the first manager installs, later ones go on at once.
std::atomic<bool> factoryPresetsInstalled { false };

const char* findEmbeddedPreset (const juce::String& fileName, int& numBytes)
{
    return BinaryData::getNamedResource (PresetManager::resourceNameForFile (fileName).toRawUTF8(), numBytes);
}

bool isUsableName (const juce::String& name)
{
    return name.isNotEmpty() && name != "." && name != "..";
}

juce::String trimTrailingDotsAndSpaces (const juce::String& name)
{
    return name.trim().trimCharactersAtEnd (". ").trim();
}

/** A step of a path the system takes for the name it is. On Windows a backslash or a colon
    would make it more than one, and a trailing dot or space is dropped from it. */
bool isNameOfItsOwn (const juce::String& step)
{
#if JUCE_WINDOWS
    if (step.containsAnyOf ("\\:") || step.endsWithChar ('.') || step.endsWithChar (' '))
        return false;
#endif
    return step.isNotEmpty() && step != "." && step != "..";
}

/** The file at the "/"-separated path below the folder, each step the name it is: no home folder
    in a leading "~", no folder above in "..". An empty File when a step is no name of its own. */
juce::File fileAt (const juce::File& folder, const juce::String& relativePath)
{
    auto path = folder.getFullPathName();

    for (int start = 0;;)
    {
        const auto end = relativePath.indexOfChar (start, '/');
        const auto step = relativePath.substring (start, end < 0 ? relativePath.length() : end);

        if (! isNameOfItsOwn (step))
            return {};

        path << juce::File::getSeparatorChar() << step;

        if (end < 0)
            return juce::File::createFileWithoutCheckingPath (path);

        start = end + 1;
    }
}

/** A name as older sessions and people write one: trimmed, with backslashes between folders,
    perhaps with ".kam". */
juce::String withoutLooseEnds (const juce::String& name)
{
    const auto path = name.trim().replaceCharacter ('\\', '/');
    return path.endsWith (presetExtension) ? path.dropLastCharacters (4).trim() : path;
}
} // namespace

//==============================================================================
PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameterStateToUse,
                              const juce::String& productName,
                              StateChangeFlag* applyingStateFlag,
                              StateChangeFlag* ignoreParamChangesFlag,
                              PresetLoadedCallback presetLoadedCallback,
                              juce::CriticalSection& wholeStateLockToUse)
    : presetsRoot (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                       .getChildFile ("kamVOX")
                       .getChildFile (productName)
                       .getChildFile ("Presets")),
      factoryFolder (presetsRoot.getChildFile ("Factory")),
      userFolder (presetsRoot.getChildFile ("User")),
      parameterState (parameterStateToUse),
      stateType (parameterStateToUse.state.getType()),
      applyingState (applyingStateFlag),
      ignoreParamChanges (ignoreParamChangesFlag),
      onPresetLoaded (std::move (presetLoadedCallback)),
      wholeStateLock (wholeStateLockToUse)
{
    presetsRoot.createDirectory();
    factoryFolder.createDirectory();
    userFolder.createDirectory();

    installFactoryPresets();

    if (! factoryFolder.getChildFile (defaultPresetFileName).existsAsFile())
        saveDefaultPreset();
}

//==============================================================================
juce::StringArray PresetManager::getPresetNames() const
{
    juce::StringArray names;
    const auto now = juce::Time::getCurrentTime();

    // Only regular files, through links to them too, are presets (a FIFO would hang the load
    // that opens it); names that are not valid Unicode are left out (FolderWalk says why).
    for (const auto& file : FolderWalk::findRegularFiles (presetsRoot, true))
    {
        // What a save killed in the middle left behind goes; a save in progress keeps its file.
        if (AtomicFileWrite::isLeftover (file, now))
            file.deleteFile();
        else if (const auto name = listedNameOf (file); name.isNotEmpty())
            names.add (name);
    }

    // Names that differ only in letter case go in one order on every disk.
    std::sort (names.begin(), names.end(), [] (const juce::String& a, const juce::String& b) {
        const auto order = PresetNameCase::compare (a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

juce::String PresetManager::listedNameOf (const juce::File& file) const
{
    // The extension is matched ignoring case on every platform, as the file system does on Windows.
    if (! file.getFileName().endsWithIgnoreCase (presetExtension))
        return {};

#if JUCE_WINDOWS // where such a file opens the device and is never read
    if (WindowsDeviceName::isReserved (file.getFileName()))
        return {};
#endif

    // Listed only when the name leads back to this very file, so that loading, stepping to and
    // deleting the entry all reach it ("X.KAM" beside "X.KAM.kam", both "X.KAM", is left out):
    // the file is the name's first candidate that exists. A name of spaces alone stands for no preset.
    const auto name = getDisplayName (file);

    if (name.trim().isEmpty())
        return {};

    const auto found = findCandidate (name, [&file] (const juce::File& candidate) { return candidate == file || candidate.existsAsFile(); });
    return found == file ? name : juce::String();
}

juce::String PresetManager::getDisplayName (const juce::File& presetFile) const
{
    const auto& fullPath = presetFile.getFullPathName();
    const auto rootPath = juce::File::addTrailingSeparator (presetsRoot.getFullPathName());
    auto path = fullPath.startsWith (rootPath) ? fullPath.substring (rootPath.length()) : presetFile.getRelativePathFrom (presetsRoot);

#if JUCE_WINDOWS // where no name holds a backslash; on Linux one is a character of the name
    path = path.replaceCharacter ('\\', '/');
#endif

    return path.endsWith (presetExtension) ? path.dropLastCharacters (4) : path;
}

juce::File PresetManager::getUserPresetFile (const juce::String& name) const
{
    const auto fileName = name.trim() + presetExtension;
    return fileName.containsChar ('/') ? juce::File() : fileAt (userFolder, fileName);
}

juce::File PresetManager::resolvePresetFile (const juce::String& name) const
{
    if (const auto found = findCandidate (name, [] (const juce::File& candidate) { return candidate.existsAsFile(); }); found != juce::File())
        return found;

    return fileAt (presetsRoot, withoutLooseEnds (name) + presetExtension);
}

juce::File PresetManager::findCandidate (const juce::String& name, const std::function<bool (const juce::File&)>& isFound) const
{
    // The name with the extension added, or as it is when it ends in one in any letter case.
    const auto findIn = [&isFound] (const juce::File& folder, const juce::String& spelling) {
        if (const auto withExtension = fileAt (folder, spelling + presetExtension); isFound (withExtension))
            return withExtension;

        if (const auto asItIs = spelling.endsWithIgnoreCase (presetExtension) ? fileAt (folder, spelling) : juce::File(); asItIs != juce::File() && isFound (asItIs))
            return asItIs;

        return juce::File();
    };

    // The name exactly as the list shows it first, then as older sessions and people write names,
    // a plain name also in the user folder.
    if (const auto exact = findIn (presetsRoot, name); exact != juce::File())
        return exact;

    const auto loose = withoutLooseEnds (name);

    if (const auto inPresets = loose != name ? findIn (presetsRoot, loose) : juce::File(); inPresets != juce::File())
        return inPresets;

    return loose.containsChar ('/') ? juce::File() : findIn (userFolder, loose);
}

juce::String PresetManager::sanitizePresetName (const juce::String& typedName, juce::String& error)
{
    error.clear();
    auto name = typedName.trim();

    if (name.endsWithIgnoreCase (presetExtension))
        name = name.dropLastCharacters (4);

    juce::String cleaned;
    const juce::String forbidden (forbiddenNameCharacters);

    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        cleaned += (*p < 32 || forbidden.containsChar (*p)) ? (juce::juce_wchar) ' ' : *p;

    while (cleaned.contains ("  "))
        cleaned = cleaned.replace ("  ", " ");

    cleaned = trimTrailingDotsAndSpaces (cleaned);

    if (! isUsableName (cleaned))
    {
        error = invalidNameError;
        return {};
    }

    // As it is: upper-casing in the host's locale would turn a Turkish "i" into no ASCII letter.
    if (isReservedWindowsName (cleaned))
    {
        error = "Preset name is reserved on Windows.";
        return {};
    }

    if (cleaned.length() > maxPresetNameLength)
        cleaned = cleaned.substring (0, maxPresetNameLength).trim();

    cleaned = trimTrailingDotsAndSpaces (cleaned);

    if (! isUsableName (cleaned))
    {
        error = invalidNameError;
        return {};
    }

    // With room for ".kam": 64 characters outside the Basic Multilingual Plane take 256 bytes in UTF-8.
    if (AtomicFileWrite::isTooLongAName (cleaned + presetExtension))
    {
        error = "Preset name is too long.";
        return {};
    }

    return cleaned;
}

bool PresetManager::isReservedWindowsName (const juce::String& fileName)
{
    return WindowsDeviceName::isReserved (fileName);
}

juce::String PresetManager::resourceNameForFile (const juce::String& fileName)
{
    juce::String name;

    for (auto p = fileName.getCharPointer(); ! p.isEmpty(); ++p)
        name += std::iswalnum ((std::wint_t) (*p & 0xffff)) != 0 ? *p : (juce::juce_wchar) '_';

    if (name.isNotEmpty() && juce::CharacterFunctions::isDigit (name[0]))
        name = "_" + name;

    return name;
}

//==============================================================================
bool PresetManager::loadPresetFile (const juce::File& presetFile, BypassOnLoad bypass)
{
    juce::MemoryBlock data;

    if (! RegularFile::read (presetFile, data, maxPresetFileBytes))
        return false;

    auto newState = parsePreset (data.getData(), data.getSize());

    if (! newState.isValid())
        return false;

    // The lock keeps a host save from seeing the new state before the slot has its new name and baseline.
    const juce::ScopedLock sl (wholeStateLock);

    // copyState flushes the parameters first: the bypass a host set a moment ago is the one kept,
    // unless it is no number.
    if (bypass == BypassOnLoad::keepLive)
    {
        SlotStateBlock::copyParamChild (parameterState.copyState(), newState, ParameterIds::bypassOn);
        SlotStateBlock::replaceNonFiniteValues (newState, parameterState);
    }

    replaceParameterState (std::move (newState));

    if (onPresetLoaded != nullptr)
        onPresetLoaded (getDisplayName (presetFile));

    return true;
}

bool PresetManager::loadFactoryPreset (const juce::String& fileName)
{
    int numBytes = 0;
    const auto* data = findEmbeddedPreset (fileName, numBytes);

    if (data == nullptr || numBytes <= 0)
        return false;

    auto newState = parsePreset (data, (size_t) numBytes);

    if (! newState.isValid())
        return false;

    const juce::ScopedLock sl (wholeStateLock);
    replaceParameterState (std::move (newState));
    return true;
}

bool PresetManager::savePresetFile (const juce::File& presetFile, juce::String& error) const
{
    error.clear();

    auto state = parameterState.copyState();
    state.removeProperty ("isStateA", nullptr);
    state.removeProperty ("presetName", nullptr);

    const auto xml = state.createXml();

    if (xml == nullptr)
    {
        error = "Save failed (could not serialise state).";
        return false;
    }

    juce::MemoryOutputStream text;
    xml->writeTo (text);

    // A save makes the folders it needs in the library, the presets folder too when it was
    // removed while the host runs.
    auto written = presetFile.isAChildOf (presetsRoot) ? AtomicFileWrite::createFoldersFor (presetFile) : juce::Result::ok();

    // An empty File, what a name leading outside the presets folder resolves to, is refused too.
    if (written.wasOk())
        written = AtomicFileWrite::replaceContents (presetFile, text.getData(), text.getDataSize());

    error = written.getErrorMessage();
    return written.wasOk();
}

void PresetManager::saveDefaultPreset() const
{
    juce::String ignoredError;
    savePresetFile (factoryFolder.getChildFile (defaultPresetFileName), ignoredError);
}

//==============================================================================
void PresetManager::installFactoryPresets() const
{
    auto alreadyInstalled = false;

    if (! factoryPresetsInstalled.compare_exchange_strong (alreadyInstalled, true))
        return;

    factoryFolder.createDirectory();

    juce::StringArray fileNames { defaultPresetFileName };

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto entry = juce::String::fromUTF8 (BinaryData::originalFilenames[i]);
        const auto fileName = entry.substring (entry.lastIndexOfAnyOf ("/\\") + 1);

        if (fileName.endsWithIgnoreCase (presetExtension))
            fileNames.addIfNotAlreadyThere (fileName);
    }

    for (const auto& fileName : fileNames)
        installFactoryPreset (fileName);
}

bool PresetManager::installFactoryPreset (const juce::String& fileName) const
{
    const auto target = factoryFolder.getChildFile (fileName);

    int numBytes = 0;
    const auto* data = findEmbeddedPreset (fileName, numBytes);

    if (data == nullptr || numBytes < 1)
        return false;

    // A preset that is already there is left as it is; a failed write (a full disk) leaves the old file.
    return AtomicFileWrite::replaceContents (target, data, (size_t) numBytes).wasOk();
}

//==============================================================================
juce::ValueTree PresetManager::parsePreset (const void* data, size_t numBytes) const
{
    // Parsing the bytes rather than the file honours UTF-8 and UTF-16 byte-order marks alike and
    // never lets the document pull in other files.
    const auto xml = UntrustedXml::parseData (data, numBytes);

    if (xml == nullptr || xml->getTagName() != stateType.toString())
        return {};

    // Only the parameters: the session properties and anything foreign never reach the live state.
    auto state = SlotStateBlock::ownContent (*xml, parameterState);
    SlotStateBlock::replaceNonFiniteValues (state, parameterState);
    return state;
}

void PresetManager::replaceParameterState (juce::ValueTree newState)
{
    const ScopedStateChange change (applyingState, ignoreParamChanges);
    parameterState.replaceState (newState);
}
