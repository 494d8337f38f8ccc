// AaxHost: loads an AAX module the way an AAX host does and reports what it does.
//
//   AaxHost describe <module>    registers the module and prints what it describes
//   AaxHost params <module>      makes an instance of its effect and lists its parameters
//   AaxHost render <module> <in.wav> <out.wav> [--set <id>=<value>]... [--chunk <id>=<file>]...
//                  [--block <samples>]
//                                renders a WAV file through an instance of its effect: the
//                                instance is initialised first, then, in the order given, each
//                                parameter is set by its plain value (a discrete one by its
//                                step), as TestHost does, and each chunk restored from a file
//   AaxHost state <module> [--set <id>=<value>]... [--chunk <id>=<file>]... [--save <folder>]
//                                sets up an instance as render does, saves its chunks as a
//                                host saves a session, prints them and whether the effect finds
//                                each equal to its state, and writes each chunk's data to
//                                <folder>/<id>.chunk
//   AaxHost gui <module>         opens an instance's GUI: asks for its view size, gives it a
//                                window of that size on the X display, then a second one, then
//                                none, and tells after each step which windows hold its view

#include "AaxModule.h"
#include "AlgorithmRunner.h"
#include "ChunkPrinter.h"
#include "DescriptionPrinter.h"
#include "EffectGui.h"
#include "EffectInstance.h"
#include "FakeHost.h"
#include "HostWindow.h"
#include "ModuleDescription.h"
#include "OutputFile.h"
#include "ParameterPrinter.h"
#include "WavFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr auto usage =
    "usage:\n"
    "  AaxHost describe <module>\n"
    "  AaxHost params <module>\n"
    "  AaxHost render <module> <in.wav> <out.wav> [--set <id>=<value>]... [--chunk <id>=<file>]... [--block <samples>]\n"
    "  AaxHost state <module> [--set <id>=<value>]... [--chunk <id>=<file>]... [--save <folder>]\n"
    "  AaxHost gui <module>\n";

// The rate and format a host offers an instance when nothing says otherwise.
constexpr AAX_CSampleRate defaultSampleRate = 48000.0;
constexpr int defaultBlockSize = 512;

int fail (const std::string& message)
{
    std::cerr << "AaxHost: " << message << "\n";
    return 1;
}

int describe (const std::string& modulePath)
{
    FakeHost host;
    const auto description = ModuleDescription::of (modulePath, host);
    printDescription (std::cout, description);
    return description.cleanRegistration() ? 0 : 1;
}

/** Registers the module, hands `use` an initialised instance of its first effect and the
    effect's description, then gives the instance back and shuts the module down. Fails unless
    every step succeeds and the module leaves nothing behind. */
template<typename Use>
int withInstance (const std::string& modulePath, AAX_CSampleRate sampleRate, AAX_EStemFormat stemFormat, Use use)
{
    FakeHost host;
    AaxModule module (modulePath);
    auto description = ModuleDescription::registered (modulePath, module, host);
    auto result = 0;

    if (description.registration != AAX_SUCCESS || description.effects.empty())
    {
        result = fail ("the module did not register an effect");
    }
    else
    {
        EffectInstance instance (host, description.effects[0], sampleRate, stemFormat);
        result = instance.initialized == AAX_SUCCESS ? use (instance, description.effects[0])
                                                     : fail ("the effect refused to initialise: " + std::to_string (instance.initialized));
    }

    description.recordShutdown (module, host);

    if (! description.cleanShutdown())
        return fail ("the module did not leave cleanly (live objects, references or exceptions left)");

    return result;
}

int params (const std::string& modulePath)
{
    return withInstance (modulePath, defaultSampleRate, AAX_eStemFormat_Stereo, [] (EffectInstance& instance, const ModuleDescription::Effect&) {
        printParameters (std::cout, instance.describeParameters());
        return 0;
    });
}

