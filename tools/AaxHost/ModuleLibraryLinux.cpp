/*
 * Loads a module with dlopen and reads its ELF file separately to list the names it exports.
 * holds() compares the base of the object that contains an address with the module's link-map
 * address. exportedNames() walks the section headers to find dynamic symbol tables and their
 * linked string tables.
 */
#include "ModuleLibrary.h"

#include "ModuleFile.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>

ModuleLibrary::ModuleLibrary (const std::string& path)
    : handle (dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr)
        throw std::runtime_error (std::string ("cannot load the module: ") + dlerror());
}

ModuleLibrary::~ModuleLibrary()
{
    dlclose (handle);
}

void* ModuleLibrary::find (const char* name) const
{
    return dlsym (handle, name);
}

bool ModuleLibrary::holds (const void* address) const
{
    Dl_info place {};
    link_map* module = nullptr;

    return dladdr (address, &place) != 0 && dlinfo (handle, RTLD_DI_LINKMAP, &module) == 0 && place.dli_fbase == reinterpret_cast<void*> (module->l_addr);
}

std::vector<std::string> ModuleLibrary::exportedNames (const std::string& path)
{
    using ModuleFile::readAt;

    const auto file = ModuleFile::read (path);
    const auto header = readAt<Elf64_Ehdr> (file, 0);

    if (std::memcmp (header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error (path + " is no 64-bit ELF file");

    std::vector<std::string> names;

    for (uint16_t i = 0; i < header.e_shnum; ++i)
    {
        // Each section header is read at e_shoff plus its index times e_shentsize, and readAt
        // checks that it lies inside the file.
        const auto symbols = readAt<Elf64_Shdr> (file, header.e_shoff + uint64_t (i) * header.e_shentsize);

        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0)
            continue;

        const auto strings = readAt<Elf64_Shdr> (file, header.e_shoff + uint64_t (symbols.sh_link) * header.e_shentsize);

        for (uint64_t offset = 0; offset + symbols.sh_entsize <= symbols.sh_size; offset += symbols.sh_entsize)
        {
            const auto symbol = readAt<Elf64_Sym> (file, symbols.sh_offset + offset);

            // Undefined symbols are imports and local symbols are hidden, so both are skipped; so
            // is a name offset past the string table.
            if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_BIND (symbol.st_info) == STB_LOCAL || symbol.st_name >= strings.sh_size)
                continue;

            const auto name = ModuleFile::textAt (file, strings.sh_offset + symbol.st_name);
            // Cuts the name at the string table's end, in case the last name has no terminating
            // zero.
            names.push_back (name.substr (0, strings.sh_size - symbol.st_name));
        }
    }

    std::sort (names.begin(), names.end());
    return names;
}
