// AaxHost: loads an AAX module the way an AAX host does and reports what it does.
//
//   AaxHost describe <module>    registers the module and prints what it describes
//   AaxHost params <module>      makes an instance of its effect and lists its parameters
//   AaxHost render <module> <in.wav> <out.wav> [--set <id>=<value>]... [--block <samples>]
//                                renders a WAV file through an instance of its effect: the
//                                instance is initialised first, then each parameter is set by
//                                its plain value (a discrete one by its step), as TestHost does

#include "AaxModule.h"
#include "AlgorithmRunner.h"
#include "DescriptionPrinter.h"
#include "EffectInstance.h"
#include "FakeHost.h"
#include "ModuleDescription.h"
#include "ParameterPrinter.h"
#include "WavFile.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr auto usage =
    "usage:\n"
    "  AaxHost describe <module>\n"
    "  AaxHost params <module>\n"
    "  AaxHost render <module> <in.wav> <out.wav> [--set <id>=<value>]... [--block <samples>]\n";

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
    return withInstance (modulePath, defaultSampleRate, AAX_eStemFormat_Stereo, [] (EffectInstance& instance, const ModuleDescription::Effect&)
                         {
                             printParameters (std::cout, instance.describeParameters());
                             return 0; });
}

int render (const std::vector<std::string>& args)
{
    if (args.size() < 5)
        return fail (usage);

    std::vector<std::pair<std::string, std::string>> settings;
    auto blockSize = defaultBlockSize;

    for (size_t i = 5; i < args.size(); i += 2)
    {
        if (i + 1 >= args.size())
            return fail (usage);

        const auto& value = args[i + 1];
        const auto equals = value.find ('=');

        if (args[i] == "--set" && equals != std::string::npos)
            settings.emplace_back (value.substr (0, equals), value.substr (equals + 1));
        else if (args[i] == "--block")
            blockSize = std::atoi (value.c_str());
        else
            return fail (usage);
    }

    if (blockSize < 1 || blockSize > AlgorithmRunner::maxBlockSize)
        return fail ("blocks hold 1 to " + std::to_string (AlgorithmRunner::maxBlockSize) + " samples");

    auto audio = WavFile::read (args[3]);
    const auto numChannels = static_cast<int> (audio.channels.size());

    if (numChannels < 1 || numChannels > 2)
        return fail ("only mono and stereo files can be rendered");

    const auto stemFormat = numChannels == 1 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo;

    return withInstance (args[2], audio.sampleRate, stemFormat, [&] (EffectInstance& instance, const ModuleDescription::Effect& effect)
                         {
                             for (const auto& [identifier, value] : settings)
                                 if (! instance.setParameter (identifier, value))
                                     return fail ("cannot set " + identifier + " to " + value);

                             const auto* component = effect.componentFor (stemFormat);

                             if (component == nullptr)
                                 return fail ("the effect has no component for " + std::to_string (numChannels) + " channels");

                             AlgorithmRunner runner (instance, *component, numChannels);
                             runner.process (audio.channels, blockSize);
                             audio.write (args[4]);
                             std::cout << "rendered " << audio.channels[0].size() << " samples in blocks of " << blockSize << "\nwrote " << args[4] << "\n";
                             return 0; });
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
    }
    catch (const std::exception& error)
    {
        return fail (error.what());
    }

    return fail (usage);
}
