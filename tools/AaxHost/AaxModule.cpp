#include "AaxModule.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace
{
/** The entry point of the given type, or an error naming the one missing. */
template<typename Function>
void resolve (void* handle, const char* name, Function& function)
{
    void* const symbol = dlsym (handle, name);

    if (symbol == nullptr)
        throw std::runtime_error (std::string ("the module has no entry point ") + name);

    function = reinterpret_cast<Function> (symbol);
}

/** A structure of the file at an offset, checked to lie inside it. */
template<typename Structure>
Structure readAt (const std::vector<char>& file, uint64_t offset)
{
    if (offset > file.size() || file.size() - offset < sizeof (Structure))
        throw std::runtime_error ("the module file is cut short");

    Structure structure;
    std::memcpy (&structure, file.data() + offset, sizeof (Structure));
    return structure;
}

std::vector<char> readFile (const std::string& path)
{
    std::ifstream stream (path, std::ios::binary);

    if (! stream)
        throw std::runtime_error ("cannot read " + path);

    return { std::istreambuf_iterator<char> (stream), std::istreambuf_iterator<char>() };
}
} // namespace

AaxModule::AaxModule (const std::string& path)
    : handle (dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr)
        throw std::runtime_error (std::string ("cannot load the module: ") + dlerror());

    try
    {
        resolve (handle, "ACFRegisterPlugin", registerPlugin);
        resolve (handle, "ACFRegisterComponent", registerComponent);
        resolve (handle, "ACFGetClassFactory", getClassFactory);
        resolve (handle, "ACFCanUnloadNow", canUnloadNow);
        resolve (handle, "ACFStartup", startup);
        resolve (handle, "ACFShutdown", shutdown);
        resolve (handle, "ACFGetSDKVersion", getSDKVersion);
    }
    catch (...)
    {
        dlclose (handle);
        throw;
    }
}

AaxModule::~AaxModule()
{
    dlclose (handle);
}

std::vector<std::string> AaxModule::exportedNames (const std::string& path)
{
    const auto file = readFile (path);
    const auto header = readAt<Elf64_Ehdr> (file, 0);

    if (std::memcmp (header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error (path + " is no 64-bit ELF file");

    std::vector<std::string> names;

    for (uint16_t i = 0; i < header.e_shnum; ++i)
    {
        const auto symbols = readAt<Elf64_Shdr> (file, header.e_shoff + uint64_t (i) * header.e_shentsize);

        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0)
            continue;

        const auto strings = readAt<Elf64_Shdr> (file, header.e_shoff + uint64_t (symbols.sh_link) * header.e_shentsize);

        for (uint64_t offset = 0; offset + symbols.sh_entsize <= symbols.sh_size; offset += symbols.sh_entsize)
        {
            const auto symbol = readAt<Elf64_Sym> (file, symbols.sh_offset + offset);

            if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_BIND (symbol.st_info) == STB_LOCAL || symbol.st_name >= strings.sh_size)
                continue;

            const char* const first = file.data() + strings.sh_offset + symbol.st_name;
            names.emplace_back (first, strnlen (first, strings.sh_size - symbol.st_name));
        }
    }

    std::sort (names.begin(), names.end());
    return names;
}

const std::vector<std::string>& AaxModule::entryPointNames()
{
    static const std::vector<std::string> names { "ACFCanUnloadNow", "ACFGetClassFactory", "ACFGetSDKVersion", "ACFRegisterComponent",
                                                  "ACFRegisterPlugin", "ACFShutdown", "ACFStartup" };
    return names;
}

template<typename Function, typename... Arguments>
acfResult AaxModule::call (const char* entryPoint, Function function, Arguments... arguments)
{
    try
    {
        return function (arguments...);
    }
    catch (...)
    {
        exceptionsCrossed.push_back (entryPoint);
        return ACF_E_UNEXPECTED;
    }
}

acfResult AaxModule::RegisterPlugin (IACFUnknown* hostUnknown, IACFUnknown** pluginDefinition)
{
    return call ("ACFRegisterPlugin", registerPlugin, hostUnknown, pluginDefinition);
}

acfResult AaxModule::RegisterComponent (IACFUnknown* hostUnknown, acfUInt32 index, IACFUnknown** componentDefinition)
{
    return call ("ACFRegisterComponent", registerComponent, hostUnknown, index, componentDefinition);
}

acfResult AaxModule::GetClassFactory (IACFUnknown* hostUnknown, const acfCLSID& clsid, const acfIID& iid, void** classFactory)
{
    return call ("ACFGetClassFactory", getClassFactory, hostUnknown, std::cref (clsid), std::cref (iid), classFactory);
}

acfResult AaxModule::CanUnloadNow (IACFUnknown* hostUnknown)
{
    return call ("ACFCanUnloadNow", canUnloadNow, hostUnknown);
}

acfResult AaxModule::Startup (IACFUnknown* hostUnknown)
{
    return call ("ACFStartup", startup, hostUnknown);
}

acfResult AaxModule::Shutdown (IACFUnknown* hostUnknown)
{
    return call ("ACFShutdown", shutdown, hostUnknown);
}

acfResult AaxModule::GetSDKVersion (uint64_t* version)
{
    return call ("ACFGetSDKVersion", getSDKVersion, version);
}

bool AaxModule::holds (const void* address) const
{
    Dl_info place {};
    Dl_info module {};

    return dladdr (address, &place) != 0 && dladdr (reinterpret_cast<const void*> (startup), &module) != 0 && place.dli_fbase == module.dli_fbase;
}
