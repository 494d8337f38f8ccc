/*
 * Checks the packet dispatcher. It registers a packet per parameter identifier and port, marks
 * packets dirty when values are confirmed, fills them through a handler and posts them to the
 * host's controller when coefficients are generated. The fixture initialises a test effect with
 * "gain" and "mix" on a fake host and confirms both values. takePackets drains what the controller
 * received, so each check sees a single pass. Helper classes stand in for parameters of other
 * value types and for handlers that count calls and report a chosen result.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"
#include "FakeHostFixture.h"
#include "TestEffect.h"

#include <cstring>

namespace
{
using Packet = FakeController::Packet;

// The raw bytes of a value, so that expected payloads are compared bit for bit with what the
// controller recorded.
template<typename Value>
std::vector<uint8_t> bytesOf (Value value)
{
    std::vector<uint8_t> bytes (sizeof (value));
    std::memcpy (bytes.data(), &value, sizeof (value));
    return bytes;
}

/** A float parameter that answers its typed reads as a parameter of another value type would. */
class TypedParameter : public AAX_CParameter<float>
{
public:
    // Chooses which single typed read succeeds; with none, all four reads fail, so no payload can
    // be built.
    enum class Kind
    {
        boolean,
        float32,
        int32,
        float64,
        none
    };

    TypedParameter (AAX_CParamID identifier, Kind valueKind)
        : AAX_CParameter (identifier, AAX_CString ("Typed"), 0.75f, AAX_CLinearTaperDelegate<float, 0>(), AAX_CNumberDisplayDelegate<float, 3>(), true),
          kind (valueKind)
    {
    }

    bool GetValueAsBool (bool* value) const override { return answer (Kind::boolean, value, GetValue() != 0.0f); }
    bool GetValueAsFloat (float* value) const override { return answer (Kind::float32, value, GetValue()); }
    // The value is scaled by 100, so the default 0.75 reads as 75, unlike the float reads.
    bool GetValueAsInt32 (int32_t* value) const override { return answer (Kind::int32, value, static_cast<int32_t> (GetValue() * 100.0f)); }
    bool GetValueAsDouble (double* value) const override { return answer (Kind::float64, value, static_cast<double> (GetValue())); }

private:
    template<typename Value>
    bool answer (Kind asked, Value* target, Value value) const
    {
        // Every other typed read answers false and leaves the target untouched.
        if (asked != kind)
            return false;

        *target = value;
        return true;
    }

    Kind kind;
};

/** A handler of the tests' own: counts its calls, runs `during` inside them and answers `result`. */
class CountingHandler : public AAX_IPacketHandler
{
public:
    // The copy shares the calls vector through the shared_ptr, so calls made on the dispatcher's
    // copy show up in the test's own handler.
    AAX_IPacketHandler* Clone() const override { return new CountingHandler (*this); }

    AAX_Result Call (AAX_CParamID identifier, AAX_CPacket& packet) const override
    {
        calls->push_back (identifier);

        if (during)
            during();

        // The handler fills four recognisable bytes whatever result it returns; a failing result
        // keeps them from being posted.
        std::memset (packet.ResizePayload (4), 0x5A, 4);
        return result;
    }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::function<void()> during;
    AAX_Result result = AAX_SUCCESS;
};

/** An initialised effect on a fake host whose controller receives the posted packets. */
class AAX_CPacketDispatcherTest : public FakeHostFixture
{
protected:
    void SetUp() override
    {
        effect.parameterIDs = { "gain", "mix" };
        ASSERT_EQ (effect.Initialize (host.unknown()), AAX_SUCCESS);
        confirm ("gain", 0.25);
        confirm ("mix", 0.75);
    }

    void TearDown() override
    {
        effect.Uninitialize();
        FakeHostFixture::TearDown();
    }

    void confirm (AAX_CParamID identifier, double value)
    {
        ASSERT_EQ (effect.UpdateParameterNormalizedValue (identifier, value, AAX_eUpdateSource_Unspecified), AAX_SUCCESS);
    }

    std::vector<Packet> takePackets()
    {
        // Leaves the controller's list empty, ready for the next pass.
        return std::exchange (host.controller.packets, {});
    }

    TestEffect effect;
    // A reference into the effect, so it stays valid only as long as the effect; effect is
    // declared first, so it is built before this member.
    AAX_CPacketDispatcher& dispatcher = effect.mPacketDispatcher;
};
} // namespace

