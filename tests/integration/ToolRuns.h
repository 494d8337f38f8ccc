#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <sys/resource.h>

/** A tool's run to its end: its exit code and what it printed. */
struct ToolRun
{
    int exitCode = -1;
    juce::String output;
};

/** Runs a tool to its end. JUCE 7.0.5's ChildProcess reports a child that a signal ended (a
    crash) as having exited with 0, so the tool runs under sh, which exits with 128 + the
    signal's number then; and it reports 0 as well for a child that closed its output but has not
    quite exited yet, so the run waits for the exit before it asks for the code. */
inline ToolRun run (const juce::StringArray& command)
{
    juce::ChildProcess process;
    juce::StringArray shell { "/bin/sh", "-c", "\"$0\" \"$@\"" };
    shell.addArray (command);

    if (! process.start (shell))
        return { -1, "cannot start " + command.joinIntoString (" ") };

    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (-1);
    return { (int) process.getExitCode(), output };
}

/** Success when the tool exits with 0, else its exit code and its output. */
inline ::testing::AssertionResult runs (const juce::StringArray& command)
{
    const auto [exitCode, output] = run (command);

    if (exitCode != 0)
        return ::testing::AssertionFailure() << command[0] << " exited with " << exitCode << ":\n"
                                             << output;

    return ::testing::AssertionSuccess();
}

/** The processor time, user and system, that the child processes this process has waited for have
    used so far, in milliseconds: taken before and after a run, what the run cost, which a busy
    machine does not stretch as it stretches the time on the clock. */
inline double endedChildrenCpuMilliseconds()
{
    rusage usage {};
    ::getrusage (RUSAGE_CHILDREN, &usage);
    const auto milliseconds = [] (const timeval& time) { return (double) time.tv_sec * 1.0e3 + (double) time.tv_usec / 1.0e3; };
    return milliseconds (usage.ru_utime) + milliseconds (usage.ru_stime);
}
