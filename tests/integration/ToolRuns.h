#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

/** Runs a tool to its end: success when it exits with 0, else its exit code and its output.
    JUCE 7.0.5's ChildProcess reports a child that a signal ended (a crash) as having exited with
    0, so the tool runs under sh, which exits with 128 + the signal's number then. */
inline ::testing::AssertionResult runs (const juce::StringArray& command)
{
    juce::ChildProcess process;
    juce::StringArray shell { "/bin/sh", "-c", "\"$0\" \"$@\"" };
    shell.addArray (command);

    if (! process.start (shell))
        return ::testing::AssertionFailure() << "cannot start " << command.joinIntoString (" ");

    const auto output = process.readAllProcessOutput();
    const auto exitCode = process.getExitCode();

    if (exitCode != 0)
        return ::testing::AssertionFailure() << command[0] << " exited with " << (int) exitCode << ":\n"
                                             << output;

    return ::testing::AssertionSuccess();
}
