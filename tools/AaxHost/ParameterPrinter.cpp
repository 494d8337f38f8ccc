/*
 * Writes a line with the parameter count, then one indented line per parameter, numbered from zero
 * in vector order.
 */
#include "ParameterPrinter.h"

#include "AAX_Enums.h"

void printParameters (std::ostream& out, const std::vector<EffectInstance::Parameter>& parameters)
{
    out << "parameters: " << parameters.size() << "\n";

    for (size_t index = 0; index < parameters.size(); ++index)
    {
        const auto& parameter = parameters[index];
        // Any type other than the discrete one prints as continuous, and the automatable note
        // appears only when the flag is set.
        out << "  " << index << " " << parameter.identifier << " \"" << parameter.name << "\": "
            << parameter.numberOfSteps << " steps, " << (parameter.type == AAX_eParameterType_Discrete ? "discrete" : "continuous")
            << (parameter.automatable ? ", automatable" : "") << ", " << parameter.minimumText << " to " << parameter.maximumText
            << ", default " << parameter.defaultText << "\n";
    }
}
