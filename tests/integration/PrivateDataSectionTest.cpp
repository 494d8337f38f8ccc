#include "PluginTestHost.h"

#include <gtest/gtest.h>

// The section that JUCE's VST3 client adds after the plug-in's chunk in a state it saves, and
// reads back from the end of a state a host restores: the host bypass. The client's
// getStateInformation lays the end of the state out as 8 zero bytes, the section (a ValueTree
// "JUCEPrivateData" as writeToStream writes it), the section's size as a little-endian 64-bit
// number, and the identifier's 15 characters without a terminating zero. The states below are
// made here byte by byte and restored into the built bundle as a host restores a project.

namespace
{
constexpr const char* identifier = "JUCEPrivateData";

juce::MemoryBlock operator+ (juce::MemoryBlock a, const juce::MemoryBlock& b)
{
    a.append (b.getData(), b.getSize());
    return a;
}

juce::MemoryBlock bytes (std::initializer_list<juce::uint8> values) { return { values.begin(), values.size() }; }

juce::MemoryBlock text (const char* characters, bool withTerminatingZero)
{
    return { characters, std::strlen (characters) + (withTerminatingZero ? 1 : 0) };
}

juce::MemoryBlock uint64LittleEndian (juce::uint64 value)
{
    const auto littleEndian = juce::ByteOrder::swapIfBigEndian (value);
    return { &littleEndian, sizeof (littleEndian) };
}

/** The section as ValueTree::writeToStream writes it: its type and a zero; its number of
    properties as a compressed int (a byte count, then the bytes, lowest first: 1 is 1, 1); the
    property's name and a zero; its value as var::writeToStream writes a bool (the compressed
    size 1, then the marker 2 for true, 3 for false); its number of children (0 is the byte 0). */
juce::MemoryBlock sectionWith (bool hostBypass, const juce::MemoryBlock& numChildren = bytes ({ 0 }))
{
    return text (identifier, true) + bytes ({ 1, 1 }) + text ("Bypass", true) + bytes ({ 1, 1, (juce::uint8) (hostBypass ? 2 : 3) }) + numChildren;
}

/** The end of a state: the section with its size and the identifier after it, the 8 zero bytes before it or not. */
juce::MemoryBlock trailerWith (const juce::MemoryBlock& section, juce::uint64 declaredSize, bool withZeroBytes = true)
{
    return (withZeroBytes ? juce::MemoryBlock (8, true) : juce::MemoryBlock()) + section + uint64LittleEndian (declaredSize) + text (identifier, false);
}

juce::MemoryBlock trailerWith (const juce::MemoryBlock& section) { return trailerWith (section, section.getSize()); }

bool endsWith (const juce::MemoryBlock& block, const juce::MemoryBlock& end)
{
    return block.getSize() >= end.getSize() && std::memcmp (juce::addBytesToPointer (block.getData(), block.getSize() - end.getSize()), end.getData(), end.getSize()) == 0;
}

class PrivateDataSectionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (host.isLoaded()) << host.getError(); }

    void setHostBypass (bool bypassed) { host.getInstance().getBypassParameter()->setValue (bypassed ? 1.0f : 0.0f); }

    /** The host bypass as the bundle saves it now. */
    bool savesHostBypass()
    {
        const auto saved = PluginTestHost::componentStateOf (host.saveState());
        EXPECT_NE (endsWith (saved, trailerWith (sectionWith (true))), endsWith (saved, trailerWith (sectionWith (false))));
        return endsWith (saved, trailerWith (sectionWith (true)));
    }

    PluginTestHost host { juce::File (PORVISCO_VST3_BUNDLE) };
};
} // namespace

TEST_F (PrivateDataSectionTest, TheHostBypassRoundTripsThroughASavedState)
{
    for (const auto bypassed : { true, false })
    {
        setHostBypass (bypassed);
        const auto saved = host.saveState();
        EXPECT_EQ (savesHostBypass(), bypassed);

        setHostBypass (! bypassed);
        host.restoreState (saved);
        EXPECT_EQ (savesHostBypass(), bypassed) << "bypassed " << (int) bypassed;
    }
}

TEST_F (PrivateDataSectionTest, OnlyASectionThatFitsInsideTheStateAndHoldsWhatTheClientWritesIsRead)
{
    const auto onSection = sectionWith (true);
    const auto hugeChildCount = bytes ({ 4, 0xff, 0xff, 0xff, 0x7f });

    struct Case
    {
        const char* name;
        juce::MemoryBlock state;
        bool readsTheSection;
    };

    const Case cases[] {
        { "the section alone, filling the state", trailerWith (onSection), true },
        { "the section without the zero bytes before it", trailerWith (onSection, onSection.getSize(), false), false },
        // Read where the size points, it would begin one byte before the state.
        { "a real section's size in a state one byte short of holding it",
          trailerWith ({ juce::addBytesToPointer (onSection.getData(), 1), onSection.getSize() - 1 }, onSection.getSize(), false), false },
        // ValueTree::readFromData would reserve room for as many children.
        { "a tree that fits with a huge child count", trailerWith (sectionWith (true, hugeChildCount)), false },
    };

    for (const auto& [name, state, readsTheSection] : cases)
    {
        setHostBypass (false);
        const auto chunk = host.savedChunk();
        ASSERT_NE (chunk, nullptr);

        host.restoreComponentState (state);

        EXPECT_EQ (savesHostBypass(), readsTheSection) << name;

        // There is no chunk of the plug-in's in any of them: the plug-in keeps its own.
        const auto restoredChunk = host.savedChunk();
        ASSERT_NE (restoredChunk, nullptr) << name;
        EXPECT_TRUE (restoredChunk->isEquivalentTo (chunk.get(), false)) << name;
    }
}
