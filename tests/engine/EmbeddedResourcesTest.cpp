/*
 * Checks the resources compiled into the build against one table: their order in BinaryData's
 * lists, exact byte sizes for presets and fonts, and PNG pixel sizes and alpha. For every factory
 * preset it also checks the line layout, the order of parameters and each value text. The last
 * test covers lookups by unknown, wrong-case, empty and null names. The table rows drive every
 * test, and each row's fields mark which checks apply to it.
 */
#include "BinaryData.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
// lineEnd is null for rows that are not presets, width is 0 for rows that are not images, and
// bytes is 0 where no size is checked.
struct ResourceRow
{
    const char* fileName;
    const char* resourceName;
    int bytes; // exact for presets and fonts; 0 for our own images, whose size is theirs
    const char* lineEnd;
    int width, height;
};

// The order must match BinaryData's lists, because the first test pairs row i with list entry i.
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

// The ids sorted alphabetically, which is the order the PARAM lines must take in every preset.
const char* const presetParamOrder[] = { "bypassOn", "channelMode", "filterButton", "globalMix", "hpfHz",
                                         "inputGain", "limiterButton", "lpfHz", "msDelayForPhase", "outputGain",
                                         "ts9BiteKnob", "ts9DriveKnob", "ts9LevelKnob", "ts9ToneKnob", "wetPolarity" };

// Looks up by resource name, not file name, and decodes the bytes as UTF-8 with the given length.
juce::String resourceText (const char* resourceName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName, size);
    return juce::String::fromUTF8 (data, size);
}
} // namespace

TEST (EmbeddedResourcesTest, HoldsTheNineteenResourcesInListOrder)
{
    // An assert rather than an expect, so the loop cannot index past the end of the table.
    ASSERT_EQ (BinaryData::namedResourceListSize, (int) std::size (resourceTable));

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const auto& row = resourceTable[i];
        SCOPED_TRACE (row.fileName);
        EXPECT_STREQ (BinaryData::originalFilenames[i], row.fileName);
        EXPECT_STREQ (BinaryData::namedResourceList[i], row.resourceName);

        int size = -1;
        ASSERT_NE (BinaryData::getNamedResource (row.resourceName, size), nullptr);

        // Image rows carry 0 and skip the size check.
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
        // The false keeps no copy, so the stream reads the embedded bytes in place.
        juce::MemoryInputStream stream (data, (size_t) size, false);
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.canUnderstand (stream)) << row.fileName;
        // canUnderstand reads the header and leaves the stream past it, so it is rewound before
        // decoding.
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
        // Dropping the final line end, turning each remaining one into a \x01 marker and splitting
        // on that counts "\r\n" as one separator and leaves no empty last token.
        lines.addTokens (text.dropLastCharacters (lineEnd.length()).replace (lineEnd, "\x01"), "\x01", {});
        // 19 lines: the XML declaration, a blank line, the opening tag, 15 PARAM lines and the
        // closing tag.
        ASSERT_EQ (lines.size(), 19);

        // A stray "\r" or "\n" left in a line means the file mixes line ends or has doubled ones.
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
    // Every value text of every preset, so a typo of the same length shows up too.
    struct PresetValues
    {
        const char* resourceName;
        const char *drive, *tone, *level, *bite, *hpf, *lpf, *limiter, *channelMode;
    };

    // Values are compared as text, not numbers, so the exact digits each preset was saved with
    // must stay.
    const PresetValues presets[] = {
        { "All_At_Eleven_kam", "10.0", "10.0", "-3.790000438690186", "10.0", "10.0", "20000.0", "1.0", "0.0" },
        { "Bass_Grind_kam", "6.309999942779541", "5.0", "-4.000000476837158", "5.489999771118164", "10.0", "7353.8955078125", "1.0", "0.0" },
        { "Classic_Tubescreamer_kam", "1.990000009536743", "6.25", "2.479999303817749", "2.730000019073486", "10.0", "20000.0", "0.0", "0.0" },
        { "Clicky_Kick_kam", "2.919999837875366", "4.579999923706055", "0.0", "6.210000038146973", "10.0", "20000.0", "1.0", "0.0" },
        { "Crunchy_Vox_kam", "4.009999752044678", "6.509999752044678", "-3.190000534057617", "3.769999980926514", "85.28446197509766", "9412.1650390625", "2.0", "0.0" },
        { "Default_kam", "5.0", "5.0", "0.0", "0.0", "10.0", "20000.0", "0.0", "0.0" },
        { "Drum_Rooms_Push_kam", "3.559999942779541", "2.599999904632568", "-3.540000438690186", "0.0", "67.11747741699219", "8827.8603515625", "1.0", "1.0" },
        { "Porvisc_Push_kam", "1.029999971389771", "4.049999713897705", "3.959999322891235", "2.200000047683716", "10.0", "20000.0", "0.0", "0.0" },
        { "Overheads_Detail_kam", "1.079999923706055", "5.380000114440918", "-1.440000534057617", "1.629999995231628", "217.1660919189453", "20000.0", "1.0", "0.0" },
        { "Snappy_Snare_kam", "2.200000047683716", "5.650000095367432", "-3.550000429153442", "4.819999694824219", "94.44406890869141", "11707.58984375", "1.0", "0.0" },
    };

    for (const auto& preset : presets)
    {
        SCOPED_TRACE (preset.resourceName);
        const auto xml = juce::XmlDocument::parse (resourceText (preset.resourceName));
        ASSERT_NE (xml, nullptr);

        // Seven parameters hold the same text in every preset, and eight come from that preset's
        // row.
        const std::pair<const char*, const char*> expected[] = {
            { "bypassOn", "0.0" },
            { "filterButton", "0.0" },
            { "globalMix", "100.0" },
            { "inputGain", "0.0" },
            { "msDelayForPhase", "0.0" },
            { "outputGain", "0.0" },
            { "wetPolarity", "0.0" },
            { "ts9DriveKnob", preset.drive },
            { "ts9ToneKnob", preset.tone },
            { "ts9LevelKnob", preset.level },
            { "ts9BiteKnob", preset.bite },
            { "hpfHz", preset.hpf },
            { "lpfHz", preset.lpf },
            { "limiterButton", preset.limiter },
            { "channelMode", preset.channelMode },
        };

        for (const auto& [id, value] : expected)
        {
            // Finding each PARAM by its id attribute makes this test independent of the line order
            // checked above.
            const auto* param = xml->getChildByAttribute ("id", id);
            ASSERT_NE (param, nullptr) << id;
            EXPECT_EQ (param->getStringAttribute ("value"), value) << id;
        }
    }
}

TEST (EmbeddedResourcesTest, LookUpOfUnknownEmptyOrNullNamesGivesNothing)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource ("Default_kam", size);
    ASSERT_NE (data, nullptr);
    // 687 bytes, the same as Default.kam's row in the table.
    EXPECT_EQ (size, 687);
    EXPECT_TRUE (juce::String::fromUTF8 (data, 5) == "<?xml");

    // The file name instead of the resource name, a wrong case, an unknown name and an empty one
    // all miss. size starts at 42 each time to show that a miss sets it to 0.
    for (const char* name : { "Default.kam", "default_kam", "No_Such_Resource", "" })
    {
        size = 42;
        EXPECT_EQ (BinaryData::getNamedResource (name, size), nullptr) << name;
        EXPECT_EQ (size, 0) << name;
    }

    size = 42;
    // A null name also gives null and a size of 0.
    EXPECT_EQ (BinaryData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}
