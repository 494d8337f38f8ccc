#pragma once

#include <juce_core/juce_core.h>

/** One row of the preset browser, as the editor lists it and PresetCalloutContent draws it. */
struct PresetMenuRow
{
    enum Kind
    {
        groupHeader = 0,
        preset = 1,
        separator = 2,
        savePreset = 3,
        deleteCurrentPreset = 4
    };

    Kind kind = preset;

    /** A header's group name (what the folding map is keyed by); a preset's display name
        ("Factory/Default"), handed back when it is chosen; empty for the other kinds. */
    juce::String key {};

    /** The text shown: a header's group name in upper case, a preset's leaf name; empty for the
        other kinds, whose texts are fixed. */
    juce::String label {};

    /** The preset the editor's shown compare slot holds. */
    bool isCurrent = false;

    /** A factory preset: carried for the editor, the browser does not read it. */
    bool isFactory = false;

    /** The name a header folds by: its key, or its label when the key is empty. */
    const juce::String& headerName() const noexcept { return key.isNotEmpty() ? key : label; }
};