TEST_F (AAX_CPacketDispatcherTest, ANewPacketIsPostedOnceBeforeAnyChange)
{
    ASSERT_EQ (dispatcher.RegisterPacket ("gain", 5), AAX_SUCCESS);

    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    // A newly registered packet starts dirty, so the first pass posts gain's confirmed 0.25.
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 5, bytesOf (0.25f) } }));

    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    // Posting cleared the dirty flag, so a pass with no change posts nothing.
    EXPECT_TRUE (takePackets().empty());

    // A confirmed value marks it again, whether or not the value moved.
    confirm ("gain", 0.25);
    // Confirming mix does not touch gain's packet, so only one packet goes out.
    confirm ("mix", 0.5);
    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 5, bytesOf (0.25f) } }));
}

// "gain" comes before "mix" byte by byte, so gain fills port 7 even though mix was registered
// first.
TEST_F (AAX_CPacketDispatcherTest, IdentifiersSharingAPortShareOnePacketFilledByTheFirstInByteOrder)
{
    dispatcher.RegisterPacket ("mix", 7);
    dispatcher.RegisterPacket ("gain", 7);
    effect.GenerateCoefficients();
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 7, bytesOf (0.25f) } }));

    // Marking either identifier re-posts the shared packet, still filled from gain. Unknown
    // identifiers and null are accepted without effect.
    EXPECT_EQ (dispatcher.SetDirty ("mix"), AAX_SUCCESS);
    EXPECT_EQ (dispatcher.SetDirty ("nothing registered"), AAX_SUCCESS);
    EXPECT_EQ (dispatcher.SetDirty (nullptr), AAX_SUCCESS);
    effect.GenerateCoefficients();
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 7, bytesOf (0.25f) } }));
}

TEST_F (AAX_CPacketDispatcherTest, EachValueTypeFillsItsOwnPayload)
{
    struct Case
    {
        const char* identifier;
        TypedParameter::Kind kind;
        std::vector<uint8_t> payload;
    };

    // A true bool goes out as four bytes with only the first one set. 0.75 read as int32 is 75,
    // and a double fills eight bytes.
    const std::vector<Case> cases {
        { "b", TypedParameter::Kind::boolean, { 1, 0, 0, 0 } },
        { "f", TypedParameter::Kind::float32, bytesOf (0.75f) },
        { "i", TypedParameter::Kind::int32, bytesOf (int32_t { 75 }) },
        { "d", TypedParameter::Kind::float64, bytesOf (0.75) },
    };

    // Each case gets its own port, 10 to 13, advanced inside the expectation, so every packet is
    // told apart.
    AAX_CFieldIndex port = 10;

    for (const auto& c : cases)
    {
        effect.mParameterManager.AddParameter (new TypedParameter (c.identifier, c.kind));
        dispatcher.RegisterPacket (c.identifier, port);
        EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
        EXPECT_EQ (takePackets(), (std::vector<Packet> { { port++, c.payload } })) << c.identifier;
    }
}

TEST_F (AAX_CPacketDispatcherTest, APacketThatCannotBeFilledIsDroppedWithoutAnError)
{
    // No such parameter, and one with no typed value at all.
    effect.mParameterManager.AddParameter (new TypedParameter ("untyped", TypedParameter::Kind::none));
    dispatcher.RegisterPacket ("missing", 3);
    dispatcher.RegisterPacket ("untyped", 4);

    // A scratch packet; both direct calls fail because no typed value can be produced.
    AAX_CPacket packet (1);
    EXPECT_EQ (dispatcher.GenerateSingleValuePacket ("missing", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (dispatcher.GenerateSingleValuePacket ("untyped", packet), AAX_ERROR_NULL_OBJECT);

    CountingHandler failing;
    failing.result = AAX_ERROR_NULL_OBJECT;
    dispatcher.RegisterPacket ("failing", 6, failing);

    // The pass still succeeds although three packets could not be filled.
    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_TRUE (takePackets().empty());

    // Clean afterwards: the handler is not asked again.
    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    // A failed fill still cleared the flag, so across both passes the handler ran once.
    EXPECT_EQ (*failing.calls, std::vector<std::string> { "failing" });
}

TEST_F (AAX_CPacketDispatcherTest, APacketTheHostRefusesStaysDirtyForTheNextPass)
{
    dispatcher.RegisterPacket ("gain", 3);
    // The fake controller returns this result for every post to port 3.
    host.controller.postPacketResults[3] = AAX_ERROR_POST_PACKET_FAILED;

    // The pass answers the controller's error and nothing is recorded; the packet stays dirty and
    // goes out unchanged on the next pass.
    EXPECT_EQ (effect.GenerateCoefficients(), AAX_ERROR_POST_PACKET_FAILED);
    EXPECT_TRUE (takePackets().empty());

    host.controller.postPacketResults.clear();
    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 3, bytesOf (0.25f) } }));
}

