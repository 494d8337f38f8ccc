/*
 * Checks the transport wrapper against a fake host: each operation either reaches the host
 * interface version that carries it or gives a fixed result when that version is missing. One
 * table drives both the forwarding test and the test with no host at all; the forwarding test runs
 * over the fixture's standard host profiles plus one with gaps. The other tests check the order in
 * which the wrapper queries the host's interface versions when it is built. They also check that
 * values in the fake host's transport state come back unchanged, and that start and stop requests
 * reach the transport control.
 */
#include "AAX_VTransport.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "ForwardingTable.h"

#include <memory>

namespace
{
using AAX_VTransportTest = FakeHostFixture;
using Row = Forwarding<AAX_VTransport>;

// A missing version-1 interface gives the null-object error, while every later version and the
// transport control give the unimplemented error; the two short names keep each row on one line.
constexpr std::intptr_t nullObject = AAX_ERROR_NULL_OBJECT;
constexpr std::intptr_t unimplemented = AAX_ERROR_UNIMPLEMENTED;

// Each row gives the operation's name, the interface ID it needs, the host object's label, its
// slot in that interface, the result expected without it, and then a call with null outputs and
// zero inputs. The table is a function-local static, so it is built once and the returned
// reference stays valid for every test.
const std::vector<Row>& transportTable()
{
    // clang-format off
    static const std::vector<Row> table{
        {"GetCurrentTempo", IID_IAAXTransportV1, "transport", 3, nullObject, [] (auto& t) { return t.GetCurrentTempo (nullptr); }},
        {"GetCurrentMeter", IID_IAAXTransportV1, "transport", 4, nullObject, [] (auto& t) { return t.GetCurrentMeter (nullptr, nullptr); }},
        {"IsTransportPlaying", IID_IAAXTransportV1, "transport", 5, nullObject, [] (auto& t) { return t.IsTransportPlaying (nullptr); }},
        {"GetCurrentTickPosition", IID_IAAXTransportV1, "transport", 6, nullObject, [] (auto& t) { return t.GetCurrentTickPosition (nullptr); }},
        {"GetCurrentLoopPosition", IID_IAAXTransportV1, "transport", 7, nullObject, [] (auto& t) { return t.GetCurrentLoopPosition (nullptr, nullptr, nullptr); }},
        {"GetCurrentNativeSampleLocation", IID_IAAXTransportV1, "transport", 8, nullObject, [] (auto& t) { return t.GetCurrentNativeSampleLocation (nullptr); }},
        {"GetCustomTickPosition", IID_IAAXTransportV1, "transport", 9, nullObject, [] (auto& t) { return t.GetCustomTickPosition (nullptr, 0); }},
        {"GetBarBeatPosition", IID_IAAXTransportV1, "transport", 10, nullObject, [] (auto& t) { return t.GetBarBeatPosition (nullptr, nullptr, nullptr, 0); }},
        {"GetTicksPerQuarter", IID_IAAXTransportV1, "transport", 11, nullObject, [] (auto& t) { return t.GetTicksPerQuarter (nullptr); }},
        {"GetCurrentTicksPerBeat", IID_IAAXTransportV1, "transport", 12, nullObject, [] (auto& t) { return t.GetCurrentTicksPerBeat (nullptr); }},
        {"GetTimelineSelectionStartPosition", IID_IAAXTransportV2, "transport", 13, unimplemented, [] (auto& t) { return t.GetTimelineSelectionStartPosition (nullptr); }},
        {"GetTimeCodeInfo", IID_IAAXTransportV2, "transport", 14, unimplemented, [] (auto& t) { return t.GetTimeCodeInfo (nullptr, nullptr); }},
        {"GetFeetFramesInfo", IID_IAAXTransportV2, "transport", 15, unimplemented, [] (auto& t) { return t.GetFeetFramesInfo (nullptr, nullptr); }},
        {"IsMetronomeEnabled", IID_IAAXTransportV2, "transport", 16, unimplemented, [] (auto& t) { return t.IsMetronomeEnabled (nullptr); }},
        {"GetTimeCodeInfoWithSubframes", IID_IAAXTransportV3, "transport", 17, unimplemented, [] (auto& t) { return t.GetTimeCodeInfoWithSubframes (nullptr, nullptr); }},
        {"RequestTransportStart", IID_IAAXTransportControlV1, "transport control", 3, unimplemented, [] (auto& t) { return t.RequestTransportStart(); }},
        {"RequestTransportStop", IID_IAAXTransportControlV1, "transport control", 4, unimplemented, [] (auto& t) { return t.RequestTransportStop(); }},
        {"GetTimelineSelectionEndPosition", IID_IAAXTransportV4, "transport", 18, unimplemented, [] (auto& t) { return t.GetTimelineSelectionEndPosition (nullptr); }},
        {"GetKeySignature", IID_IAAXTransportV5, "transport", 19, unimplemented, [] (auto& t) { return t.GetKeySignature (0, nullptr); }}};
    // clang-format on

    return table;
}
} // namespace

