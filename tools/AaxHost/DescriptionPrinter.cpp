/*
 * Turns a ModuleDescription into text lines. Helpers render four-character codes highest byte
 * first, hex zero-padded, stem formats and categories by name with a numeric fallback, and
 * properties by name with a value form chosen per property. printDescription writes the
 * module-level facts first, then each effect with its names, categories, create functions and
 * components. It ends with the trace lines, any exceptions that escaped, and what held after
 * release.
 */
#include "DescriptionPrinter.h"

#include "AAX_Enums.h"
#include "AAX_Errors.h"

#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string joined (const std::vector<std::string>& texts, const char* separator)
{
    std::string result;

    for (const auto& text : texts)
        result += (result.empty() ? "" : separator) + text;

    return result;
}

/** A four-character code as the host writes it, 'KMVX'. */
std::string fourCharacters (uint32_t code)
{
    std::string text = "'";

    // Shifts of 24, 16, 8 and 0 walk from the highest byte to the lowest.
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char> ((code >> shift) & 0xFF);

    return text + "'";
}

std::string hex (uint64_t value, int digits)
{
    std::ostringstream text;
    // setw pads to the given digit count but does not cut longer values.
    text << "0x" << std::hex << std::setw (digits) << std::setfill ('0') << value;
    return text.str();
}

std::string stemFormatName (AAX_CPropertyValue stemFormat)
{
    static const std::map<int32_t, const char*> names { { AAX_eStemFormat_Mono, "mono" }, { AAX_eStemFormat_Stereo, "stereo" }, { AAX_eStemFormat_LCR, "LCR" }, { AAX_eStemFormat_Quad, "quad" }, { AAX_eStemFormat_5_1, "5.1" }, { AAX_eStemFormat_7_1_DTS, "7.1" }, { AAX_eStemFormat_None, "none" }, { AAX_eStemFormat_Any, "any" } };
    const auto found = names.find (stemFormat);
    // An unknown format prints as eight hex digits of its bit pattern.
    return found != names.end() ? found->second : hex (static_cast<uint32_t> (stemFormat), 8);
}

std::string categoryNames (uint32_t category)
{
    static const char* const names[] { "EQ", "dynamics", "pitch shift", "reverb", "delay", "modulation", "harmonic", "noise reduction",
                                       "dither", "sound field", "hardware generators", "software generators", "wrapped plug-in", "effect" };
    std::vector<std::string> set;

    // Bit n of the category selects names[n]. Bits past the table add no name but still count in
    // the number: 5 sets bits 0 and 2 and prints "5 (EQ, pitch shift)".
    for (size_t bit = 0; bit < std::size (names); ++bit)
        if ((category & (1u << bit)) != 0)
            set.emplace_back (names[bit]);

    return std::to_string (category) + " (" + (set.empty() ? "none" : joined (set, ", ")) + ")";
}

/** A property with its value, as the host would read it. */
std::string propertyLine (int32_t property, AAX_CPropertyValue value)
{
    static const std::map<int32_t, const char*> names {
        { AAX_eProperty_ManufacturerID, "manufacturer id" }, { AAX_eProperty_ProductID, "product id" }, { AAX_eProperty_PlugInID_Native, "native id" }, { AAX_eProperty_PlugInID_AudioSuite, "AudioSuite id" }, { AAX_eProperty_InputStemFormat, "input stem format" }, { AAX_eProperty_OutputStemFormat, "output stem format" }, { AAX_eProperty_CanBypass, "can bypass" }, { AAX_eProperty_SupportsSideChainInput, "side-chain input" }, { AAX_eProperty_Constraint_AlwaysProcess, "always process" }, { AAX_eProperty_Constraint_MultiMonoSupport, "multi-mono" }
    };

    const auto name = names.find (property);
    // A property without a name shows only its number before the value.
    std::string text = std::to_string (property) + (name != names.end() ? std::string (" ") + name->second : std::string()) + " = ";

    switch (property)
    {
        case AAX_eProperty_ManufacturerID:
        case AAX_eProperty_ProductID:
        case AAX_eProperty_PlugInID_Native:
        case AAX_eProperty_PlugInID_AudioSuite:
            // Identifiers print as their four characters.
            return text + fourCharacters (static_cast<uint32_t> (value));
        case AAX_eProperty_InputStemFormat:
        case AAX_eProperty_OutputStemFormat:
            return text + stemFormatName (value);
        default:
            // Every other property, flags included, prints as a decimal number.
            return text + std::to_string (value);
    }
}

