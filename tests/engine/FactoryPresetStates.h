#pragma once

#include "BinaryData.h"

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>

/** Calls the function with the name (the file's, without ".kam") and the parameter tree of every
    factory preset, and returns how many there were. */
template<typename Function>
int forEachFactoryPreset (Function&& function)
{
    int count = 0;

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const juce::String fileName (BinaryData::originalFilenames[i]);

        if (! fileName.endsWith (".kam"))
            continue;

        SCOPED_TRACE (fileName);
        int size = 0;
        const auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
        const auto xml = juce::parseXML (juce::String::fromUTF8 (data, size));
        EXPECT_NE (xml, nullptr);

        if (xml != nullptr)
            function (fileName.dropLastCharacters (4), juce::ValueTree::fromXml (*xml));

        ++count;
    }

    return count;
}
