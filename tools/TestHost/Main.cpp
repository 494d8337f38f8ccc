// Command-line front end of PluginTestHost: lists a bundle's parameters, renders a WAV through it,
// shows its window with audio playing and saves a screenshot of it, or puts its window through
// what the VST3 conformance tools do to it.

#include "AudioFileIO.h"
#include "EditorStress.h"
#include "LivePlayback.h"
#include "OutputFile.h"
#include "PluginTestHost.h"
#include "PluginWindow.h"
#include "SignalLevels.h"
#include "WindowCapture.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
// Printed on any malformed command line, and returned as the error for an option neither command
// takes.
constexpr auto usage =
    "usage:\n"
    "  TestHost info <bundle.vst3>\n"
    "  TestHost render <bundle.vst3> <in.wav> <out.wav> [--preset <file.kam>] [--set <id>=<value>]...\n"
    "                  [--block <samples>] [--state-in <file>] [--state-out <file>] [--after-prepare]\n"
    "  TestHost snapshot <bundle.vst3> <out.png> [--preset <file.kam>] [--set <id>=<value>]...\n"
    "                  [--state-in <file>] [--input <in.wav>] [--after-ms <ms>]\n"
    "  TestHost stress <bundle.vst3> [--rounds <n>]\n"
    "\n"
    "--preset sets the file's parameters and names the active compare slot after it as the preset\n"
    "library would (\"<folder>/<name>\"); snapshot plays the input (or plucked notes) in a loop.\n"
    "--state-in: a state --state-out wrote, or the plug-in's own chunk as another host saved it.\n"
    "--after-prepare: the preset, the parameters and the state are set once the plug-in is prepared,\n"
    "as an AAX host sets them, so that their smoothing starts from the values it was prepared with.\n"
    "stress opens and closes the window many times, with audio at several rates and block sizes,\n"
    "automation from another thread, state restores and re-prepares while it is open (needs a display).\n";

// Larger blocks only cost memory: a render is never held up by its block size.
constexpr int maxBlockSize = 65536;

// Reports on stderr and gives the exit status 1, so each command can return fail (...) directly.
int fail (const juce::String& message)
{
    std::cerr << message << "\n";
    return 1;
}

/** The number of the type that the whole text spells, read alike in every locale; nothing for
    any other text. */
template<typename Number>
std::optional<Number> numberIn (const juce::String& text)
{
    std::istringstream in (text.toStdString());
    // The classic locale reads a decimal point, never a comma, whatever the environment sets.
    in.imbue (std::locale::classic());
    Number number {};
    in >> number;

    // Trailing whitespace is skipped and anything else left over refuses the text: "12 " gives 12,
    // while "12abc" or, for an int, "3.5" gives nothing; empty text and out-of-range numbers set
    // fail.
    if (in.fail() || ! (in >> std::ws).eof())
        return {};

    return number;
}

/** A parameter's plain value: read as a double and rounded to a float, as JUCE's getFloatValue
    reads one; nothing when it is no finite float. */
std::optional<float> parameterValueIn (const juce::String& text)
{
    const auto number = numberIn<double> (text);

    // Finiteness is checked after the narrowing, so "1e300", finite as a double, is refused as
    // infinite as a float.
    if (! number.has_value() || ! std::isfinite ((float) *number))
        return {};

    return (float) *number;
}

/** A whole number of at least `least` (and at most `most`); nothing for any other text. */
std::optional<int> countIn (const juce::String& text, int least, int most = std::numeric_limits<int>::max())
{
    const auto number = numberIn<int> (text);
    // countIn ("0", 1) gives nothing; the upper bound defaults to the largest int, so usually only
    // the lower one limits.
    return number.has_value() && *number >= least && *number <= most ? number : std::nullopt;
}

// The outputs, through the one helper both host tools write with (nothing, or why not).
juce::String refusalOf (const juce::File& file)
{
    return OutputFile::refusalOf (file.getFullPathName().toStdString());
}

juce::String writeOutput (const juce::File& file, const juce::MemoryBlock& contents)
{
    return OutputFile::write (file.getFullPathName().toStdString(), contents.getData(), contents.getSize());
}

