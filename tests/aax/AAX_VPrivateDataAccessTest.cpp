/*
 * Tests that the private data access wrapper forwards its two port calls, and that deleting it
 * releases nothing on the host object.
 */
#include "AAX_VPrivateDataAccess.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VPrivateDataAccessTest = FakeHostFixture;
using Row = Forwarding<AAX_VPrivateDataAccess>;

const std::vector<Row>& privateDataTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"ReadPortDirect", IID_IAAXPrivateDataAccessV1, "private data", 3, AAX_ERROR_NULL_OBJECT, [] (auto& p) { return p.ReadPortDirect (1, 0, 0, nullptr); }},
        {"WritePortDirect", IID_IAAXPrivateDataAccessV1, "private data", 4, AAX_ERROR_NULL_OBJECT, [] (auto& p) { return p.WritePortDirect (1, 0, 0, nullptr); }}};
    // clang-format on

    return table;
}
} // namespace

TEST_F (AAX_VPrivateDataAccessTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    const auto makeWrapper = [this] { return std::make_unique<AAX_VPrivateDataAccess> (host.unknown()); };
    expectForwarding<AAX_VPrivateDataAccess> (host, makeWrapper, privateDataTable());

    // With a null host, both calls give AAX_ERROR_NULL_OBJECT.
    AAX_VPrivateDataAccess withoutHost (nullptr);
    expectAllAbsent (host, withoutHost, privateDataTable());
}

TEST_F (AAX_VPrivateDataAccessTest, DeletingItReleasesNothing)
{
    {
        AAX_VPrivateDataAccess access (host.unknown());
        // Construction leaves one reference on the fake. After the scope ends the fake counts no
        // release, so the wrapper keeps that reference.
        EXPECT_EQ (host.privateData.references, 1);
    }

    EXPECT_EQ (host.privateData.releases, 0);
}
