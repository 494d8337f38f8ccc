#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

#include <map>
#include <string>
#include <vector>

class AaxModule;
class FakeHost;

/** What a module described of itself when a host registered it, in plain records that outlive
    the module and the fake host: what its file exports, what it told the host, and how it left
    (live objects, references, exceptions, trace lines). */
struct ModuleDescription
{
    /** A procedure the module handed over, and whether it lies in the module's own code. */
    struct Procedure
    {
        const void* address;
        bool inModule;
    };

    /** One field of a component's context structure. */
    struct Field
    {
        AAX_CFieldIndex index;
        std::string kind;
        uint32_t size;
    };

    struct ProcessProc
    {
        std::string kind;
        Procedure procedure;
        std::map<int32_t, AAX_CPropertyValue> properties;
        std::map<int32_t, const void*> pointerProperties;
    };

    struct Component
    {
        std::vector<Field> fields;
        std::vector<ProcessProc> processProcs;

        /** Whether its (first) process procedure takes and gives the stem format. */
        bool processes (AAX_EStemFormat stemFormat) const;
    };

    struct Effect
    {
        std::string identifier;
        std::vector<std::string> names;
        std::vector<uint32_t> categories;
        std::map<AAX_CProcPtrID, Procedure> createFunctions;
        std::vector<Component> components;

        /** The component for the stem format in and out, or null. */
        const Component* componentFor (AAX_EStemFormat stemFormat) const;
    };

    struct TraceLine
    {
        int32_t priority;
        std::string text;
    };

    std::string path;
    std::vector<std::string> exports;
    uint64_t sdkVersion = 0;
    acfResult startup = 0;
    acfResult registration = 0;
    bool gotPluginDefinition = false;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    std::vector<Effect> effects;

    /** After the plug-in definition was released and the module shut down. */
    acfResult canUnloadNow = 0;
    std::vector<std::string> unbalancedReferences;
    std::vector<std::string> exceptionsCrossed;
    std::vector<TraceLine> traceLines;

    /** Loads the module, starts it with the host, registers it, keeps what it described, gives
        back the plug-in definition, shuts it down and asks whether it can be unloaded. Throws
        std::runtime_error when the module cannot be loaded. */
    static ModuleDescription of (const std::string& modulePath, FakeHost& host);

    /** The first half of of(): starts the loaded module, registers it, keeps what it described
        and gives back the plug-in definition. The module stays started, so that the host can
        create the effects it described. */
    static ModuleDescription registered (const std::string& modulePath, AaxModule& module, FakeHost& host);

    /** The second half: shuts the module down and records how it left. */
    void recordShutdown (AaxModule& module, FakeHost& host);

    /** Whether the module registered and left nothing behind. */
    bool cleanRegistration() const;

    /** Whether the module left nothing behind when it was shut down. */
    bool cleanShutdown() const;
};