juce::String describeLevels (const char* label, const juce::AudioBuffer<float>& buffer)
{
    const auto levels = SignalLevels::of (buffer);
    return juce::String (label) + ": peak " + juce::String (levels.peakDb, 2) + " dBFS, RMS " + juce::String (levels.rmsDb, 2) + " dBFS";
}

int showInfo (PluginTestHost& host)
{
    auto& plugin = host.getInstance();
    const auto description = plugin.getPluginDescription();
    std::cout << "name: " << description.name << "\nvendor: " << description.manufacturerName
              << "\nversion: " << description.version << "\ncategory: " << description.category
              << "\nparameters: " << plugin.getParameters().size() << "\n";

    // Each parameter's name is cut to 64 characters, and its value is the plug-in's own text for
    // it.
    for (auto* parameter : plugin.getParameters())
        std::cout << "  " << parameter->getName (64) << " = " << parameter->getCurrentValueAsText() << "\n";

    return 0;
}

// The options render and snapshot share, which set the plug-in up before it plays: the message
// of the option's failure, nothing when it succeeded, or nothing with `known` false for another option.
juce::String applySetupOption (PluginTestHost& host, const juce::String& option, const juce::String& value, bool& known)
{
    // Every option's value is resolved against the working directory; only --state-in and --preset
    // use the file.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (value);
    known = true;

    if (option == "--state-in")
    {
        juce::MemoryBlock state;

        if (! file.loadFileAsData (state))
            return "cannot read " + value;

        // Raw chunks and states saved by --state-out alike go through restoreState, which tells
        // them apart.
        host.restoreState (state);
    }
    else if (option == "--preset")
    {
        // A preset at Presets/Bass/Warm.kam is named "Bass/Warm".
        const auto name = file.getParentDirectory().getFileName() + "/" + file.getFileNameWithoutExtension();

        // Both steps must succeed; the slot is named after the values are set, so the chunk it
        // restores already holds them.
        if (! host.applyPresetFile (file) || ! host.nameActiveSlot (name))
            return "not a preset: " + value;
    }
    else if (option == "--set")
    {
        // "gain=-3.5" gives the ID "gain" and -3.5; without "=" the text after it is empty and the
        // number missing.
        const auto number = parameterValueIn (value.fromFirstOccurrenceOf ("=", false, false));

        if (! value.contains ("=") || ! number.has_value())
            return "--set takes <id>=<number>, not " + value;

        if (! host.setParameter (value.upToFirstOccurrenceOf ("=", false, false), *number))
            return "unknown parameter in " + value;
    }
    else
    {
        // Not an error here: the caller decides what an unknown option means.
        known = false;
    }

    return {};
}

using SetupOptions = std::vector<std::pair<juce::String, juce::String>>;

/** Applies the setup options that `which` accepts: the first failure's message, or nothing. */
juce::String applySetupOptions (PluginTestHost& host, const SetupOptions& options, std::function<bool (const juce::String&)> which)
{
    // Options apply in command-line order, so a --set after a --preset overrides the preset's
    // value for that parameter.
    for (const auto& [option, value] : options)
    {
        if (! which (option))
            continue;

        bool known = false;

        if (const auto error = applySetupOption (host, option, value, known); error.isNotEmpty())
            return error;

        // An option neither command knows fails with the usage text as its message.
        if (! known)
            return usage;
    }

    return {};
}

