#pragma once

#include "FakeHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/** One operation of a wrapper: the host interface version it needs, the host object and slot
    it must reach, what it gives without that version, and how to call it. */
template<typename Wrapper>
struct Forwarding
{
    const char* operation;
    acfIID needs;
    std::string hostObject;
    int hostSlot;
    std::intptr_t absent;
    std::function<std::intptr_t (Wrapper&)> call;
};

/** Calls one row's operation and checks that it reached exactly its host slot and passed the
    host's answer back, or, when the version is missing, reached nothing and gave its fixed result. */
template<typename Wrapper>
void expectRow (FakeHost& host, Wrapper& wrapper, const Forwarding<Wrapper>& row, bool versionPresent)
{
    SCOPED_TRACE (row.operation);
    host.answersCarrySlot = true;
    host.calls.clear();

    const auto result = row.call (wrapper);

    if (versionPresent)
    {
        EXPECT_EQ (host.calls, (std::vector<HostCall> { { row.hostObject, row.hostSlot } }));
        EXPECT_EQ (result, FakeHost::slotAnswer (row.hostSlot));
    }
    else
    {
        EXPECT_EQ (host.calls, std::vector<HostCall> {});
        EXPECT_EQ (result, row.absent);
    }

    host.answersCarrySlot = false;
}

/** The profiles every wrapper is checked under. */
inline std::vector<HostProfile> standardProfiles()
{
    return { HostProfile::none(), HostProfile::firstVersions(), HostProfile::allVersions() };
}

/** Under each profile, makes a wrapper with `makeWrapper` and checks every row of the table. */
template<typename Wrapper, typename MakeWrapper>
void expectForwarding (FakeHost& host, MakeWrapper makeWrapper, const std::vector<Forwarding<Wrapper>>& table,
                       const std::vector<HostProfile>& profiles = standardProfiles())
{
    for (const auto& profile : profiles)
    {
        SCOPED_TRACE (profile.label);
        host.profile = profile;
        const std::unique_ptr<Wrapper> wrapper = makeWrapper();

        for (const auto& row : table)
            expectRow (host, *wrapper, row, profile.offers (row.needs));
    }
}

/** Checks that every row gives its fixed result without reaching the host. */
template<typename Wrapper>
void expectAllAbsent (FakeHost& host, Wrapper& wrapper, const std::vector<Forwarding<Wrapper>>& table)
{
    for (const auto& row : table)
        expectRow (host, wrapper, row, false);
}

/** The same for wrappers of objects the host creates (and names by number): under each profile
    a fresh host, a wrapper made by `makeWrapper` from it, every row, and a balanced ledger once
    the wrapper is gone. */
template<typename Wrapper, typename MakeWrapper>
void expectForwardingOnFreshHosts (MakeWrapper makeWrapper, const std::vector<Forwarding<Wrapper>>& table,
                                   const std::vector<HostProfile>& profiles = standardProfiles())
{
    for (const auto& profile : profiles)
    {
        SCOPED_TRACE (profile.label);
        FakeHost host (profile);

        {
            const std::unique_ptr<Wrapper> wrapper = makeWrapper (host);

            for (const auto& row : table)
                expectRow (host, *wrapper, row, profile.offers (row.needs) && profile.offers (IID_IACFComponentFactory));
        }

        EXPECT_EQ (host.unbalancedReferences(), std::vector<std::string> {});
    }
}
