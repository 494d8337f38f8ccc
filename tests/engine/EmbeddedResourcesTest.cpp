#include "BinaryData.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
struct ResourceRow
{
    const char* fileName;
    const char* resourceName;
    int bytes; // exact for presets and fonts; 0 for our own images, whose size is theirs
    const char* lineEnd;
    int width, height;
};

const ResourceRow resourceTable[] = {
    { "All At Eleven.kam", "All_At_Eleven_kam", 724, "\r\n", 0, 0 },
    { "Bass Grind.kam", "Bass_Grind_kam", 757, "\r\n", 0, 0 },
    { "Classic Tubescreamer.kam", "Classic_Tubescreamer_kam", 749, "\r\n", 0, 0 },
    { "Clicky Kick.kam", "Clicky_Kick_kam", 748, "\r\n", 0, 0 },
    { "Crunchy Vox.kam", "Crunchy_Vox_kam", 765, "\n", 0, 0 },
    { "Default.kam", "Default_kam", 687, "\n", 0, 0 },
    { "Drum Rooms Push.kam", "Drum_Rooms_Push_kam", 770, "\r\n", 0, 0 },
    { "Porvisc Push.kam", "Porvisc_Push_kam", 762, "\r\n", 0, 0 },
    { "Overheads Detail.kam", "Overheads_Detail_kam", 776, "\r\n", 0, 0 },
    { "Snappy Snare.kam", "Snappy_Snare_kam", 783, "\r\n", 0, 0 },
    { "QDX_BRAVIK_OD_LED.png", "QDX_BRAVIK_OD_LED_png", 0, nullptr, 128, 128 },
    { "JostBlack.ttf", "JostBlack_ttf", 61692, nullptr, 0, 0 },
    { "XOV_BRAVIK_CMP_TOGGLE.png", "XOV_BRAVIK_CMP_TOGGLE_png", 0, nullptr, 96, 96 },
    { "XOV_BRAVIK_OD_KNOB.png", "XOV_BRAVIK_OD_KNOB_png", 0, nullptr, 160, 160 },
    { "MontserratBold.ttf", "MontserratBold_ttf", 335788, nullptr, 0, 0 },
    { "MontserratLight.ttf", "MontserratLight_ttf", 330888, nullptr, 0, 0 },
    { "MontserratMedium.ttf", "MontserratMedium_ttf", 330872, nullptr, 0, 0 },
    { "BRAVIK_BG.png", "BRAVIK_BG_png", 0, nullptr, 1024, 1056 },
    { "BRAVIK_WHITE_KNOB.png", "BRAVIK_WHITE_KNOB_png", 0, nullptr, 128, 128 },
};

const char* const presetParamOrder[] = { "bypassOn", "channelMode", "filterButton", "globalMix", "hpfHz",
                                         "inputGain", "limiterButton", "lpfHz", "msDelayForPhase", "outputGain",
                                         "ts9BiteKnob", "ts9DriveKnob", "ts9LevelKnob", "ts9ToneKnob", "wetPolarity" };

juce::String resourceText (const char* resourceName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName, size);
    return juce::String::fromUTF8 (data, size);
}
} // namespace

TEST (EmbeddedResourcesTest, HoldsTheNineteenResourcesInListOrder)
{
    ASSERT_EQ (BinaryData::namedResourceListSize, (int) std::size (resourceTable));

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto& row = resourceTable[i];
        SCOPED_TRACE (row.fileName);
        EXPECT_STREQ (BinaryData::originalFilenames[i], row.fileName);
        EXPECT_STREQ (BinaryData::namedResourceList[i], row.resourceName);

        int size = -1;
        ASSERT_NE (BinaryData::getNamedResource (row.resourceName, size), nullptr);

        if (row.bytes > 0)
        {
            EXPECT_EQ (size, row.bytes);
        }
    }
}