int render (PluginTestHost& host, const juce::StringArray& args)
{
    // args holds the program, the command and the bundle first, so the input and output are
    // args[3] and args[4].
    if (args.size() < 5)
        return fail (usage);

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto inputFile = cwd.getChildFile (args[3]);
    const auto outputFile = cwd.getChildFile (args[4]);

    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;

    if (! AudioFileIO::readWav (inputFile, audio, sampleRate))
        return fail ("cannot read " + inputFile.getFullPathName());

    // The buses must match the file's width before prepare, since the blocks handed to the plug-in
    // carry that many channels.
    if (! host.setChannels (audio.getNumChannels()))
        return fail ("the plug-in refuses " + juce::String (audio.getNumChannels()) + " channels");

    auto blockSize = 512;
    juce::File stateOutFile;
    SetupOptions setupOptions;
    const auto afterPrepare = args.contains ("--after-prepare");

    // Every option but --after-prepare takes the next argument as its value; a trailing option
    // without one is a usage error.
    for (int i = 5; i < args.size(); ++i)
    {
        const auto& option = args[i];

        if (option == "--after-prepare")
            continue;

        if (++i >= args.size())
            return fail (usage);

        const auto& value = args[i];

        if (option == "--block")
        {
            const auto size = countIn (value, 1, maxBlockSize);

            if (! size.has_value())
                return fail ("blocks hold 1 to " + juce::String (maxBlockSize) + " samples, not " + value);

            blockSize = *size;
        }
        else if (option == "--state-out")
            stateOutFile = cwd.getChildFile (value);
        else
            setupOptions.emplace_back (option, value);
    }

    // Both outputs are checked before anything is set or rendered, so a refused path fails before
    // the plug-in does any work.
    for (const auto& file : { outputFile, stateOutFile })
        if (const auto refusal = refusalOf (file); refusal.isNotEmpty())
            return fail (refusal);

    // The same answer for every option: with --after-prepare all setup options wait for prepare,
    // without it none do, and the two passes below apply each one exactly once.
    const auto waitsForPrepare = [afterPrepare] (const juce::String&) { return afterPrepare; };

    if (const auto error = applySetupOptions (host, setupOptions, [&] (const juce::String& option) { return ! waitsForPrepare (option); });
        error.isNotEmpty())
        return fail (error);

    // Prepared at the file's own rate, with the block size as the maximum.
    host.prepare (sampleRate, blockSize);

    if (const auto error = applySetupOptions (host, setupOptions, waitsForPrepare); error.isNotEmpty())
        return fail (error);

    std::cout << describeLevels ("input ", audio) << "\n";
    // One size in the list: 1000 samples at 512 go as a block of 512 and one of 488, and the
    // output replaces the input in the same buffer.
    host.render (audio, { blockSize });
    std::cout << describeLevels ("output", audio) << "\n";

    if (! AudioFileIO::writeWav (outputFile, audio, sampleRate))
        return fail ("cannot write " + outputFile.getFullPathName());

    if (stateOutFile != juce::File())
    {
        // Taken after the render, so the state holds whatever processing changed.
        const auto state = host.saveState();

        if (const auto error = writeOutput (stateOutFile, state); error.isNotEmpty())
            return fail (error);
    }

    std::cout << "wrote " << outputFile.getFullPathName() << "\n";
    return 0;
}

