#pragma once

#include <string>
#include <vector>

/** A plug-in module loaded into the process as a host loads one: on Linux with dlopen
    (RTLD_LOCAL, every symbol bound at once), on Windows with LoadLibrary. Unloads it when deleted. */
class ModuleLibrary
{
public:
    /** Loads the module; throws std::runtime_error when it cannot be loaded. */
    explicit ModuleLibrary (const std::string& path);
    ~ModuleLibrary();

    /** The address of an exported name, or null when the module exports no such name. */
    void* find (const char* name) const;

    /** Whether the address lies in the module's own code or data. */
    bool holds (const void* address) const;

    /** The names a module file offers other modules (its defined dynamic symbols on Linux, its
        export table on Windows), sorted. */
    static std::vector<std::string> exportedNames (const std::string& path);

    ModuleLibrary (const ModuleLibrary&) = delete;
    ModuleLibrary& operator= (const ModuleLibrary&) = delete;

private:
    void* handle;
};
