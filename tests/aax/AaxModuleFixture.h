#pragma once

#include "AAX_Errors.h"
#include "AaxModule.h"
#include "EffectInstance.h"
#include "FakeHostFixture.h"
#include "ModuleDescription.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

/** The built AAX module, as the module tests load it. */
inline const std::string modulePath = PORVISCO_AAX_MODULE;

/** Sets HOME (Windows' C runtime has no setenv). */
inline void setHome (const std::string& folder)
{
#ifdef _WIN32
    _putenv_s ("HOME", folder.c_str());
#else
    setenv ("HOME", folder.c_str(), 1);
#endif
}

/** A fake host for a test of the built module. The plug-in writes its factory presets into the
    home folder (on Linux): each test gets its own. */
class AaxModuleFixture : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        // Named at random, so parallel test processes never share a home.
        home = std::filesystem::temp_directory_path() / ("porvisco-aax-home-" + std::to_string (std::random_device()()) + std::to_string (std::random_device()()));
        ASSERT_TRUE (std::filesystem::create_directory (home));
        const char* const previous = std::getenv ("HOME");
        previousHome = previous != nullptr ? previous : "";
        setHome (home.string());
    }

    void TearDown() override
    {
        setHome (previousHome);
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

/** The module loaded, started and registered for the test's length; shut down at the end,
    when it must leave nothing behind. */
class AaxModuleEffectFixture : public AaxModuleFixture
{
protected:
    void SetUp() override
    {
        AaxModuleFixture::SetUp();
        module = std::make_unique<AaxModule> (modulePath);
        description = ModuleDescription::registered (modulePath, *module, host);
        ASSERT_EQ (description.registration, AAX_SUCCESS);
        ASSERT_EQ (description.effects.size(), 1u);
    }

    void TearDown() override
    {
        description.recordShutdown (*module, host);
        EXPECT_EQ (description.canUnloadNow, 0);
        EXPECT_TRUE (description.exceptionsCrossed.empty());
        module.reset();
        AaxModuleFixture::TearDown();
    }

    const ModuleDescription::Effect& effect() const { return description.effects[0]; }

    std::unique_ptr<EffectInstance> makeInstance()
    {
        auto instance = std::make_unique<EffectInstance> (host, effect(), 48000.0, AAX_eStemFormat_Stereo);
        EXPECT_EQ (instance->initialized, AAX_SUCCESS);
        return instance;
    }

    std::unique_ptr<AaxModule> module;
    ModuleDescription description;
};

/** Two channels of different sines. */
inline std::vector<std::vector<float>> makeStereoSignal (size_t numSamples)
{
    std::vector<std::vector<float>> channels (2, std::vector<float> (numSamples));

    for (size_t i = 0; i < numSamples; ++i)
    {
        channels[0][i] = 0.5f * std::sin (0.05f * static_cast<float> (i));
        channels[1][i] = 0.25f * std::sin (0.013f * static_cast<float> (i));
    }

    return channels;
}
