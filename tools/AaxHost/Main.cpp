// AaxHost: loads an AAX module the way an AAX host does and reports what it does.
//
//   AaxHost describe <module>    registers the module and prints what it describes

#include "DescriptionPrinter.h"
#include "FakeHost.h"
#include "ModuleDescription.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace
{
int describe (const std::string& modulePath)
{
    FakeHost host;
    const auto description = ModuleDescription::of (modulePath, host);
    printDescription (std::cout, description);
    return description.cleanRegistration() ? 0 : 1;
}

int usage()
{
    std::cerr << "usage: AaxHost describe <module>\n";
    return 2;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
        return usage();

    const std::string command = argv[1];

    try
    {
        if (command == "describe")
            return describe (argv[2]);
    }
    catch (const std::exception& error)
    {
        std::cerr << "AaxHost: " << error.what() << "\n";
        return 1;
    }

    return usage();
}