TEST (EmbeddedResourcesTest, ImagesHaveTheirPixelSizesAndAnAlphaChannel)
{
    for (const auto& row : resourceTable)
    {
        if (row.width == 0)
            continue;

        int size = 0;
        const auto* data = BinaryData::getNamedResource (row.resourceName, size);
        juce::MemoryInputStream stream (data, (size_t) size, false);
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.canUnderstand (stream)) << row.fileName;
        stream.setPosition (0);
        const auto image = png.decodeImage (stream);
        EXPECT_EQ (image.getWidth(), row.width) << row.fileName;
        EXPECT_EQ (image.getHeight(), row.height) << row.fileName;
        EXPECT_TRUE (image.hasAlphaChannel()) << row.fileName;
    }
}

TEST (EmbeddedResourcesTest, FactoryPresetsHaveTheExactFileLayout)
{
    for (const auto& row : resourceTable)
    {
        if (row.lineEnd == nullptr)
            continue;

        SCOPED_TRACE (row.fileName);
        const auto text = resourceText (row.resourceName);
        const juce::String lineEnd (row.lineEnd);

        ASSERT_TRUE (text.endsWith (lineEnd));
        juce::StringArray lines;
        lines.addTokens (text.dropLastCharacters (lineEnd.length()).replace (lineEnd, "\x01"), "\x01", {});
        ASSERT_EQ (lines.size(), 19);

        for (auto& line : lines) // every line ends the same way
            EXPECT_FALSE (line.containsAnyOf ("\r\n")) << line;

        EXPECT_EQ (lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        EXPECT_EQ (lines[1], "");
        EXPECT_EQ (lines[2], "<PORVISCOParamsV3_RESET>");
        EXPECT_EQ (lines[18], "</PORVISCOParamsV3_RESET>");

        for (int i = 0; i < 15; ++i)
            EXPECT_TRUE (lines[3 + i].startsWith ("  <PARAM id=\"" + juce::String (presetParamOrder[i]) + "\" value=\"")) << lines[3 + i];
    }
}

TEST (EmbeddedResourcesTest, FactoryPresetValuesAreWrittenAsTheyWereSaved)
{
    // One line per column of the preset table, so a typo in any value text shows up here.
    EXPECT_TRUE (resourceText ("Crunchy_Vox_kam").contains ("<PARAM id=\"hpfHz\" value=\"85.28446197509766\"/>\n"));
    EXPECT_TRUE (resourceText ("Bass_Grind_kam").contains ("<PARAM id=\"lpfHz\" value=\"7353.8955078125\"/>\r\n"));
    EXPECT_TRUE (resourceText ("Drum_Rooms_Push_kam").contains ("<PARAM id=\"channelMode\" value=\"1.0\"/>\r\n"));
    EXPECT_TRUE (resourceText ("All_At_Eleven_kam").contains ("<PARAM id=\"ts9LevelKnob\" value=\"-3.790000438690186\"/>\r\n"));
    EXPECT_TRUE (resourceText ("Default_kam").contains ("<PARAM id=\"globalMix\" value=\"100.0\"/>\n"));

    const auto defaults = juce::XmlDocument::parse (resourceText ("Default_kam"));
    ASSERT_NE (defaults, nullptr);
    EXPECT_EQ (defaults->getChildByAttribute ("id", "ts9DriveKnob")->getDoubleAttribute ("value"), 5.0);
    EXPECT_EQ (defaults->getChildByAttribute ("id", "lpfHz")->getDoubleAttribute ("value"), 20000.0);
}

TEST (EmbeddedResourcesTest, LookUpOfUnknownEmptyOrNullNamesGivesNothing)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource ("Default_kam", size);
    ASSERT_NE (data, nullptr);
    EXPECT_EQ (size, 687);
    EXPECT_TRUE (juce::String::fromUTF8 (data, 5) == "<?xml");

    for (const char* name : { "Default.kam", "default_kam", "No_Such_Resource", "" })
    {
        size = 42;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr) << name;
        EXPECT_EQ (size, 0) << name;
    }

    size = 42;
    EXPECT_EQ (BinaryData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}
