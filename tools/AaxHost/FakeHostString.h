#pragma once

#include "AAX_IString.h"

#include <string>

/** A text object of the host's own, not the library's string class: the library must reach it
    through the string interface alone. */
class FakeHostString final : public AAX_IString
{
public:
    FakeHostString() = default;
    explicit FakeHostString (std::string initialText)
        : text (std::move (initialText))
    {
    }

    static constexpr uint32_t maxLength = 255;

    uint32_t Length() const override { return static_cast<uint32_t> (text.size()); }
    uint32_t MaxLength() const override { return maxLength; }
    const char* Get() const override { return text.c_str(); }

    void Set (const char* newText) override { text = std::string (newText != nullptr ? newText : "").substr (0, maxLength); }

    AAX_IString& operator= (const char* newText) override
    {
        Set (newText);
        return *this;
    }

    AAX_IString& operator= (const AAX_IString& other) override
    {
        Set (other.Get());
        return *this;
    }

    std::string text;
};
