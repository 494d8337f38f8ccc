#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

/** Starts JUCE's message manager once per test process; tests pump it with runDispatchLoopUntil. */
class JuceTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { juceInitialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { juceInitialiser.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInitialiser;
};
