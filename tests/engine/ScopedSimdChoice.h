#pragma once

#include "Environment.h"

#include <cstdlib>
#include <optional>
#include <string>

/** Sets the instruction-set choice the processor reads when preparing (PORVISCO_SIMD), or clears
    it (nullptr), for as long as it lives. */
class ScopedSimdChoice
{
public:
    explicit ScopedSimdChoice (const char* choice)
    {
        if (const auto* current = std::getenv (name))
            previous = current;

        set (choice);
    }

    ~ScopedSimdChoice() { set (previous.has_value() ? previous->c_str() : nullptr); }

private:
    static constexpr const char* name = "PORVISCO_SIMD";
    std::optional<std::string> previous;

    static void set (const char* value)
    {
        if (value != nullptr)
            Environment::set (name, value);
        else
            Environment::unset (name);
    }
};
