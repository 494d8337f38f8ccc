#include "HostToolRuns.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Where the test host writes its outputs (the rendered WAV, the saved state, the screenshot): a
// path that holds something other than a regular file is refused and left as it is, and an
// existing regular file is written over in place. Run as root, the test host once deleted
// /dev/null; these use a link to it in a folder of their own instead.

namespace
{
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };

struct stat statusOf (const juce::File& file, bool followLinks)
{
    struct stat status = {};
    const auto path = file.getFullPathName().toRawUTF8();
    EXPECT_EQ (followLinks ? ::stat (path, &status) : ::lstat (path, &status), 0) << path;
    return status;
}

class TestHostOutputTest : public HostToolRuns::RenderTest
{
protected:
    /** Each output the test host writes, by the command that writes it and how its contents begin. */
    struct Output
    {
        const char* name;
        juce::StringArray command;
        juce::MemoryBlock leadingBytes;
    };

    std::vector<Output> outputsTo (const juce::File& path) const
    {
        const auto host = testHost.getFullPathName(), bundle = vst3Bundle.getFullPathName(), target = path.getFullPathName();
        const auto rendered = folder.getChildFile ("rendered.wav").getFullPathName();

        return { { "the rendered WAV", { host, "render", bundle, input.getFullPathName(), target }, { "RIFF", 4 } },
                 { "the saved state", { host, "render", bundle, input.getFullPathName(), rendered, "--state-out", target }, { "VC2!", 4 } },
                 { "the screenshot", { host, "snapshot", bundle, target, "--after-ms", "0" }, { "\x89PNG", 4 } } };
    }
};
} // namespace

TEST_F (TestHostOutputTest, RefusesAPathThatHoldsSomethingOtherThanARegularFileAndLeavesIt)
{
    const auto fifo = folder.getChildFile ("fifo");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    const auto subfolder = folder.getChildFile ("folder");
    ASSERT_TRUE (subfolder.createDirectory());

    const auto linkToDevice = folder.getChildFile ("null");
    ASSERT_TRUE (juce::File ("/dev/null").createSymbolicLink (linkToDevice, false));

    struct Kind
    {
        const juce::File& path;
        bool (*isStill) (const juce::File&);
    };

    const Kind kinds[] {
        { fifo, [] (const juce::File& path) { return S_ISFIFO (statusOf (path, false).st_mode); } },
        { subfolder, [] (const juce::File& path) { return S_ISDIR (statusOf (path, false).st_mode); } },
        { linkToDevice, [] (const juce::File& path) {
             return S_ISLNK (statusOf (path, false).st_mode) && path.getLinkedTarget() == juce::File ("/dev/null") && S_ISCHR (statusOf (path, true).st_mode);
         } },
    };

    for (const auto& [path, isStill] : kinds)
    {
        for (const auto& [name, command, leadingBytes] : outputsTo (path))
        {
            const auto [exitCode, output] = run (command);
            EXPECT_NE (exitCode, 0) << name << " to " << path.getFileName();
            EXPECT_TRUE (output.contains (path.getFullPathName() + " exists and is not a regular file")) << output;
            EXPECT_TRUE (isStill (path)) << name << " to " << path.getFileName();
        }
    }
}

TEST_F (TestHostOutputTest, WritesOverARegularFileInPlace)
{
    const auto existing = folder.getChildFile ("existing");
    const auto secondName = folder.getChildFile ("second-name");

    for (const auto& [name, command, leadingBytes] : outputsTo (existing))
    {
        // Longer than any of the outputs: none of it may remain.
        const juce::MemoryBlock oldContents (4 * 1024 * 1024, true);
        ASSERT_TRUE (existing.replaceWithData (oldContents.getData(), oldContents.getSize()));

        // A second name of the same file, which a file deleted and made anew would leave behind.
        ASSERT_TRUE (secondName.deleteFile());
        ASSERT_EQ (::link (existing.getFullPathName().toRawUTF8(), secondName.getFullPathName().toRawUTF8()), 0);

        EXPECT_TRUE (runs (command)) << name;

        juce::MemoryBlock written;
        ASSERT_TRUE (existing.loadFileAsData (written));
        EXPECT_TRUE (secondName.hasIdenticalContentTo (existing)) << name;
        EXPECT_LT (written.getSize(), oldContents.getSize()) << name;
        EXPECT_TRUE (written.getSize() > leadingBytes.getSize() && std::memcmp (written.getData(), leadingBytes.getData(), leadingBytes.getSize()) == 0) << name;
    }
}
