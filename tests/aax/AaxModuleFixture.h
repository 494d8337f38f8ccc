#pragma once

#include "FakeHostFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

/** The built AAX module, as the module tests load it. */
inline const std::string modulePath = PORVISCO_AAX_MODULE;

/** A fake host for a test of the built module. The plug-in writes its factory presets into the
    home folder: each test gets its own. */
class AaxModuleFixture : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "porvisco-aax-home-XXXXXX").string();
        ASSERT_NE (mkdtemp (pattern.data()), nullptr);
        home = pattern;
        const char* const previous = std::getenv ("HOME");
        previousHome = previous != nullptr ? previous : "";
        setenv ("HOME", home.c_str(), 1);
    }

    void TearDown() override
    {
        setenv ("HOME", previousHome.c_str(), 1);
        std::filesystem::remove_all (home);
        FakeHostFixture::TearDown();
    }

    std::vector<std::string> traceTexts() const
    {
        std::vector<std::string> texts;

        for (const auto& line : host.hostServices.traceLines)
            texts.push_back (line.text);

        return texts;
    }

    std::filesystem::path home;
    std::string previousHome;
};
