// Command-line front end of PluginTestHost: lists a bundle's parameters, or renders a WAV through it.

#include "AudioFileIO.h"
#include "PluginTestHost.h"
#include "SignalLevels.h"

#include <functional>
#include <iostream>
#include <vector>

namespace
{
constexpr auto usage =
    "usage:\n"
    "  TestHost info <bundle.vst3>\n"
    "  TestHost render <bundle.vst3> <in.wav> <out.wav> [--preset <file.kam>] [--set <id>=<value>]...\n"
    "                  [--block <samples>] [--state-in <file>] [--state-out <file>] [--after-prepare]\n"
    "    --after-prepare: the preset and the parameters are set once the plug-in is prepared, as an\n"
    "    AAX host sets them, so that their smoothing starts from the values it was prepared with\n";

int fail (const juce::String& message)
{
    std::cerr << message << "\n";
    return 1;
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

    for (auto* parameter : plugin.getParameters())
        std::cout << "  " << parameter->getName (64) << " = " << parameter->getCurrentValueAsText() << "\n";

    return 0;
}

int render (PluginTestHost& host, const juce::StringArray& args)
{
    if (args.size() < 5)
        return fail (usage);

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const auto inputFile = cwd.getChildFile (args[3]);
    const auto outputFile = cwd.getChildFile (args[4]);

    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;

    if (! AudioFileIO::readWav (inputFile, audio, sampleRate))
        return fail ("cannot read " + inputFile.getFullPathName());

    if (! host.setChannels (audio.getNumChannels()))
        return fail ("the plug-in refuses " + juce::String (audio.getNumChannels()) + " channels");

    auto blockSize = 512;
    juce::File stateOutFile;

    // Each setting answers an error, or nothing; with --after-prepare they wait for the prepare.
    using Setting = std::function<juce::String()>;
    const auto afterPrepare = args.contains ("--after-prepare");
    std::vector<Setting> settingsAfterPrepare;
    const auto set = [&] (Setting setting)
    {
        if (! afterPrepare)
            return setting();

        settingsAfterPrepare.push_back (std::move (setting));
        return juce::String();
    };

    for (int i = 5; i < args.size(); ++i)
    {
        const auto& option = args[i];

        if (option == "--after-prepare")
            continue;

        if (++i >= args.size())
            return fail (usage);

        const auto& value = args[i];
        juce::String error;

        if (option == "--block")
            blockSize = juce::jmax (1, value.getIntValue());
        else if (option == "--state-in")
        {
            juce::MemoryBlock state;
            if (! cwd.getChildFile (value).loadFileAsData (state))
                return fail ("cannot read " + value);
            host.restoreState (state);
        }
        else if (option == "--preset")
            error = set ([&host, value, file = cwd.getChildFile (value)]
                         { return host.applyPresetFile (file) ? juce::String() : "not a preset: " + value; });
        else if (option == "--set")
            error = set ([&host, value]
                         { return host.setParameter (value.upToFirstOccurrenceOf ("=", false, false), value.fromFirstOccurrenceOf ("=", false, false).getFloatValue())
                                      ? juce::String()
                                      : "unknown parameter in " + value; });
        else if (option == "--state-out")
            stateOutFile = cwd.getChildFile (value);
        else
            return fail (usage);

        if (error.isNotEmpty())
            return fail (error);
    }

    host.prepare (sampleRate, blockSize);

    for (const auto& setting : settingsAfterPrepare)
        if (const auto error = setting(); error.isNotEmpty())
            return fail (error);

    std::cout << describeLevels ("input ", audio) << "\n";
    host.render (audio, { blockSize });
    std::cout << describeLevels ("output", audio) << "\n";

    if (! AudioFileIO::writeWav (outputFile, audio, sampleRate))
        return fail ("cannot write " + outputFile.getFullPathName());

    if (stateOutFile != juce::File())
    {
        const auto state = host.saveState();
        if (! stateOutFile.replaceWithData (state.getData(), state.getSize()))
            return fail ("cannot write " + stateOutFile.getFullPathName());
    }

    std::cout << "wrote " << outputFile.getFullPathName() << "\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 0; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.size() < 3 || (args[1] != "info" && args[1] != "render"))
        return fail (usage);

    const juce::ScopedJuceInitialiser_GUI juce;
    PluginTestHost host (juce::File::getCurrentWorkingDirectory().getChildFile (args[2]));

    if (! host.isLoaded())
        return fail (host.getError());

    return args[1] == "info" ? showInfo (host) : render (host, args);
}
