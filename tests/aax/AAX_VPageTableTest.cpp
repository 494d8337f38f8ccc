/*
 * Tests the page table wrapper, which is built from a fake page table's unknown rather than from
 * the host unknown. Every row's fixed result is AAX_ERROR_UNIMPLEMENTED. Slots 3 to 11 need V1 and
 * slots 12 to 19 need V2. The tests also check that a null table reports itself unsupported, and
 * that a wrapper holds one reference per version until it is deleted.
 */
#include "AAX_VPageTable.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VPageTableTest = FakeHostFixture;
using Row = Forwarding<AAX_VPageTable>;

constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;
// This must match the name the fixture gives the first page table it makes. The first test asserts
// this before running the rows.
constexpr const char* tableName = "page table 1";

// The arguments are placeholders. Only the slot reached and the result without an interface are
// checked.
const std::vector<Row>& pageTableTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"Clear", IID_IAAXPageTableV1, tableName, 3, unimplemented, [] (auto& t) { return t.Clear(); }},
        {"Empty", IID_IAAXPageTableV1, tableName, 4, unimplemented, [] (auto& t) { return t.Empty (nullptr); }},
        {"GetNumPages", IID_IAAXPageTableV1, tableName, 5, unimplemented, [] (auto& t) { return t.GetNumPages (nullptr); }},
        {"InsertPage", IID_IAAXPageTableV1, tableName, 6, unimplemented, [] (auto& t) { return t.InsertPage (0); }},
        {"RemovePage", IID_IAAXPageTableV1, tableName, 7, unimplemented, [] (auto& t) { return t.RemovePage (0); }},
        {"GetNumMappedParameterIDs", IID_IAAXPageTableV1, tableName, 8, unimplemented, [] (auto& t) { return t.GetNumMappedParameterIDs (0, nullptr); }},
        {"ClearMappedParameter", IID_IAAXPageTableV1, tableName, 9, unimplemented, [] (auto& t) { return t.ClearMappedParameter (0, 0); }},
        {"GetMappedParameterID", IID_IAAXPageTableV1, tableName, 10, unimplemented, [] (auto& t) { return t.GetMappedParameterID (0, 0, nullptr); }},
        {"MapParameterID", IID_IAAXPageTableV1, tableName, 11, unimplemented, [] (auto& t) { return t.MapParameterID ("gain", 0, 0); }},
        {"GetNumParametersWithNames", IID_IAAXPageTableV2, tableName, 12, unimplemented, [] (auto& t) { return t.GetNumParametersWithNames (nullptr); }},
        {"GetNamedParameterIDAtIndex", IID_IAAXPageTableV2, tableName, 13, unimplemented, [] (auto& t) { return t.GetNamedParameterIDAtIndex (0, nullptr); }},
        {"GetNumNamesForParameter", IID_IAAXPageTableV2, tableName, 14, unimplemented, [] (auto& t) { return t.GetNumNamesForParameter ("gain", nullptr); }},
        {"GetParameterNameAtIndex", IID_IAAXPageTableV2, tableName, 15, unimplemented, [] (auto& t) { return t.GetParameterNameAtIndex ("gain", 0, nullptr, nullptr); }},
        {"GetParameterNameOfLength", IID_IAAXPageTableV2, tableName, 16, unimplemented, [] (auto& t) { return t.GetParameterNameOfLength ("gain", 4, nullptr); }},
        {"ClearParameterNames", IID_IAAXPageTableV2, tableName, 17, unimplemented, [] (auto& t) { return t.ClearParameterNames(); }},
        {"ClearNamesForParameter", IID_IAAXPageTableV2, tableName, 18, unimplemented, [] (auto& t) { return t.ClearNamesForParameter ("gain"); }},
        {"SetParameterName", IID_IAAXPageTableV2, tableName, 19, unimplemented, [] (auto& t) { return t.SetParameterName ("gain", "Gain", 4); }}};
    // clang-format on

    return table;
}
} // namespace

TEST_F (AAX_VPageTableTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    // If the fake's name differed from tableName, every row's logged call would miss its
    // expectation, so this is asserted first.
    auto& table = host.newPageTable();
    ASSERT_EQ (table.name, tableName);

    // The lambda captures the fake by reference, so every wrapper the helper builds wraps this
    // same table.
    const auto makeWrapper = [&table] { return std::make_unique<AAX_VPageTable> (table.asUnknown()); };
    expectForwarding<AAX_VPageTable> (host, makeWrapper, pageTableTable());
}

TEST_F (AAX_VPageTableTest, NullTableGivesEveryFixedResult)
{
    // A null unknown leaves the wrapper with no interface.
    AAX_VPageTable table (nullptr);

    EXPECT_FALSE (table.IsSupported());
    expectAllAbsent (host, table, pageTableTable());
}

TEST_F (AAX_VPageTableTest, HoldsBothVersionsUntilDeleted)
{
    auto& hostTable = host.newPageTable();

    {
        AAX_VPageTable table (hostTable.asUnknown());

        EXPECT_TRUE (table.IsSupported());
        // Construction queries V1 and then V2 and keeps both, giving two references.
        EXPECT_EQ (host.queries, (std::vector<std::string> { "page table 1: page table V1", "page table 1: page table V2" }));
        EXPECT_EQ (hostTable.references, 2);
    }

    // Deleting the wrapper gives both references back.
    EXPECT_EQ (hostTable.references, 0);
}
