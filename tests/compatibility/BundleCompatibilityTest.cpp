#include "BundleRecord.h"
#include "CompatibilityRecords.h"

#include <gtest/gtest.h>

// The VST3 states a host saved of an earlier build's bundle (fixture/README.md), each slot active
// with bypass on and one without, restored into this build's bundle as a host restores them:
// every parameter as the host sees it, and the render, as the earlier bundle had them.

TEST (BundleCompatibilityTest, StatesAHostSavedOfAnEarlierBundleRestoreAndRenderAsThen)
{
    const juce::File fixture (PORVISCO_COMPATIBILITY_FIXTURE);
    const auto records = juce::XmlDocument::parse (fixture.getChildFile ("bundle-records.xml"));
    ASSERT_NE (records, nullptr);
    ASSERT_GT (records->getNumChildElements(), 0);

    for (const auto* written : records->getChildIterator())
    {
        const auto read = BundleRecord::ofState (juce::File (PORVISCO_VST3_BUNDLE), fixture, written->getStringAttribute ("file"), written->getDoubleAttribute ("rate"));
        const auto differences = CompatibilityRecords::differences (*written, *read);
        EXPECT_TRUE (differences.isEmpty()) << differences.joinIntoString ("\n");
    }
}
