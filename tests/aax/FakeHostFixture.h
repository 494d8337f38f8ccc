#pragma once

#include "FakeHost.h"

#include <gtest/gtest.h>

/** A fresh fake host for each test; when the test is over, every reference the library took
    on a host object must have been given back. */
class FakeHostFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
    }

    FakeHost host;
};
