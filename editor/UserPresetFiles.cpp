#include "UserPresetFiles.h"

#include "FolderWalk.h"
#include "PresetNameCase.h"
#include "PresetMessages.h"
#include "PresetPath.h"

namespace
{
constexpr const char* newPresetName = "My Preset";

// Inside the folder, at any depth; letter case aside, as on the file systems users save to.
bool isInside (const juce::File& file, const juce::File& folder)
{
    return file.getFullPathName().startsWithIgnoreCase (folder.getFullPathName() + juce::File::getSeparatorString());
}
} // namespace

//==============================================================================
UserPresetFiles::UserPresetFiles (const PresetManager& libraryToChange)
    : library (libraryToChange)
{
}

juce::String UserPresetFiles::initialSaveName (const juce::String& shownName)
{
    const auto current = shownName.trim();

    if (current.isEmpty() || current.startsWithIgnoreCase ("Factory/"))
        return newPresetName;

    const auto leaf = PresetPath::leafOf (current).trim();
    return leaf.isNotEmpty() ? leaf : juce::String (newPresetName);
}

UserPresetFiles::SaveTarget UserPresetFiles::checkSaveName (const juce::String& typedName) const
{
    SaveTarget target;
    target.name = PresetManager::sanitizePresetName (typedName, target.error);

    if (target.name.isEmpty())
        return target;

    target.file = library.getUserPresetFile (target.name);

    // Read from the folder, not asked of the file system by name: on a disk that ignores case
    // the typed spelling would seem to exist too.
    const auto fileName = target.file.getFileName();

    for (const auto& existing : FolderWalk::findRegularFiles (library.userFolder, false))
    {
        if (PresetNameCase::equal (existing.getFileName(), fileName))
        {
            target.file = existing;
            target.name = existing.getFileNameWithoutExtension();
            break;
        }
    }

    target.exists = target.file.existsAsFile();
    return target;
}

bool UserPresetFiles::write (const juce::File& file, juce::String& error) const
{
    error.clear();
    const auto folder = file.getParentDirectory();

    // Removed while the host runs: every save would fail until the next start.
    if (folder == library.userFolder && ! folder.isDirectory() && library.presetsRoot.isDirectory())
        folder.createDirectory();

    juce::String ignored;

    if (library.savePresetFile (file, ignored) && file.existsAsFile())
        return true;

    const auto folderName = "\"" + folder.getFullPathName() + "\"";

    if (! folder.isDirectory())
        error = "The folder " + folderName + " does not exist.";
    else if (! folder.hasWriteAccess())
        error = "The folder " + folderName + " cannot be written to.";
    else
        error = PresetMessages::writeFailed (file.getFileName(), folder.getFullPathName());

    return false;
}

bool UserPresetFiles::canDelete (const juce::String& displayName) const
{
    const auto file = library.resolvePresetFile (displayName);
    return file != juce::File() && isDeletable (file);
}

UserPresetFiles::DeleteResult UserPresetFiles::deletePreset (const juce::String& displayName) const
{
    // A name that would lead outside the presets folder resolves to no file at all.
    const auto file = library.resolvePresetFile (displayName);

    if (file == juce::File())
        return DeleteResult::refused;

    if (! file.existsAsFile())
        return DeleteResult::notFound;

    if (! isDeletable (file))
        return DeleteResult::refused;

    return file.deleteFile() && ! file.exists() ? DeleteResult::deleted : DeleteResult::failed;
}

bool UserPresetFiles::isDeletable (const juce::File& file) const
{
    if (isInside (file, library.factoryFolder))
        return false;

    return isInside (file, library.userFolder) || file.getParentDirectory().getFullPathName().equalsIgnoreCase (library.presetsRoot.getFullPathName());
}
