/*
 * Checks the view container wrapper against a fake host container. A table of operations, each
 * with the container interface version it needs and the result it gives without it, is run over
 * host profiles and with a null container. Further tests show that the wrapper's queries leave
 * references it never gives back, and that the native window, modifiers, size requests and
 * parameter gestures pass through. A last test shows that a host's refusal of a size comes back
 * unchanged.
 */
#include "AAX_VViewContainer.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VViewContainerTest = FakeHostFixture;
using Row = Forwarding<AAX_VViewContainer>;
using Gesture = FakeViewContainer::Gesture;

// Only the unimplemented error is named here; the other fixed results differ per row: the null
// container type, a zero pointer, and success for SetViewSize.
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;

// GetPtr's result is cast to an integer so it fits the rows' common result type, with zero as its
// fixed result.
const std::vector<Row>& viewContainerTable()
{
    // Static so the captureless lambdas in the table can name it, and so the pointers stay valid
    // as long as the table does.
    static const AAX_CParamID identifiers[] = { "a", "b" };

    // clang-format off
    static const std::vector<Row> table{
        {"GetType", IID_IAAXViewContainerV1, "view container", 3, AAX_eViewContainer_Type_NULL, [] (auto& v) { return v.GetType(); }},
        {"GetPtr", IID_IAAXViewContainerV1, "view container", 4, 0, [] (auto& v) { return reinterpret_cast<std::intptr_t> (v.GetPtr()); }},
        {"GetModifiers", IID_IAAXViewContainerV1, "view container", 5, unimplemented, [] (auto& v) { return v.GetModifiers (nullptr); }},
        {"SetViewSize", IID_IAAXViewContainerV1, "view container", 6, AAX_SUCCESS, [] (auto& v) { return v.SetViewSize (AAX_Point{528.0f, 512.0f}); }},
        {"HandleParameterMouseDown", IID_IAAXViewContainerV1, "view container", 7, unimplemented, [] (auto& v) { return v.HandleParameterMouseDown ("a", 0); }},
        {"HandleParameterMouseDrag", IID_IAAXViewContainerV1, "view container", 8, unimplemented, [] (auto& v) { return v.HandleParameterMouseDrag ("a", 0); }},
        {"HandleParameterMouseUp", IID_IAAXViewContainerV1, "view container", 9, unimplemented, [] (auto& v) { return v.HandleParameterMouseUp ("a", 0); }},
        {"HandleParameterMouseEnter", IID_IAAXViewContainerV3, "view container", 13, unimplemented, [] (auto& v) { return v.HandleParameterMouseEnter ("a", 0); }},
        {"HandleParameterMouseExit", IID_IAAXViewContainerV3, "view container", 14, unimplemented, [] (auto& v) { return v.HandleParameterMouseExit ("a", 0); }},
        {"HandleMultipleParametersMouseDown", IID_IAAXViewContainerV2, "view container", 10, unimplemented, [] (auto& v) { return v.HandleMultipleParametersMouseDown (identifiers, 2, 0); }},
        {"HandleMultipleParametersMouseDrag", IID_IAAXViewContainerV2, "view container", 11, unimplemented, [] (auto& v) { return v.HandleMultipleParametersMouseDrag (identifiers, 2, 0); }},
        {"HandleMultipleParametersMouseUp", IID_IAAXViewContainerV2, "view container", 12, unimplemented, [] (auto& v) { return v.HandleMultipleParametersMouseUp (identifiers, 2, 0); }}};
    // clang-format on

    return table;
}
} // namespace

TEST_F (AAX_VViewContainerTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    auto profiles = standardProfiles();
    // A host with versions 1 and 3 but not 2 leaves the multiple-parameter gestures on their fixed
    // result while mouse enter and exit still reach the container.
    profiles.push_back (HostProfile::only ({ IID_IAAXViewContainerV1, IID_IAAXViewContainerV3 }));

    const auto makeWrapper = [this] { return std::make_unique<AAX_VViewContainer> (host.viewContainer.asUnknown()); };
    expectForwarding<AAX_VViewContainer> (host, makeWrapper, viewContainerTable(), profiles);
}

