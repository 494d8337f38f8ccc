/*
 * Runs the test host executable with bad arguments and checks how it refuses them. Each test
 * builds a table of cases and runs each command through the run helper inherited from
 * HostToolRuns::RenderTest, which returns the exit code and the output. For every case it checks
 * three things: the exit code is 1, the expected message appears in the output, and no output file
 * exists. The render cases all share one output path, so each iteration deletes that path before
 * the next case runs.
 */
#include "HostToolRuns.h"

#include <gtest/gtest.h>

// What the test host is handed to read or to set: a WAV file that is missing or no WAV, a state
// it cannot read, a preset file that is missing, a value that is no number. Each is refused with
// its message and a failing exit, before anything is written; a missing WAV file once ended it
// with a segmentation fault, and a value that was no number was read as 0.

namespace
{
// Both paths are fixed at build time by the PORVISCO_TEST_HOST and PORVISCO_VST3_BUNDLE
// definitions.
const juce::File testHost { PORVISCO_TEST_HOST };
const juce::File vst3Bundle { PORVISCO_VST3_BUNDLE };

class TestHostInputTest : public HostToolRuns::RenderTest
{
protected:
    // Writes the text into a file in the test's folder and returns that file. A failed write is
    // only reported, so a later case could fail for that reason instead.
    juce::File written (const juce::String& name, const juce::String& contents) const
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithText (contents));
        return file;
    }
};
} // namespace

TEST_F (TestHostInputTest, RefusesEveryBadInputWithItsMessageAndWritesNothing)
{
    const auto missing = folder.getChildFile ("missing").getFullPathName();
    const auto text = written ("text.txt", "no WAV, no state, no preset").getFullPathName();
    // This is well-formed XML whose root element holds no parameters, so it parses but must still
    // be refused as a preset.
    const auto noPreset = written ("no preset.kam", "<PORVISCOParamsV3_RESET/>").getFullPathName();
    // No case may create this file; it is checked after each run.
    const auto out = folder.getChildFile ("out");
    const auto in = input.getFullPathName();

    struct Case
    {
        const char* what;
        juce::StringArray arguments; // after the command and the bundle
        juce::String message;
    };

    // In the first three cases the bad path stands where the input WAV goes; the rest pass the
    // good input and spoil one option. The --set cases cover a missing '=', trailing characters,
    // an empty value, nan, and 1e39, which is beyond a float's largest value of about 3.4e38.
    const Case cases[] {
        { "a missing WAV file", { missing, out.getFullPathName() }, "cannot read " + missing },
        { "a WAV file that is none", { text, out.getFullPathName() }, "cannot read " + text },
        { "a folder for a WAV file", { folder.getFullPathName(), out.getFullPathName() }, "cannot read " + folder.getFullPathName() },
        { "a missing state", { in, out.getFullPathName(), "--state-in", missing }, "cannot read " + missing },
        { "a folder for a state", { in, out.getFullPathName(), "--state-in", folder.getFullPathName() }, "cannot read " + folder.getFullPathName() },
        { "a missing preset file", { in, out.getFullPathName(), "--preset", missing }, "not a preset: " + missing },
        { "a preset file that is none", { in, out.getFullPathName(), "--preset", text }, "not a preset: " + text },
        { "a preset without parameters", { in, out.getFullPathName(), "--preset", noPreset }, "not a preset: " + noPreset },
        { "a setting without a value", { in, out.getFullPathName(), "--set", "ts9DriveKnob" }, "--set takes <id>=<number>, not ts9DriveKnob" },
        { "a value that is no number", { in, out.getFullPathName(), "--set", "ts9DriveKnob=high" }, "--set takes <id>=<number>, not ts9DriveKnob=high" },
        { "a value with more after it", { in, out.getFullPathName(), "--set", "ts9DriveKnob=5x" }, "--set takes <id>=<number>, not ts9DriveKnob=5x" },
        { "an empty value", { in, out.getFullPathName(), "--set", "ts9DriveKnob=" }, "--set takes <id>=<number>, not ts9DriveKnob=" },
        { "a value that is not a number", { in, out.getFullPathName(), "--set", "ts9DriveKnob=nan" }, "--set takes <id>=<number>, not ts9DriveKnob=nan" },
        { "a value beyond a float", { in, out.getFullPathName(), "--set", "ts9DriveKnob=1e39" }, "--set takes <id>=<number>, not ts9DriveKnob=1e39" },
        { "an unknown parameter", { in, out.getFullPathName(), "--set", "ts9Fuzz=1" }, "unknown parameter in ts9Fuzz=1" },
        { "a block of no samples", { in, out.getFullPathName(), "--block", "0" }, "blocks hold 1 to 65536 samples, not 0" },
        { "a block size that is no number", { in, out.getFullPathName(), "--block", "big" }, "blocks hold 1 to 65536 samples, not big" },
        { "a block larger than memory", { in, out.getFullPathName(), "--block", "99999999999" }, "blocks hold 1 to 65536 samples, not 99999999999" },
    };

    for (const auto& [what, arguments, message] : cases)
    {
        // The cases hold only what follows the command and the bundle, so both are put in front
        // here.
        juce::StringArray command { testHost.getFullPathName(), "render", vst3Bundle.getFullPathName() };
        command.addArray (arguments);

        const auto [exitCode, output] = run (command);
        EXPECT_EQ (exitCode, 1) << what << ":\n"
                                << output;
        EXPECT_TRUE (output.contains (message)) << what << ":\n"
                                                << output;
        // The message alone is not enough: a host that printed the error and then went on
        // rendering would leave out behind.
        EXPECT_FALSE (out.exists()) << what;
        // Removes any file a failing case left, so the next case's check does not fail because of
        // it.
        out.deleteFile();
    }
}

TEST_F (TestHostInputTest, TheWindowCommandsRefuseTheirBadInputsToo)
{
    const auto missing = folder.getChildFile ("missing.wav").getFullPathName();
    const auto out = folder.getChildFile ("out.png").getFullPathName();
    const auto host = testHost.getFullPathName(), bundle = vst3Bundle.getFullPathName();

    // Each pair holds the whole command line, host path included, and the message expected in its
    // output.
    const std::pair<juce::StringArray, juce::String> cases[] {
        { { host, "snapshot", bundle, out, "--input", missing }, "cannot read " + missing },
        { { host, "snapshot", bundle, out, "--after-ms", "soon" }, "--after-ms takes a number of milliseconds, not soon" },
        { { host, "snapshot", bundle, out, "--set", "ts9DriveKnob=high" }, "--set takes <id>=<number>, not ts9DriveKnob=high" },
        { { host, "stress", bundle, "--rounds", "many" }, "--rounds takes a number of at least 1, not many" },
    };

    for (const auto& [command, message] : cases)
    {
        const auto [exitCode, output] = run (command);
        EXPECT_EQ (exitCode, 1) << command.joinIntoString (" ") << ":\n"
                                << output;
        EXPECT_TRUE (output.contains (message)) << output;
        // Only the snapshot commands name out.png; the stress case is checked against it as well.
        EXPECT_FALSE (juce::File (out).exists());
    }
}
