#include "CompatibilityRecords.h"
#include "ProcessorRecord.h"

#include <gtest/gtest.h>

// The host state chunks and preset files an earlier build of the plug-in wrote (fixture/README.md),
// read back through this build's processor: every parameter of both compare slots, their names
// and flags, and the render of each, as the earlier build had them.

namespace
{
const juce::File fixture (PORVISCO_COMPATIBILITY_FIXTURE);

/** Compares each record of that kind with what this build reads from its file; false when there is none. */
template<typename ReadFunction>
bool expectEachReadAsWritten (const char* kind, ReadFunction readRecord)
{
    const auto records = juce::XmlDocument::parse (fixture.getChildFile ("processor-records.xml"));
    auto any = false;

    if (records == nullptr)
        return false;

    for (const auto* written : records->getChildWithTagNameIterator (kind))
    {
        const auto read = readRecord (fixture, written->getStringAttribute ("file"), written->getDoubleAttribute ("rate"));
        const auto differences = CompatibilityRecords::differences (*written, *read);
        EXPECT_TRUE (differences.isEmpty()) << differences.joinIntoString ("\n");
        any = true;
    }

    return any;
}
} // namespace

TEST (ProcessorCompatibilityTest, StatesAnEarlierBuildSavedRestoreBothSlotsAndRenderAsThen)
{
    EXPECT_TRUE (expectEachReadAsWritten ("STATE", ProcessorRecord::ofChunk));
}

TEST (ProcessorCompatibilityTest, PresetsAnEarlierBuildSavedLoadAndRenderAsThen)
{
    EXPECT_TRUE (expectEachReadAsWritten ("PRESET", ProcessorRecord::ofPreset));
}
