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

    // Only regular files, through links to them too, are presets (a FIFO would hang the load
    // that opens it); linked folders are not entered and names that are not valid Unicode are
    // left out (FolderWalk says why). The extension is matched ignoring case on every platform,
    // as the file system does on Windows.
    for (const auto& file : FolderWalk::findRegularFiles (presetsRoot, true))
        if (file.getFileName().endsWithIgnoreCase (presetExtension))
            names.add (getDisplayName (file));

    // Names that differ only in letter case go in one order on every disk.
    std::sort (names.begin(), names.end(), [] (const juce::String& a, const juce::String& b) {
        const auto order = PresetNameCase::compare (a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

juce::String PresetManager::getDisplayName (const juce::File& presetFile) const
{
    return presetFile.getRelativePathFrom (presetsRoot)
        .replaceCharacter ('\\', '/')
        .upToLastOccurrenceOf (presetExtension, false, false);
}

juce::File PresetManager::getUserPresetFile (const juce::String& name) const
{
    const auto file = userFolder.getChildFile (name.trim() + presetExtension);
    return file.isAChildOf (userFolder) ? file : juce::File();
}

juce::File PresetManager::resolvePresetFile (const juce::String& name) const
{
    auto path = name.trim().replaceCharacter ('\\', '/');

    if (path.endsWithIgnoreCase (presetExtension))
        path = path.upToLastOccurrenceOf (presetExtension, false, false).trim();

    const auto fileName = path + presetExtension;
    auto file = presetsRoot.getChildFile (fileName);

    if (! path.containsChar ('/'))
        if (const auto userFile = userFolder.getChildFile (fileName); userFile.existsAsFile())
            file = userFile;

    // Names also arrive from host chunks: "..", absolute paths and the like lead nowhere.
    return file.isAChildOf (presetsRoot) ? file : juce::File();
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
        error = "Preset name is invalid.";
        return {};
    }

    if (isReservedWindowsName (cleaned.toUpperCase()))
    {
        error = "Preset name is reserved on Windows.";
        return {};
    }

    if (cleaned.length() > maxPresetNameLength)
        cleaned = cleaned.substring (0, maxPresetNameLength).trim();

    cleaned = trimTrailingDotsAndSpaces (cleaned);

    if (! isUsableName (cleaned))
    {
        error = "Preset name is invalid.";
        return {};
    }

    return cleaned;
}

bool PresetManager::isReservedWindowsName (const juce::String& upperCaseName)
{
    return WindowsDeviceName::isReserved (upperCaseName);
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

    // An empty File, what a name leading outside the presets folder resolves to, is refused too.
    if (! AtomicFileWrite::replaceContents (presetFile, text.getData(), text.getDataSize()))
    {
        error = "Save failed (writeTo returned false).";
        return false;
    }

    return true;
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
    return AtomicFileWrite::replaceContents (target, data, (size_t) numBytes);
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