TEST_F (AAX_CPacketDispatcherTest, APassReportsItsFirstFailureNotItsLastResult)
{
    dispatcher.RegisterPacket ("a", 1, CountingHandler());
    dispatcher.RegisterPacket ("b", 2, CountingHandler());
    dispatcher.RegisterPacket ("c", 3, CountingHandler());
    // Port 1 answers FIFO_FULL and port 2 POST_PACKET_FAILED. The pass keeps going, so c on port 3
    // is still posted.
    host.controller.postPacketResults = { { 1, AAX_ERROR_FIFO_FULL }, { 2, AAX_ERROR_POST_PACKET_FAILED } };

    EXPECT_EQ (effect.GenerateCoefficients(), AAX_ERROR_FIFO_FULL);
    EXPECT_EQ (takePackets(), (std::vector<Packet> { { 3, { 0x5A, 0x5A, 0x5A, 0x5A } } }));
}

TEST_F (AAX_CPacketDispatcherTest, AHandlerMayMarkPacketsDirtyOnTheDispatchingThread)
{
    CountingHandler handler;
    // SetDirty is called from inside the handler's call on the same thread; the pass still
    // completes and posts the packet once.
    handler.during = [this] { dispatcher.SetDirty ("gain"); };
    dispatcher.RegisterPacket ("gain", 3, handler);

    EXPECT_EQ (effect.GenerateCoefficients(), AAX_SUCCESS);
    EXPECT_EQ (takePackets().size(), 1u);
}

TEST_F (AAX_CPacketDispatcherTest, NothingIsPostedBeforeTheDispatcherKnowsAController)
{
    // A default-constructed dispatcher has no controller, so Dispatch answers NOT_INITIALIZED and
    // the fixture's controller receives nothing.
    AAX_CPacketDispatcher unready;
    unready.RegisterPacket ("gain", 3, CountingHandler());

    EXPECT_EQ (unready.Dispatch(), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_TRUE (takePackets().empty());
}

TEST (AAX_CPacketHandler, CallsTheWorkersCallbackOrAnswersThatThereIsNone)
{
    AAX_CPacketDispatcher dispatcher;
    AAX_CPacket packet (3);

    // The dispatcher's own generator: it finds no effect to ask.
    const AAX_CPacketHandler<AAX_CPacketDispatcher> generator (&dispatcher, &AAX_CPacketDispatcher::GenerateSingleValuePacket);
    // The generator is bound to a dispatcher that has no effect, so there is no value to read.
    EXPECT_EQ (generator.Call ("gain", packet), AAX_ERROR_NULL_OBJECT);

    using OneArgument = AAX_CPacketHandler<AAX_CPacketDispatcher>::PacketCallback;
    using TwoArguments = AAX_CPacketHandler<AAX_CPacketDispatcher>::IdentifiedPacketCallback;

    // A null callback of either form, or a null object, each answer NULL_OBJECT, and so do their
    // clones.
    for (const auto& handler : { AAX_CPacketHandler<AAX_CPacketDispatcher> (&dispatcher, OneArgument { nullptr }),
                                 AAX_CPacketHandler<AAX_CPacketDispatcher> (&dispatcher, TwoArguments { nullptr }),
                                 AAX_CPacketHandler<AAX_CPacketDispatcher> (nullptr, &AAX_CPacketDispatcher::GenerateSingleValuePacket) })
    {
        EXPECT_EQ (handler.Call ("gain", packet), AAX_ERROR_NULL_OBJECT);
        EXPECT_EQ (std::unique_ptr<AAX_IPacketHandler> (handler.Clone())->Call ("gain", packet), AAX_ERROR_NULL_OBJECT);
    }
}

TEST (AAX_CPacket, StartsDirtyAndEmptyAndHoldsUpToEightBytes)
{
    AAX_CPacket packet (9);

    EXPECT_EQ (packet.GetID(), 9u);
    EXPECT_TRUE (packet.IsDirty());
    // A new packet is dirty with an empty payload, so it goes out on the first pass once filled.
    EXPECT_EQ (packet.GetPayloadSize(), 0);

    const auto* const storage = packet.GetPayload();
    std::memcpy (packet.ResizePayload (8), "abcdefgh", 8);
    EXPECT_EQ (packet.GetPayloadSize(), 8);
    EXPECT_EQ (std::memcmp (packet.GetPayload(), "abcdefgh", 8), 0);

    // Filling it never moves the payload.
    packet.ResizePayload (4);
    // The storage pointer was taken before any fill; shrinking to 4 bytes keeps the same storage.
    EXPECT_EQ (packet.GetPayload(), storage);
    EXPECT_EQ (packet.GetPayloadSize(), 4);
}