std::string procedureText (const ModuleDescription::Procedure& procedure)
{
    if (procedure.address == nullptr)
        return "none";

    return procedure.inModule ? "in the module" : "OUTSIDE the module";
}

void printComponent (std::ostream& out, size_t number, const ModuleDescription::Component& component)
{
    out << "  component " << number;

    if (! component.processProcs.empty())
    {
        const auto& properties = component.processProcs.front().properties;
        // Only the first process procedure's properties title the component, and a property it
        // lacks prints as "?".
        const auto format = [&properties] (int32_t property) { return properties.count (property) != 0 ? stemFormatName (properties.at (property)) : std::string ("?"); };
        out << ": " << format (AAX_eProperty_InputStemFormat) << " to " << format (AAX_eProperty_OutputStemFormat);
    }

    out << "\n    fields:\n";

    for (const auto& field : component.fields)
        out << "      " << field.index << " " << field.kind << (field.size != 0 ? ", " + std::to_string (field.size) : std::string()) << "\n";

    out << "    process procedures: " << component.processProcs.size() << "\n";

    for (const auto& proc : component.processProcs)
    {
        out << "      " << proc.kind << " procedure " << procedureText (proc.procedure) << ", properties:\n";

        for (const auto& [property, value] : proc.properties)
            out << "        " << propertyLine (property, value) << "\n";
    }
}
} // namespace

void printDescription (std::ostream& out, const ModuleDescription& description)
{
    out << "module: " << description.path << "\n"
        << "exports: " << joined (description.exports, " ") << "\n"
        << "SDK version: " << hex (description.sdkVersion, 16) << "\n"
        << "start-up: " << description.startup << "\n"
        << "registration: " << description.registration << " (" << AAX_ResultToString (description.registration) << ")\n"
        << "manufacturer: " << description.manufacturer << "\n"
        << "packages: " << joined (description.packageNames, ", ") << "\n"
        << "package version: " << (description.packageVersion >> 16) << "." << ((description.packageVersion >> 8) & 0xFF) << "."
        << (description.packageVersion & 0xFF) << " (" << hex (description.packageVersion, 8) << ")\n";

    for (const auto& effect : description.effects)
    {
        out << "effect " << effect.identifier << "\n"
            << "  names: " << joined (effect.names, ", ") << "\n";

        for (const auto category : effect.categories)
            out << "  category: " << categoryNames (category) << "\n";

        std::vector<std::string> createFunctions;

        for (const auto& [id, procedure] : effect.createFunctions)
            createFunctions.push_back (std::to_string (id) + (id == 0 ? " (data model) " : id == 1 ? " (GUI) "
                                                                                                   : " ") +
                                       procedureText (procedure));

        out << "  create functions: " << joined (createFunctions, ", ") << "\n";

        for (size_t i = 0; i < effect.components.size(); ++i)
            printComponent (out, i + 1, effect.components[i]);
    }

    for (const auto& line : description.traceLines)
        out << "trace " << hex (static_cast<uint32_t> (line.priority), 8) << ": " << line.text << "\n";

    for (const auto& entryPoint : description.exceptionsCrossed)
        out << "EXCEPTION crossed " << entryPoint << "\n";

    // Either lists the unbalanced references or states that every one balanced.
    out << "after release: CanUnloadNow " << description.canUnloadNow << ", "
        << (description.unbalancedReferences.empty() ? "every reference balanced" : "unbalanced: " + joined (description.unbalancedReferences, "; ")) << "\n";
}