TEST_F (AAX_VTransportTest, ForwardsEachOperationToItsHostSlotOrGivesItsFixedResult)
{
    auto profiles = standardProfiles();
    // A host offering only versions 1, 3 and 5 shows that each version is looked up on its own: a
    // version-3 or version-5 operation must still reach the host even though versions 2 and 4 are
    // absent.
    profiles.push_back (HostProfile::only ({ IID_IAAXTransportV1, IID_IAAXTransportV3, IID_IAAXTransportV5 }));

    // The wrapper does its interface lookups when it is built, so a fresh one is made for each
    // profile.
    const auto makeWrapper = [this] { return std::make_unique<AAX_VTransport> (host.unknown()); };
    expectForwarding<AAX_VTransport> (host, makeWrapper, transportTable(), profiles);
}

TEST_F (AAX_VTransportTest, NullHostUnknownGivesEveryFixedResult)
{
    // With a null host unknown nothing can be queried, so every row must give its fixed result.
    AAX_VTransport transport (nullptr);
    expectAllAbsent (host, transport, transportTable());
}

TEST_F (AAX_VTransportTest, QueriesEveryVersionInOrderAndTheTransportControlLast)
{
    AAX_VTransport transport (host.unknown());

    // Versions are asked for from 1 up to 5, then the transport control last, each by a separate
    // query on the host unknown.
    EXPECT_EQ (host.queries, (std::vector<std::string> { "host unknown: transport V1", "host unknown: transport V2", "host unknown: transport V3",
                                                         "host unknown: transport V4", "host unknown: transport V5", "host unknown: transport control" }));
}

TEST_F (AAX_VTransportTest, ReadsThePositionTheHostReports)
{
    auto& state = host.transport.state;
    state.tempo = 93.5;
    state.meterNumerator = 7;
    state.meterDenominator = 8;
    state.playing = true;
    state.sampleLocation = 441000;
    state.tickPosition = 1920000;
    state.looping = true;
    state.loopStartTick = 960000;
    state.loopEndTick = 3840000;
    state.frameRate = AAX_eFrameRate_25Frame;
    state.timeCodeOffset = 90000;
    state.bars = 12;
    state.beats = 3;
    state.displayTicks = 480;

    const AAX_VTransport transport (host.unknown());

    double tempo = 0.0;
    int32_t numerator = 0;
    int32_t denominator = 0;
    bool playing = false;
    int64_t sampleLocation = 0;
    int64_t ticks = 0;
    bool looping = false;
    int64_t loopStart = 0;
    int64_t loopEnd = 0;
    AAX_EFrameRate frameRate = AAX_eFrameRate_Undeclared;
    int64_t offset = 0;
    int32_t bars = 0;
    int32_t beats = 0;
    int64_t displayTicks = 0;

    EXPECT_EQ (transport.GetCurrentTempo (&tempo), AAX_SUCCESS);
    EXPECT_EQ (transport.GetCurrentMeter (&numerator, &denominator), AAX_SUCCESS);
    EXPECT_EQ (transport.IsTransportPlaying (&playing), AAX_SUCCESS);
    // The sample location is read before GetBarBeatPosition because that call is given the
    // location just read, 441000.
    EXPECT_EQ (transport.GetCurrentNativeSampleLocation (&sampleLocation), AAX_SUCCESS);
    EXPECT_EQ (transport.GetCurrentTickPosition (&ticks), AAX_SUCCESS);
    EXPECT_EQ (transport.GetCurrentLoopPosition (&looping, &loopStart, &loopEnd), AAX_SUCCESS);
    // Frame rate and offset are read through the version-3 call; with this host it succeeds, so it
    // gives the state's 25-frame rate and 90000 offset.
    EXPECT_EQ (transport.GetTimeCodeInfoWithSubframes (&frameRate, &offset), AAX_SUCCESS);
    EXPECT_EQ (transport.GetBarBeatPosition (&bars, &beats, &displayTicks, sampleLocation), AAX_SUCCESS);

    EXPECT_EQ (tempo, 93.5);
    EXPECT_EQ (numerator, 7);
    EXPECT_EQ (denominator, 8);
    EXPECT_TRUE (playing);
    EXPECT_EQ (sampleLocation, 441000);
    EXPECT_EQ (ticks, 1920000);
    EXPECT_TRUE (looping);
    EXPECT_EQ (loopStart, 960000);
    EXPECT_EQ (loopEnd, 3840000);
    EXPECT_EQ (frameRate, AAX_eFrameRate_25Frame);
    EXPECT_EQ (offset, 90000);
    EXPECT_EQ (bars, 12);
    EXPECT_EQ (beats, 3);
    EXPECT_EQ (displayTicks, 480);
}

TEST_F (AAX_VTransportTest, PassesStartAndStopRequestsToTheTransportControl)
{
    AAX_VTransport transport (host.unknown());

    EXPECT_EQ (transport.RequestTransportStart(), AAX_SUCCESS);
    EXPECT_EQ (transport.RequestTransportStop(), AAX_SUCCESS);
    // Stop is sent twice to show that each request is passed on, not merged: the fake host counts
    // one start and two stops.
    EXPECT_EQ (transport.RequestTransportStop(), AAX_SUCCESS);

    EXPECT_EQ (host.transport.startRequests, 1);
    EXPECT_EQ (host.transport.stopRequests, 2);
}
