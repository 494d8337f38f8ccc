/*
 * Stores a parameter's value in a chunk parser, restores it from the parser, and compares the two.
 * valueOf reads the value once, trying each typed getter in turn, and the three functions dispatch
 * on the resulting variant with one handler per type. The first type that reads therefore decides
 * the record's kind. Floats travel as doubles and booleans as 0 or 1 int32 records.
 */
#include "AAX_ParameterRecords.h"

#include "AAX_CString.h"

#include <variant>

namespace
{
/** A parameter's value by its type, tried in the order float, int32, boolean, double, text;
    none when it has no typed value. */
using ParameterValue = std::variant<std::monostate, float, int32_t, bool, double, AAX_CString>;

// The first getter that succeeds wins. A parameter that answers both GetValueAsFloat and
// GetValueAsDouble is treated as a float, and one that answers none yields the empty monostate.
ParameterValue valueOf (const AAX_IParameter& parameter)
{
    if (float value = 0.0f; parameter.GetValueAsFloat (&value))
        return ParameterValue (std::in_place_type<float>, value);

    if (int32_t value = 0; parameter.GetValueAsInt32 (&value))
        return ParameterValue (std::in_place_type<int32_t>, value);

    if (bool value = false; parameter.GetValueAsBool (&value))
        return ParameterValue (std::in_place_type<bool>, value);

    if (double value = 0.0; parameter.GetValueAsDouble (&value))
        return ParameterValue (std::in_place_type<double>, value);

    // Text is tried last, so only a parameter with no numeric reading travels as a string.
    if (AAX_CString value; parameter.GetValueAsString (&value))
        return ParameterValue (std::in_place_type<AAX_CString>, value);

    return {};
}

/** One callable of several handlers, for std::visit. */
template<typename... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

// Deduction guide that lets Overloaded { lambdas... } take its handler types from the arguments.
template<typename... Handlers>
Overloaded (Handlers...) -> Overloaded<Handlers...>;
} // namespace

void AAX_AddParameterRecord (AAX_CChunkDataParser& parser, const AAX_IParameter& parameter)
{
    const auto* const name = parameter.Identifier();

    // A float is widened to double for the record, a boolean true becomes 1 and false becomes 0,
    // and a parameter without a typed value adds nothing.
    std::visit (Overloaded { [&] (float value) { parser.AddDouble (name, value); },
                             [&] (int32_t value) { parser.AddInt32 (name, value); },
                             [&] (bool value) { parser.AddInt32 (name, value ? 1 : 0); },
                             [&] (double value) { parser.AddDouble (name, value); },
                             [&] (const AAX_CString& value) { parser.AddString (name, value); },
                             [] (std::monostate) {} },
                valueOf (parameter));
}

void AAX_RestoreParameterFromRecord (AAX_CChunkDataParser& parser, AAX_IParameter& parameter)
{
    const auto* const name = parameter.Identifier();
    // Scratch outputs for the Find calls; each handler fills only the one that matches its record
    // type.
    int32_t storedInt32 = 0;
    double storedDouble = 0.0;
    AAX_CString storedText;

    // The parameter's current type, not the record, picks which Find runs: a float parameter looks
    // for a double record and narrows it, so a stored 0.1 comes back as 0.1f. A missing or
    // differently typed record leaves the value as it was.
    std::visit (Overloaded { [&] (float) {
                                if (parser.FindDouble (name, &storedDouble))
                                    parameter.SetValueWithFloat (static_cast<float> (storedDouble));
                            },
                             [&] (int32_t) {
                                 if (parser.FindInt32 (name, &storedInt32))
                                     parameter.SetValueWithInt32 (storedInt32);
                             },
                             [&] (bool) {
                                 // Any non-zero stored int32, such as 5, restores as true.
                                 if (parser.FindInt32 (name, &storedInt32))
                                     parameter.SetValueWithBool (storedInt32 != 0);
                             },
                             [&] (double) {
                                 if (parser.FindDouble (name, &storedDouble))
                                     parameter.SetValueWithDouble (storedDouble);
                             },
                             [&] (const AAX_CString&) {
                                 if (parser.FindString (name, &storedText))
                                     parameter.SetValueWithString (storedText);
                             },
                             [] (std::monostate) {} },
                valueOf (parameter));
}

bool AAX_ParameterMatchesRecord (AAX_CChunkDataParser& parser, const AAX_IParameter& parameter)
{
    const auto* const name = parameter.Identifier();
    int32_t storedInt32 = 0;
    double storedDouble = 0.0;
    AAX_CString storedText;

    // Doubles are narrowed to float on both sides, so 1.0 and 1.0000000001 count as equal. A
    // missing record is a mismatch, while a parameter with no typed value matches anything.
    return std::visit (Overloaded { [&] (float value) { return parser.FindDouble (name, &storedDouble) && static_cast<float> (storedDouble) == value; },
                                    [&] (int32_t value) { return parser.FindInt32 (name, &storedInt32) && storedInt32 == value; },
                                    [&] (bool value) { return parser.FindInt32 (name, &storedInt32) && (storedInt32 != 0) == value; },
                                    [&] (double value) { return parser.FindDouble (name, &storedDouble) && static_cast<float> (storedDouble) == static_cast<float> (value); },
                                    [&] (const AAX_CString& value) { return parser.FindString (name, &storedText) && ! (storedText != value.Get()); },
                                    [] (std::monostate) { return true; } },
                       valueOf (parameter));
}
