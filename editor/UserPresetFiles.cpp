#include "UserPresetFiles.h"

#include "FileWriteError.h"
#include "FolderWalk.h"
#include "PresetNameCase.h"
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
    // the typed spelling would seem to exist too. The file of exactly that name first, where
    // another's name differs only in letter case.
    const auto fileName = target.file.getFileName();
    juce::File existing;

    for (const auto& file : FolderWalk::findRegularFiles (library.userFolder, false))
    {
        if (file.getFileName() == fileName)
        {
            existing = file;
            break;
        }

        if (existing == juce::File() && PresetNameCase::equal (file.getFileName(), fileName))
            existing = file;
    }

    if (existing != juce::File())
    {
        target.file = existing;
        target.name = existing.getFileNameWithoutExtension();
    }

    target.exists = target.file.existsAsFile();
    return target;
}

bool UserPresetFiles::write (const juce::File& file, juce::String& error) const
{
    if (! library.savePresetFile (file, error))
        return false;

    if (file.existsAsFile())
        return true;

    error = FileWriteError::describe (FileWriteError::Cause::other, file);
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
