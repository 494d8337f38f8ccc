/*
 * Turns what a module registered with the fake host into plain records. registered() starts the
 * module and registers it. It then follows the plug-in definition through the host's collections,
 * effect descriptors and component descriptors, copying names, procedures and properties.
 * recordShutdown() shuts the module down and records references, exceptions and trace lines. of()
 * runs both steps in that order on a module it loads itself; between the two steps the module
 * stays started, so a caller can create instances.
 */
#include "ModuleDescription.h"

#include "AaxModule.h"
#include "FakeHost.h"

namespace
{
ModuleDescription::Component describeComponent (FakeHost& host, const AaxModule& module, const FakeComponentDescriptor& hostComponent)
{
    ModuleDescription::Component component;

    for (const auto& field : hostComponent.fields)
        component.fields.push_back ({ field.index, field.kind, field.size });

    for (const auto& proc : hostComponent.processProcs)
    {
        const auto* const procedure = reinterpret_cast<const void*> (proc.procedure);
        // Each procedure is checked against the module's code. The property maps start empty and
        // are filled below when the host finds them.
        ModuleDescription::ProcessProc processProc { proc.kind, { procedure, module.holds (procedure) }, {}, {} };

        // When the pointer is not found among the host's property maps, the properties stay empty.
        if (const auto* properties = FakeHost::objectBehind (host.propertyMaps, proc.properties))
        {
            processProc.properties = properties->values;
            processProc.pointerProperties = properties->pointers;
        }

        component.processProcs.push_back (processProc);
    }

    return component;
}

ModuleDescription::Effect describeEffect (FakeHost& host, const AaxModule& module, const std::string& identifier, const FakeEffectDescriptor& hostEffect)
{
    ModuleDescription::Effect effect { identifier, hostEffect.names, hostEffect.categories, {}, {} };

    for (const auto& [id, procedure] : hostEffect.procPtrs)
        effect.createFunctions[id] = { procedure, module.holds (procedure) };

    // Components the host cannot find among its descriptors are skipped, so this list can be
    // shorter than the component pointers.
    for (IACFUnknown* const component : hostEffect.components)
        if (const auto* hostComponent = FakeHost::objectBehind (host.componentDescriptors, component))
            effect.components.push_back (describeComponent (host, module, *hostComponent));

    return effect;
}
} // namespace

ModuleDescription ModuleDescription::of (const std::string& modulePath, FakeHost& host)
{
    AaxModule module (modulePath);
    auto description = registered (modulePath, module, host);
    description.recordShutdown (module, host);
    return description;
}

ModuleDescription ModuleDescription::registered (const std::string& modulePath, AaxModule& module, FakeHost& host)
{
    ModuleDescription description;
    description.path = modulePath;
    description.exports = ModuleLibrary::exportedNames (modulePath);

    module.GetSDKVersion (&description.sdkVersion);
    description.startup = module.Startup (host.unknown());

    IACFUnknown* pluginDefinition = nullptr;
    description.registration = module.RegisterPlugin (host.unknown(), &pluginDefinition);
    description.gotPluginDefinition = pluginDefinition != nullptr;

    // Without a plug-in definition the host knows, the description keeps an empty manufacturer and
    // no effects.
    if (const auto* collection = FakeHost::objectBehind (host.collections, pluginDefinition))
    {
        description.manufacturer = collection->manufacturerName;
        description.packageNames = collection->packageNames;
        description.packageVersion = collection->packageVersion;

        for (const auto& [identifier, effect] : collection->effects)
            if (const auto* hostEffect = FakeHost::objectBehind (host.effectDescriptors, effect))
                description.effects.push_back (describeEffect (host, module, identifier, *hostEffect));
    }

    // Given back before the module is shut down; the description holds only copies.
    if (pluginDefinition != nullptr)
        pluginDefinition->Release();

    return description;
}

void ModuleDescription::recordShutdown (AaxModule& module, FakeHost& host)
{
    module.Shutdown (nullptr);
    canUnloadNow = module.CanUnloadNow (nullptr);
    unbalancedReferences = host.unbalancedReferences();
    exceptionsCrossed = module.exceptionsCrossed;

    for (const auto& line : host.hostServices.traceLines)
        traceLines.push_back ({ line.priority, line.text });
}

bool ModuleDescription::cleanRegistration() const
{
    // Zero means success for both results. The export list must equal AaxModule::entryPointNames()
    // element by element, so an extra exported name also fails the check.
    return startup == 0 && registration == 0 && gotPluginDefinition && cleanShutdown() && exports == AaxModule::entryPointNames();
}

bool ModuleDescription::cleanShutdown() const
{
    return canUnloadNow == 0 && unbalancedReferences.empty() && exceptionsCrossed.empty();
}

bool ModuleDescription::Component::processes (AAX_EStemFormat stemFormat) const
{
    if (processProcs.empty())
        return false;

    // Only the first process procedure counts. Both stem properties must be present and equal to
    // the format, so a mono-in, stereo-out component matches neither mono nor stereo.
    const auto& properties = processProcs[0].properties;
    const auto input = properties.find (AAX_eProperty_InputStemFormat);
    const auto output = properties.find (AAX_eProperty_OutputStemFormat);
    return input != properties.end() && output != properties.end() && input->second == stemFormat && output->second == stemFormat;
}

const ModuleDescription::Component* ModuleDescription::Effect::componentFor (AAX_EStemFormat stemFormat) const
{
    // When several components match, the first one wins.
    for (const auto& component : components)
        if (component.processes (stemFormat))
            return &component;

    return nullptr;
}