TEST_F (AAX_VViewContainerTest, NullContainerGivesEveryFixedResult)
{
    AAX_VViewContainer container (nullptr);
    expectAllAbsent (host, container, viewContainerTable());
}

TEST_F (AAX_VViewContainerTest, DroppingTheContainerNeverReleasesIt)
{
    {
        AAX_VViewContainer container (host.viewContainer.asUnknown());

        // Building the wrapper asks the container for versions 1, 2 and 3 in turn, after which the
        // container holds three references.
        EXPECT_EQ (host.queries, (std::vector<std::string> { "view container: view container V1", "view container: view container V2",
                                                             "view container: view container V3" }));
        EXPECT_EQ (host.viewContainer.references, 3);
    }

    EXPECT_EQ (host.viewContainer.releases, 0);
    EXPECT_EQ (host.viewContainer.references, 3);
}

TEST_F (AAX_VViewContainerTest, GivesTheNativeWindowAndPassesGesturesThrough)
{
    int window = 0;
    host.viewContainer.type = AAX_eViewContainer_Type_NSView;
    host.viewContainer.nativeWindow = &window;
    host.viewContainer.modifiers = AAX_eModifiers_Shift;
    AAX_VViewContainer container (host.viewContainer.asUnknown());

    uint32_t modifiers = 0;
    const AAX_CParamID identifiers[] = { "hpfHz", "lpfHz" };

    EXPECT_EQ (container.GetType(), AAX_eViewContainer_Type_NSView);
    // GetPtr hands back the very pointer the container holds, here the address of a local int.
    EXPECT_EQ (container.GetPtr(), &window);
    EXPECT_EQ (container.GetModifiers (&modifiers), AAX_SUCCESS);
    EXPECT_EQ (modifiers, static_cast<uint32_t> (AAX_eModifiers_Shift));
    // AAX_Point's first member is the vertical size, so {528, 512} reaches the host as vert 528
    // and horz 512, as checked below.
    EXPECT_EQ (container.SetViewSize (AAX_Point { 528.0f, 512.0f }), AAX_SUCCESS);
    EXPECT_EQ (container.HandleParameterMouseDown ("ts9ToneKnob", 4), AAX_SUCCESS);
    // The multiple-parameter call carries both identifiers and the modifier flags 8 through to the
    // container as one recorded up gesture.
    EXPECT_EQ (container.HandleMultipleParametersMouseUp (identifiers, 2, 8), AAX_SUCCESS);

    ASSERT_EQ (host.viewContainer.sizeRequests.size(), 1u);
    EXPECT_EQ (host.viewContainer.sizeRequests[0].vert, 528.0f);
    EXPECT_EQ (host.viewContainer.sizeRequests[0].horz, 512.0f);

    ASSERT_EQ (host.viewContainer.gestures.size(), 2u);
    EXPECT_EQ (host.viewContainer.gestures[0].kind, "down");
    EXPECT_EQ (host.viewContainer.gestures[0].identifiers, std::vector<std::string> { "ts9ToneKnob" });
    EXPECT_EQ (host.viewContainer.gestures[0].modifiers, 4u);
    EXPECT_EQ (host.viewContainer.gestures[1].kind, "up");
    EXPECT_EQ (host.viewContainer.gestures[1].identifiers, (std::vector<std::string> { "hpfHz", "lpfHz" }));
    EXPECT_EQ (host.viewContainer.gestures[1].modifiers, 8u);
}

TEST_F (AAX_VViewContainerTest, SetViewSizeGivesTheHostsRefusal)
{
    host.viewContainer.setViewSizeResult = AAX_ERROR_INVALID_VIEW_SIZE;
    AAX_VViewContainer container (host.viewContainer.asUnknown());

    // With a container present the host's own result is returned, unlike the success the wrapper
    // gives when there is no container.
    EXPECT_EQ (container.SetViewSize (AAX_Point { 10.0f, 10.0f }), AAX_ERROR_INVALID_VIEW_SIZE);
}
