#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <clocale>
#include <string>

/** Runs a test in one of the C library locales a host may run the plug-in in, and puts the locale
    before back afterwards. JUCE's ignore-case calls fold case through the C library's towupper,
    which folds only ASCII letters in the "C" locale (that of any host that never calls setlocale)
    and the letters of every script in the others. */
class ScopedLocale
{
public:
    enum class Kind
    {
        c,      // "C": only ASCII letters fold
        unicode // a UTF-8 locale (glibc's "C.UTF-8"), or on Windows, whose C runtime has none, the user's own
    };

    explicit ScopedLocale (Kind kindToSet)
        : kind (kindToSet), previous (std::setlocale (LC_ALL, nullptr))
    {
        if (kind == Kind::c)
            std::setlocale (LC_ALL, "C");
        else if (std::setlocale (LC_ALL, "C.UTF-8") == nullptr)
            std::setlocale (LC_ALL, "");

        // A test run in the wrong locale would prove nothing: the C library must fold as promised.
        const auto greekFolds = juce::CharacterFunctions::toUpperCase (0x3b5) == 0x395;
        EXPECT_EQ (greekFolds, kind == Kind::unicode) << "the locale is " << std::setlocale (LC_ALL, nullptr);
    }

    ~ScopedLocale() { std::setlocale (LC_ALL, previous.c_str()); }

    static std::string nameOf (const ::testing::TestParamInfo<Kind>& info) { return info.param == Kind::c ? "CLocale" : "UnicodeLocale"; }

    const Kind kind;

private:
    const std::string previous;

    ScopedLocale (const ScopedLocale&) = delete;
    ScopedLocale& operator= (const ScopedLocale&) = delete;
};

/** The part of a test fixture that runs each of its tests once in each kind of locale:
    INSTANTIATE_TEST_SUITE_P (Locales, SomeTest, ::testing::ValuesIn (InEachLocale::kinds), ScopedLocale::nameOf). */
class InEachLocale : public ::testing::WithParamInterface<ScopedLocale::Kind>
{
public:
    static constexpr ScopedLocale::Kind kinds[] = { ScopedLocale::Kind::c, ScopedLocale::Kind::unicode };

protected:
    const ScopedLocale locale { GetParam() };
};
