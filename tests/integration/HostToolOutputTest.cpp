#include "HostToolRuns.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Where the host tools write their outputs (the test host's rendered WAV, saved state and
// screenshot; the AAX host's rendered WAV and saved chunks): a path that holds something other
// than a regular file is refused and left as it is, and an existing regular file is written over
// in place. Run as root, the test host once deleted /dev/null, and the AAX host blocked for ever
// on a FIFO; these use a link to /dev/null in a folder of their own instead.

namespace
{
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };
const juce::File aaxHost { PORVISCO_AAX_HOST };
const juce::File aaxModule { PORVISCO_AAX_MODULE };

struct stat statusOf (const juce::File& file, bool followLinks)
{
    struct stat status = {};
    const auto path = file.getFullPathName().toRawUTF8();
    EXPECT_EQ (followLinks ? ::stat (path, &status) : ::lstat (path, &status), 0) << path;
    return status;
}

/** What a path may hold that a tool must not write into: how to put it there, and whether it is still there as it was. */
struct Occupant
{
    const char* name;
    bool (*put) (const juce::File&);
    bool (*isStill) (const juce::File&);
};

const Occupant occupants[] {
    { "a FIFO",
      [] (const juce::File& path) { return ::mkfifo (path.getFullPathName().toRawUTF8(), 0600) == 0; },
      [] (const juce::File& path) { return S_ISFIFO (statusOf (path, false).st_mode); } },
    { "a folder",
      [] (const juce::File& path) { return path.createDirectory().wasOk(); },
      [] (const juce::File& path) { return S_ISDIR (statusOf (path, false).st_mode); } },
    { "a link to /dev/null",
      [] (const juce::File& path) { return juce::File ("/dev/null").createSymbolicLink (path, false); },
      [] (const juce::File& path) {
          return S_ISLNK (statusOf (path, false).st_mode) && path.getLinkedTarget() == juce::File ("/dev/null") && S_ISCHR (statusOf (path, true).st_mode);
      } },
};

class HostToolOutputTest : public HostToolRuns::RenderTest
{
protected:
    /** Each output the tools write: the name the tool gives the file (null where the command
        names the path itself), the command that writes it, and how its contents begin. */
    struct Output
    {
        const char* name;
        const char* fileName;
        std::function<juce::StringArray (const juce::File& path)> commandWriting;
        juce::MemoryBlock leadingBytes;
    };

    std::vector<Output> outputs() const
    {
        const auto in = input.getFullPathName(), rendered = folder.getChildFile ("rendered.wav").getFullPathName();
        const auto host = testHost.getFullPathName(), bundle = vst3Bundle.getFullPathName();
        const auto aax = aaxHost.getFullPathName(), module = aaxModule.getFullPathName();

        return {
            { "the test host's rendered WAV", nullptr, [=] (const juce::File& path) { return juce::StringArray { host, "render", bundle, in, path.getFullPathName() }; }, { "RIFF", 4 } },
            { "the test host's saved state", nullptr, [=] (const juce::File& path) { return juce::StringArray { host, "render", bundle, in, rendered, "--state-out", path.getFullPathName() }; }, { "VC2!", 4 } },
            { "the test host's screenshot", nullptr, [=] (const juce::File& path) { return juce::StringArray { host, "snapshot", bundle, path.getFullPathName(), "--after-ms", "0" }; }, { "\x89PNG", 4 } },
            { "the AAX host's rendered WAV", nullptr, [=] (const juce::File& path) { return juce::StringArray { aax, "render", module, in, path.getFullPathName() }; }, { "RIFF", 4 } },
            { "the AAX host's saved chunk", "juce.chunk", [=] (const juce::File& path) { return juce::StringArray { aax, "state", module, "--save", path.getParentDirectory().getFullPathName() }; }, { "VC2!", 4 } },
        };
    }

    /** Where an output goes in a folder of its own: the tool's name for it, or one of the test's. */
    juce::File pathFor (const Output& output, int index) const
    {
        const auto own = folder.getChildFile ("output " + juce::String (index));
        EXPECT_TRUE (own.createDirectory().wasOk());
        return own.getChildFile (output.fileName != nullptr ? output.fileName : "output");
    }
};
} // namespace

TEST_F (HostToolOutputTest, RefusesAPathThatHoldsSomethingOtherThanARegularFileAndLeavesIt)
{
    auto index = 0;

    for (const auto& [kind, put, isStill] : occupants)
    {
        for (const auto& output : outputs())
        {
            const auto path = pathFor (output, index++);
            ASSERT_TRUE (put (path)) << kind;

            const auto [exitCode, printed] = run (output.commandWriting (path));
            EXPECT_NE (exitCode, 0) << output.name << " to " << kind;
            EXPECT_TRUE (printed.contains (path.getFullPathName() + " exists and is not a regular file")) << printed;
            EXPECT_TRUE (isStill (path)) << output.name << " to " << kind;
        }
    }
}

TEST_F (HostToolOutputTest, WritesOverARegularFileInPlace)
{
    auto index = 0;

    for (const auto& output : outputs())
    {
        const auto existing = pathFor (output, index++);
        const auto secondName = existing.getSiblingFile ("second-name");

        // Longer than any of the outputs: none of it may remain.
        const juce::MemoryBlock oldContents (4 * 1024 * 1024, true);
        ASSERT_TRUE (existing.replaceWithData (oldContents.getData(), oldContents.getSize()));

        // A second name of the same file, which a file deleted and made anew would leave behind.
        ASSERT_EQ (::link (existing.getFullPathName().toRawUTF8(), secondName.getFullPathName().toRawUTF8()), 0);

        EXPECT_TRUE (runs (output.commandWriting (existing))) << output.name;

        juce::MemoryBlock written;
        ASSERT_TRUE (existing.loadFileAsData (written));
        EXPECT_TRUE (secondName.hasIdenticalContentTo (existing)) << output.name;
        EXPECT_LT (written.getSize(), oldContents.getSize()) << output.name;
        EXPECT_TRUE (written.getSize() > output.leadingBytes.getSize() && std::memcmp (written.getData(), output.leadingBytes.getData(), output.leadingBytes.getSize()) == 0) << output.name;
    }
}