int snapshot (PluginTestHost& host, const juce::StringArray& args)
{
    if (args.size() < 4)
        return fail (usage);

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto outputFile = cwd.getChildFile (args[3]);
    // Fixed, as snapshot takes no --block option.
    constexpr int blockSize = 512;

    if (const auto refusal = refusalOf (outputFile); refusal.isNotEmpty())
        return fail (refusal);

    double sampleRate = 48000.0;
    // Plucked notes at 48 kHz unless --input replaces both the audio and the rate.
    auto audio = LivePlayback::pluckedNotes (sampleRate);
    auto afterMs = 1500;
    SetupOptions setupOptions;

    // Here every option takes a value, so options are read in pairs from args[4].
    for (int i = 4; i < args.size(); i += 2)
    {
        if (i + 1 >= args.size())
            return fail (usage);

        const auto& option = args[i];
        const auto& value = args[i + 1];

        if (option == "--input")
        {
            // An empty file is refused too, since the playback loops over its samples.
            if (! AudioFileIO::readWav (cwd.getChildFile (value), audio, sampleRate) || audio.getNumSamples() == 0)
                return fail ("cannot read " + value);
        }
        else if (option == "--after-ms")
        {
            const auto ms = countIn (value, 0);

            if (! ms.has_value())
                return fail ("--after-ms takes a number of milliseconds, not " + value);

            afterMs = *ms;
        }
        else
            setupOptions.emplace_back (option, value);
    }

    // Set only after the options are read, as --input may change the channel count.
    if (! host.setChannels (audio.getNumChannels()))
        return fail ("the plug-in refuses " + juce::String (audio.getNumChannels()) + " channels");

    // No --after-prepare here: every setup option is applied before prepare.
    if (const auto error = applySetupOptions (host, setupOptions, [] (const juce::String&) { return true; });
        error.isNotEmpty())
        return fail (error);

    host.prepare (sampleRate, blockSize);
    // Playback starts before the window is created, so the window opens while audio plays;
    // declared before the editor and window, it is destroyed after them.
    const LivePlayback playback (host.getInstance(), audio, sampleRate, blockSize);

    const auto openingStarted = juce::Time::getMillisecondCounterHiRes();
    const std::unique_ptr<juce::AudioProcessorEditor> editor (host.getInstance().createEditorIfNeeded());

    if (editor == nullptr)
        return fail ("the plug-in has no window");

    PluginWindow window (*editor, host.getInstance().getName());
    // The opening time spans creating the editor and putting it in a window.
    const auto openingMs = juce::Time::getMillisecondCounterHiRes() - openingStarted;

    // Runs the message loop so the window paints and its meters move for afterMs before the
    // capture.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (afterMs);
    const auto image = WindowCapture::capture (window);

    if (! image.isValid())
        return fail ("cannot read the window from the X display");

    juce::MemoryOutputStream encoded;

    if (! juce::PNGImageFormat().writeImageToStream (image, encoded))
        return fail ("cannot encode the screenshot");

    if (const auto error = writeOutput (outputFile, encoded.getMemoryBlock()); error.isNotEmpty())
        return fail (error);

    std::cout << "window " << image.getWidth() << " x " << image.getHeight() << " opened in " << juce::String (openingMs, 1)
              << " ms; " << playback.getBlocksPlayed() << " blocks played\nwrote " << outputFile.getFullPathName() << "\n";
    return 0;
}
int stress (PluginTestHost& host, const juce::StringArray& args)
{
    auto rounds = 3;

    // Only "stress <bundle>" or "stress <bundle> --rounds <n>" is accepted; rounds defaults to 3.
    if (args.size() == 5 && args[3] == "--rounds")
    {
        const auto count = countIn (args[4], 1);

        if (! count.has_value())
            return fail ("--rounds takes a number of at least 1, not " + args[4]);

        rounds = *count;
    }
    else if (args.size() != 3)
    {
        return fail (usage);
    }

    const auto started = juce::Time::getMillisecondCounterHiRes();
    const auto report = EditorStress::run (host, rounds);

    std::cout << report.windowsOpened << " windows opened, " << report.blocksPlayed << " blocks played, "
              << report.parameterChanges << " parameter changes from another thread, " << report.stateRestores
              << " state restores, in " << juce::String ((juce::Time::getMillisecondCounterHiRes() - started) / 1000.0, 1) << " s\n";

    // The summary is printed even on failure; each failure then goes to stderr and the exit status
    // is 1.
    for (const auto& failure : report.failures)
        std::cerr << "FAILED: " << failure << "\n";

    if (! report.failures.isEmpty())
        return 1;

    std::cout << "passed\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;
    // args keeps argv[0], so the command is args[1] and the bundle args[2].
    for (int i = 0; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const juce::StringArray commands { "info", "render", "snapshot", "stress" };

    // Checked before JUCE is initialised, so a malformed command line fails at once.
    if (args.size() < 3 || ! commands.contains (args[1]))
        return fail (usage);

    // Declared before the host, so the host and its plug-in are destroyed while JUCE is still
    // initialised.
    const juce::ScopedJuceInitialiser_GUI juce;
    PluginTestHost host (juce::File::getCurrentWorkingDirectory().getChildFile (args[2]));

    if (! host.isLoaded())
        return fail (host.getError());

    if (args[1] == "info")
        return showInfo (host);

    if (args[1] == "stress")
        return stress (host, args);

    // Only render and snapshot remain after the checks above.
    return args[1] == "render" ? render (host, args) : snapshot (host, args);
}