std::vector<uint8_t> readFile (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);

    if (! file)
        throw std::runtime_error ("cannot read " + path);

    return { std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char>() };
}

/** The options after a command's fixed arguments: "--set" and "--chunk" steps that set up the
    instance, kept in their order, and the command's own options by name (the last one given
    counts). */
struct Options
{
    struct Step
    {
        bool restoresChunk;
        std::string key;
        std::string value;
    };

    std::vector<Step> steps;
    std::map<std::string, std::string> own;

    /** False for an option that is neither a step nor one of `ownNames`, or one without value. */
    bool parse (const std::vector<std::string>& args, size_t first, const std::vector<std::string>& ownNames)
    {
        for (auto i = first; i < args.size(); i += 2)
        {
            if (i + 1 >= args.size())
                return false;

            const auto& option = args[i];
            const auto& value = args[i + 1];
            const auto equals = value.find ('=');

            if ((option == "--set" || option == "--chunk") && equals != std::string::npos)
                steps.push_back ({ option == "--chunk", value.substr (0, equals), value.substr (equals + 1) });
            else if (std::find (ownNames.begin(), ownNames.end(), option) != ownNames.end())
                own[option] = value;
            else
                return false;
        }

        return true;
    }

    /** Takes the steps in order; an error text, or empty when all succeeded. */
    std::string setUp (EffectInstance& instance) const
    {
        for (const auto& step : steps)
        {
            if (! step.restoresChunk)
            {
                if (! instance.setParameter (step.key, step.value))
                    return "cannot set " + step.key + " to " + step.value;

                continue;
            }

            const auto identifier = ChunkRecord::identifierOf (step.key);

            if (! identifier.has_value())
                return "a chunk identifier has four characters: " + step.key;

            const ChunkRecord record (*identifier, readFile (step.value));

            if (const auto result = instance.effect().SetChunk (*identifier, record.get()); result != AAX_SUCCESS)
                return "the effect refused chunk " + step.key + ": " + std::to_string (result);
        }

        return {};
    }
};

int render (const std::vector<std::string>& args)
{
    Options options;

    if (args.size() < 5 || ! options.parse (args, 5, { "--block" }))
        return fail (usage);

    const auto blockSize = options.own.count ("--block") != 0 ? std::atoi (options.own["--block"].c_str()) : defaultBlockSize;

    if (blockSize < 1 || blockSize > AlgorithmRunner::maxBlockSize)
        return fail ("blocks hold 1 to " + std::to_string (AlgorithmRunner::maxBlockSize) + " samples");

    // Refused before the render rather than after it.
    if (const auto refusal = OutputFile::refusalOf (args[4]); ! refusal.empty())
        return fail (refusal);

    auto audio = WavFile::read (args[3]);
    const auto numChannels = static_cast<int> (audio.channels.size());

    if (numChannels < 1 || numChannels > 2)
        return fail ("only mono and stereo files can be rendered");

    const auto stemFormat = numChannels == 1 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo;

    return withInstance (args[2], audio.sampleRate, stemFormat, [&] (EffectInstance& instance, const ModuleDescription::Effect& effect) {
        if (const auto error = options.setUp (instance); ! error.empty())
            return fail (error);

        const auto* component = effect.componentFor (stemFormat);

        if (component == nullptr)
            return fail ("the effect has no component for " + std::to_string (numChannels) + " channels");

        AlgorithmRunner runner (instance, *component, numChannels);
        runner.process (audio.channels, blockSize);
        audio.write (args[4]);
        std::cout << "rendered " << audio.channels[0].size() << " samples in blocks of " << blockSize << "\nwrote " << args[4] << "\n";
        return 0;
    });
}

