#pragma once

#include "FakeHostFixture.h"
#include "RecordingHostServices.h"
#include "TestEffect.h"

#include <memory>

/** The tests' effect, initialised on a fake host whose automation confirms each value request
    through the effect at once, with the trace lines and assertion reports recorded. */
class EffectFixture : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        host.automation.confirmTo = [this] (AAX_CParamID identifier, double value) { effect->UpdateParameterNormalizedValue (identifier, value, AAX_eUpdateSource_Unspecified); };
    }

    void TearDown() override
    {
        effect.reset();
        FakeHostFixture::TearDown();
    }

    void initialize()
    {
        ASSERT_EQ (effect->Initialize (host.unknown()), AAX_SUCCESS);
        host.automation.events.clear();
    }

    double normalizedValue (AAX_CParamID identifier) const
    {
        double value = -1.0;
        EXPECT_EQ (effect->GetParameterNormalizedValue (identifier, &value), AAX_SUCCESS);
        return value;
    }

    RecordingHostServices hostServices;
    ScopedHostServices installed { hostServices };
    std::unique_ptr<TestEffect> effect = std::make_unique<TestEffect>();
};