int state (const std::vector<std::string>& args)
{
    Options options;

    if (! options.parse (args, 3, { "--save" }))
        return fail (usage);

    return withInstance (args[2], defaultSampleRate, AAX_eStemFormat_Stereo, [&] (EffectInstance& instance, const ModuleDescription::Effect&) {
        if (const auto error = options.setUp (instance); ! error.empty())
            return fail (error);

        // The host confirms what the set-up requested before it saves.
        instance.confirmValueRequests();
        const auto chunks = instance.saveChunks();
        printChunks (std::cout, chunks, instance.describeParameters());
        auto saved = true;

        for (const auto& chunk : chunks)
        {
            AAX_CBoolean equal = 0;
            const auto compared = instance.effect().CompareActiveChunk (chunk.record.get(), &equal);
            std::cout << "compare '" << ChunkRecord::textOf (chunk.identifier) << "': " << (compared != AAX_SUCCESS ? "failed" : equal != 0 ? "equal"
                                                                                                                                            : "unequal")
                      << "\n";
            saved = saved && chunk.result == AAX_SUCCESS;
        }

        if (options.own.count ("--save") != 0)
        {
            const std::filesystem::path folder (options.own["--save"]);
            std::filesystem::create_directories (folder);

            for (const auto& chunk : chunks)
            {
                const auto bytes = chunk.record.data();
                const auto path = (folder / (ChunkRecord::textOf (chunk.identifier) + ".chunk")).u8string();

                if (const auto error = OutputFile::write (path, bytes.data(), bytes.size()); ! error.empty())
                    return fail (error);
            }
        }

        return saved ? 0 : fail ("the effect did not save every chunk");
    });
}

/** Opens the instance's GUI in a window of the size it asks for, then in a second window, then
    takes the window away, telling after each step which windows hold its view. */
int showWindows (EffectInstance& instance, const ModuleDescription::Effect& effect)
{
    try
    {
        EffectGui gui (instance, effect);
        AAX_Point size { 0.0f, 0.0f };

        if (gui.initialized != AAX_SUCCESS)
            return fail ("the GUI refused to initialise: " + std::to_string (gui.initialized));

        if (gui.gui().GetViewSize (&size) != AAX_SUCCESS)
            return fail ("the GUI has no view size");

        const auto width = static_cast<int> (size.horz);
        const auto height = static_cast<int> (size.vert);
        std::cout << "view size: " << width << " x " << height << "\n";

        // The second window stands for the view being opened again elsewhere.
        const HostWindow windows[] { { width, height }, { width, height } };

        const auto give = [&] (IACFUnknown* container, const std::string& step) {
            gui.gui().SetViewContainer (container);
            std::cout << step << ": window 1 holds " << windows[0].describeChildren() << "; window 2 holds " << windows[1].describeChildren() << "\n";
        };

        give (instance.hostSide.newViewContainer (windows[0].nativeWindow()).asUnknown(), "window 1 given");
        give (instance.hostSide.newViewContainer (windows[1].nativeWindow()).asUnknown(), "window 2 given");
        give (nullptr, "no window given");
        return 0;
    }
    catch (const std::exception& error)
    {
        // Thrown before anything was placed: the instance and the module still shut down.
        return fail (error.what());
    }
}

int gui (const std::string& modulePath)
{
    const auto result = withInstance (modulePath, defaultSampleRate, AAX_eStemFormat_Stereo, showWindows);

    // withInstance() fails unless the module then left no object and no reference behind.
    if (result == 0)
        std::cout << "shut down: CanUnloadNow 0, every reference given back\n";

    return result;
}
} // namespace

int main (int argc, char* argv[])
{
    const std::vector<std::string> args (argv, argv + argc);

    if (args.size() < 3)
        return fail (usage);

    const auto& command = args[1];

    try
    {
        if (command == "describe" && args.size() == 3)
            return describe (args[2]);

        if (command == "params" && args.size() == 3)
            return params (args[2]);

        if (command == "render")
            return render (args);

        if (command == "state")
            return state (args);

        if (command == "gui" && args.size() == 3)
            return gui (args[2]);
    }
    catch (const std::exception& error)
    {
        return fail (error.what());
    }

    return fail (usage);
}
