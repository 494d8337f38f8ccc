/*
 * Checks how an effect stores its parameters in a chunk, on top of AAX_CChunkDataParser. Saving
 * writes every parameter except the master bypass as one record, and restoring sends each recorded
 * value to the host as automation. Comparing checks a stored chunk against the live values by each
 * parameter's own type. EffectChunkTest::saved does what a host does: it asks for the size, then
 * fills a record of that size. comparesEqual calls CompareActiveChunk with a sentinel result to
 * prove that only 0 or 1 comes back. TypedParameter reads its value only as its variant's type and
 * logs each setter called on it, showing which record type a restore picks.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_Errors.h"
#include "ChunkBytes.h"
#include "ChunkRecord.h"
#include "EffectFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The parameter chunk 'elck' of the tests' effect: the master bypass and two float parameters,
// "gain" and "mix", each 0.5 at first.

namespace
{
using Event = FakeAutomationDelegate::Event;

/** A parameter whose value has another type than float, as a derived library class could make
    one: it reads its value as that type only and records what the chunk sets. */
class TypedParameter : public AAX_CParameter<float>
{
public:
    using Value = std::variant<int32_t, bool, double, std::string>;

    // The float base takes 0 as its own value, which is never read back: every getter answers from
    // `value` instead.
    TypedParameter (AAX_CParamID identifier, Value initialValue, std::shared_ptr<std::vector<std::string>> setLog)
        : AAX_CParameter (identifier, AAX_CString (identifier), 0.0f, AAX_CLinearTaperDelegate<float, 0>(), AAX_CNumberDisplayDelegate<float, 3>(), true),
          value (std::move (initialValue)),
          log (std::move (setLog))
    {
    }

    // Always refuses, so the chunk code has to use one of the other getters.
    bool GetValueAsFloat (float*) const override { return false; }
    bool GetValueAsInt32 (int32_t* v) const override { return read (v); }
    bool GetValueAsBool (bool* v) const override { return read (v); }
    bool GetValueAsDouble (double* v) const override { return read (v); }

    bool GetValueAsString (AAX_IString* v) const override
    {
        const auto* const text = std::get_if<std::string> (&value);

        if (text != nullptr)
            v->Set (text->c_str());

        return text != nullptr;
    }

    // Setters only log and report success. `value` keeps its original content, so later
    // comparisons still see it.
    bool SetValueWithInt32 (int32_t v) override { return set ("int32 " + std::to_string (v)); }
    bool SetValueWithBool (bool v) override { return set (v ? "bool true" : "bool false"); }
    bool SetValueWithDouble (double v) override { return set ("double " + std::to_string (v)); }
    bool SetValueWithString (const AAX_IString& v) override { return set (std::string ("text ") + v.Get()); }

    // Public so tests can change what CompareActiveChunk reads, and then put it back.
    Value value;

private:
    // Succeeds only when the variant holds exactly T. For example, the bool parameter's
    // GetValueAsInt32 fails and leaves the target unwritten.
    template<typename T>
    bool read (T* target) const
    {
        const auto* const held = std::get_if<T> (&value);

        if (held != nullptr)
            *target = *held;

        return held != nullptr;
    }

    bool set (const std::string& what)
    {
        log->push_back (std::string (Identifier()) + ": " + what);
        return true;
    }

    // Shared with the test, which keeps reading it after the effect has taken ownership of the
    // parameter.
    std::shared_ptr<std::vector<std::string>> log;
};

class EffectChunkTest : public EffectFixture
{
protected:
    /** The chunk as a host saves it: the size first, then the chunk in a record of that size. */
    ChunkRecord saved() const
    {
        uint32_t size = 0;
        // The size must be asked for first: GetChunk refuses a record unless a size request
        // matching it came before.
        EXPECT_EQ (effect->GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
        ChunkRecord record (cParameterChunkID, size);
        EXPECT_EQ (effect->GetChunk (cParameterChunkID, record.get()), AAX_SUCCESS);
        return record;
    }

    bool comparesEqual (const ChunkRecord& record) const
    {
        // 7 is neither 0 nor 1, so the next check fails unless CompareActiveChunk actually writes
        // a boolean.
        AAX_CBoolean equal = 7;
        EXPECT_EQ (effect->CompareActiveChunk (record.get(), &equal), AAX_SUCCESS);
        EXPECT_TRUE (equal == 0 || equal == 1);
        return equal != 0;
    }
};
} // namespace

TEST_F (EffectChunkTest, TheEffectOffersOneChunk)
{
    initialize();
    int32_t numChunks = 0;
    AAX_CTypeID identifier = 1;

    EXPECT_EQ (effect->GetNumberOfChunks (&numChunks), AAX_SUCCESS);
    EXPECT_EQ (numChunks, 1);
    EXPECT_EQ (effect->GetChunkIDFromIndex (0, &identifier), AAX_SUCCESS);
    EXPECT_EQ (identifier, 0x656C636Bu);

    // Indices on either side of the single chunk are refused, and the identifier is zeroed.
    for (const auto index : { 1, -1 })
    {
        identifier = 1;
        EXPECT_EQ (effect->GetChunkIDFromIndex (index, &identifier), AAX_ERROR_INVALID_CHUNK_INDEX);
        EXPECT_EQ (identifier, 0u);
    }

    EXPECT_EQ (effect->GetNumberOfChunks (nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetChunkIDFromIndex (0, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ (effect->GetChunkSize (cParameterChunkID, nullptr), AAX_ERROR_NULL_ARGUMENT);
}

TEST_F (EffectChunkTest, TheChunkHoldsEveryParameterButTheMasterBypassAsADouble)
{
    initialize();
    effect->SetParameterNormalizedValue ("gain", 0.25);
    effect->SetParameterNormalizedValue (cDefaultMasterBypassID, 1.0);

    uint32_t size = 0;
    ASSERT_EQ (effect->GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
    // 4 bytes of header plus two records of 16. For gain, "d_gain" and two pad bytes make 8, plus
    // an 8-byte double. For mix, "d_mix" and three pad bytes make 8, plus 8.
    ASSERT_EQ (size, 36u);

    ChunkRecord record (cParameterChunkID, size);
    // A host word and the name are filled in beforehand. GetChunk keeps the host word and
    // zero-fills every name byte after the 23-character name.
    record.get()->fHostWords[1] = 77;
    std::fill (std::begin (record.get()->fName), std::end (record.get()->fName), 'x');
    ASSERT_EQ (effect->GetChunk (cParameterChunkID, record.get()), AAX_SUCCESS);

    EXPECT_EQ (record.get()->fSize, 36);
    EXPECT_EQ (record.get()->fVersion, -1);
    EXPECT_EQ (record.get()->fHostWords[1], 77);
    EXPECT_EQ (record.get()->fChunkID, cParameterChunkID);
    EXPECT_EQ (record.name(), "Complete Controls State");
    EXPECT_TRUE (std::all_of (record.get()->fName + 23, std::end (record.get()->fName), [] (char c) { return c == 0; }));
    const auto expected = Bytes { 1, 1, 1, 1 } + textBytes ("d_gain") + Bytes { 0, 0, 0x3F, 0xD0, 0, 0, 0, 0, 0, 0 } //
                          + textBytes ("d_mix") + Bytes { 0, 0, 0, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0 };
    // Gain holds the 0.25 just set and mix its first 0.5; the bypass, set to 1, has no record.
    EXPECT_EQ (record.data(), expected);
    EXPECT_TRUE (comparesEqual (record));
}

TEST_F (EffectChunkTest, AChunkAskedForWithoutItsCurrentSizeIsRefused)
{
    initialize();
    ChunkRecord record (cParameterChunkID, 36);

    // Before any size request.
    EXPECT_EQ (effect->GetChunk (cParameterChunkID, record.get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    // A refused request leaves fSize at 0.
    EXPECT_EQ (record.get()->fSize, 0);

    // After the size changed, here by a parameter added since.
    uint32_t size = 0;
    ASSERT_EQ (effect->GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
    // The new parameter changes the chunk's size, so the earlier size request no longer matches.
    effect->mParameterManager.AddParameter (makeFloatParameter ("late").release());
    EXPECT_EQ (effect->GetChunk (cParameterChunkID, record.get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (record.get()->fSize, 0);

    // Other chunks are not the effect's.
    constexpr AAX_CTypeID juceChunk = 0x6A756365;
    // 9 is overwritten with 0 when the identifier is refused.
    size = 9;
    EXPECT_EQ (effect->GetChunkSize (juceChunk, &size), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (size, 0u);
    EXPECT_EQ (effect->GetChunk (juceChunk, record.get()), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ (effect->SetChunk (juceChunk, record.get()), AAX_ERROR_INVALID_CHUNK_ID);

    // Nowhere to write the chunk, or nothing to read it from.
    EXPECT_EQ (effect->GetChunk (cParameterChunkID, nullptr), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (effect->SetChunk (cParameterChunkID, nullptr), AAX_ERROR_NULL_OBJECT);
    AAX_CBoolean equal = 7;
    EXPECT_EQ (effect->CompareActiveChunk (nullptr, &equal), AAX_ERROR_NULL_OBJECT);
    // With no record, the result is left untouched.
    EXPECT_EQ (equal, 7);
    EXPECT_EQ (effect->CompareActiveChunk (record.get(), nullptr), AAX_ERROR_NULL_ARGUMENT);
}

TEST_F (EffectChunkTest, RestoringSendsEachValueToTheHostAndLeavesParametersWithoutARecord)
{
    initialize();
    effect->SetParameterNormalizedValue ("gain", 0.25);
    effect->SetParameterNormalizedValue ("mix", 0.75);
    const auto chunk = saved();

    // Another instance: every value arrives as a request that the host confirms.
    effect = std::make_unique<TestEffect>();
    initialize();
    ASSERT_EQ (effect->SetChunk (cParameterChunkID, chunk.get()), AAX_SUCCESS);
    // Per parameter, in chunk order: touch, set, current (the host's confirmation) and release.
    EXPECT_EQ (host.automation.events, (std::vector<Event> { { "touch", "gain", 0.0 }, { "set", "gain", 0.25 }, { "current", "gain", 0.25 }, { "release", "gain", 0.0 }, //
                                                             { "touch", "mix", 0.0 },
                                                             { "set", "mix", 0.75 },
                                                             { "current", "mix", 0.75 },
                                                             { "release", "mix", 0.0 } }));
    EXPECT_TRUE (comparesEqual (chunk));

    // Records in another order, one missing, one of a float and one unknown: only the double
    // record of a parameter sets it.
    AAX_CChunkDataParser other;
    // "unknown" matches no parameter, and the int32 bypass record is not a double, so only mix is
    // restored; gain is absent and keeps 0.25.
    other.AddDouble ("unknown", 0.5);
    other.AddDouble ("mix", 0.125);
    other.AddInt32 (cDefaultMasterBypassID, 0);
    host.automation.events.clear();
    ASSERT_EQ (effect->SetChunk (cParameterChunkID, chunkOf (other).get()), AAX_SUCCESS);
    EXPECT_EQ (normalizedValue ("mix"), 0.125);
    EXPECT_EQ (normalizedValue ("gain"), 0.25);
    // Four events: only mix's.
    EXPECT_EQ (host.automation.events.size(), 4u);

    const auto floatRecord = Bytes { 1, 1, 1, 1 } + textBytes ("f_gain") + Bytes { 0, 0, 0x3F, 0x80, 0, 0 };
    ASSERT_EQ (effect->SetChunk (cParameterChunkID, ChunkRecord (cParameterChunkID, floatRecord).get()), AAX_SUCCESS);
    EXPECT_EQ (normalizedValue ("gain"), 0.25);

    // A chunk without the header, or too short, sets nothing.
    host.automation.events.clear();

    // Empty, header-only, and a chunk with another header. Each still reports success, but no
    // value is set.
    for (const auto& data : { Bytes {}, Bytes { 1, 1, 1, 1 }, Bytes { 2, 1, 1, 1 } + textBytes ("d_mix") + Bytes (11, 0) })
        EXPECT_EQ (effect->SetChunk (cParameterChunkID, ChunkRecord (cParameterChunkID, data).get()), AAX_SUCCESS);

    EXPECT_TRUE (host.automation.events.empty());
}

TEST_F (EffectChunkTest, ComparingFindsTheChunkEqualUntilAValueMoves)
{
    initialize();
    const auto chunk = saved();
    EXPECT_TRUE (comparesEqual (chunk));

    // 1e-6 is far above float resolution near 0.5 (about 6e-8), so it survives the float
    // comparison.
    effect->SetParameterNormalizedValue ("mix", 0.5 + 1.0e-6);
    EXPECT_FALSE (comparesEqual (chunk));
    effect->SetParameterNormalizedValue ("mix", 0.5);
    EXPECT_TRUE (comparesEqual (chunk));

    // The master bypass is not part of it.
    effect->SetParameterNormalizedValue (cDefaultMasterBypassID, 1.0);
    EXPECT_TRUE (comparesEqual (chunk));

    // Stored doubles are compared as floats: a difference below float precision is none; a NaN
    // is never equal.
    for (const auto& [stored, equal] : { std::pair { 0.5 + 1.0e-12, true }, { std::nan (""), false }, { 1.0e300, false } })
    {
        AAX_CChunkDataParser parser;
        parser.AddDouble ("gain", 0.5);
        parser.AddDouble ("mix", stored);
        EXPECT_EQ (comparesEqual (chunkOf (parser)), equal) << stored;
    }

    // A chunk lacking a record, or of no use at all, is unequal; one of another identifier is
    // always equal.
    AAX_CChunkDataParser gainOnly;
    gainOnly.AddDouble ("gain", 0.5);
    EXPECT_FALSE (comparesEqual (chunkOf (gainOnly)));
    // Three bytes cannot hold the header, so this chunk is unequal.
    EXPECT_FALSE (comparesEqual (ChunkRecord (cParameterChunkID, Bytes { 1, 1, 1 })));

    ChunkRecord juceChunk (0x6A756365, Bytes { 1, 2, 3 });
    // A chunk of another identifier is reported equal without being read.
    EXPECT_TRUE (comparesEqual (juceChunk));
}

TEST_F (EffectChunkTest, ParametersOfOtherTypesTravelAsTheirOwnRecords)
{
    const auto setLog = std::make_shared<std::vector<std::string>>();
    effect->parameterIDs = { "float" };
    // Runs during effect initialisation, adding four typed parameters after the float one; each is
    // saved by the type its getter accepts.
    effect->onEffectInit = [setLog] (TestEffect& e) {
        e.mParameterManager.AddParameter (new TypedParameter ("int", int32_t { -3 }, setLog));
        e.mParameterManager.AddParameter (new TypedParameter ("bool", true, setLog));
        e.mParameterManager.AddParameter (new TypedParameter ("double", 0.1, setLog));
        e.mParameterManager.AddParameter (new TypedParameter ("text", std::string ("warm"), setLog));
        return AAX_SUCCESS;
    };
    initialize();

    const auto chunk = saved();
    AAX_CChunkDataParser parser;
    parser.LoadChunk (chunk.get());
    int32_t int32Value = 0;
    double doubleValue = 0.0;
    AAX_CString text;
    EXPECT_TRUE (parser.FindDouble ("float", &doubleValue));
    EXPECT_TRUE (parser.FindInt32 ("int", &int32Value));
    EXPECT_EQ (int32Value, -3);
    EXPECT_TRUE (parser.FindInt32 ("bool", &int32Value));
    // The bool parameter is saved as an int32 record holding 1.
    EXPECT_EQ (int32Value, 1);
    EXPECT_TRUE (parser.FindDouble ("double", &doubleValue));
    EXPECT_EQ (doubleValue, 0.1);
    EXPECT_TRUE (parser.FindString ("text", &text));
    EXPECT_STREQ (text.Get(), "warm");
    EXPECT_TRUE (comparesEqual (chunk));

    ASSERT_EQ (effect->SetChunk (cParameterChunkID, chunk.get()), AAX_SUCCESS);
    // Restore picks the setter from the parameter: the bool's int32 record arrives through
    // SetValueWithBool. std::to_string prints the double with six decimals.
    EXPECT_EQ (*setLog, (std::vector<std::string> { "int: int32 -3", "bool: bool true", "double: double 0.100000", "text: text warm" }));

    // Each compared by its own type: a double as a float, a boolean as any non-zero number.
    auto* const boolean = static_cast<TypedParameter*> (effect->GetParameterByID ("bool"));
    auto* const number = static_cast<TypedParameter*> (effect->GetParameterByID ("double"));
    // 1e-12 disappears when the double is compared as a float, so the chunk stays equal.
    number->value = 0.1 + 1.0e-12;
    EXPECT_TRUE (comparesEqual (chunk));

    for (auto* const parameter : { boolean, number, static_cast<TypedParameter*> (effect->GetParameterByID ("text")), static_cast<TypedParameter*> (effect->GetParameterByID ("int")) })
    {
        const auto kept = parameter->value;
        // Each pass changes one value (the string gains "!", the bool is negated, the numbers go
        // up by 1), then restores it, so only one parameter differs at a time.
        parameter->value = std::visit ([] (const auto& v) -> TypedParameter::Value {
            using V = std::decay_t<decltype (v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return v + "!";
            else if constexpr (std::is_same_v<V, bool>)
                return ! v;
            else
                return static_cast<V> (v + 1);
        },
                                       kept);
        EXPECT_FALSE (comparesEqual (chunk)) << parameter->Identifier();
        parameter->value = kept;
    }
}

TEST_F (EffectChunkTest, AParameterMissingFromTheManagerIsReportedAtItsLine)
{
    // An effect that counts one parameter more than it holds.
    struct Overcounting : TestEffect
    {
        // Counts one more parameter than the manager holds, so the last index finds no parameter.
        AAX_Result GetNumberOfParameters (int32_t* numParameters) const override
        {
            const auto result = TestEffect::GetNumberOfParameters (numParameters);
            ++*numParameters;
            return result;
        }
    };

    effect = std::make_unique<Overcounting>();
    initialize();
    const auto chunk = saved();
    // The missing parameter is reported and skipped; saving, comparing and restoring still
    // succeed.
    EXPECT_TRUE (comparesEqual (chunk));
    EXPECT_EQ (effect->SetChunk (cParameterChunkID, chunk.get()), AAX_SUCCESS);

    // Saving asks for the records twice (size, then chunk), comparing once, restoring never.
    ASSERT_EQ (hostServices.assertReports.size(), 3u);

    for (const auto& [report, line] : { std::pair { hostServices.assertReports[0], 844 }, { hostServices.assertReports[1], 844 }, { hostServices.assertReports[2], 692 } })
    {
        EXPECT_NE (report.file.find ("aax/Libs/AAXLibrary/source/AAX_CEffectParameters.cpp"), std::string::npos);
        EXPECT_EQ (report.line, line);
        EXPECT_EQ (report.expression, "NULL != parameter");
    }
}

TEST_F (EffectChunkTest, ACountThatCannotBeReadIsTracedByEachChunkSlot)
{
    struct Uncountable : TestEffect
    {
        // Every count request fails, so no parameter index is ever visited.
        AAX_Result GetNumberOfParameters (int32_t*) const override { return AAX_ERROR_NOT_INITIALIZED; }
    };

    effect = std::make_unique<Uncountable>();
    initialize();
    hostServices.traceLines.clear();

    // The chunk then holds no record; restoring and comparing give the error back.
    uint32_t size = 0;
    EXPECT_EQ (effect->GetChunkSize (cParameterChunkID, &size), AAX_SUCCESS);
    // 4 is the header alone: no record was written.
    EXPECT_EQ (size, 4u);

    ChunkRecord chunk (cParameterChunkID, Bytes { 1, 1, 1, 1 });
    EXPECT_EQ (effect->SetChunk (cParameterChunkID, chunk.get()), AAX_ERROR_NOT_INITIALIZED);
    AAX_CBoolean equal = 7;
    EXPECT_EQ (effect->CompareActiveChunk (chunk.get(), &equal), AAX_ERROR_NOT_INITIALIZED);
    // Despite the error, CompareActiveChunk writes 0 into `equal`.
    EXPECT_EQ (equal, 0);

    std::vector<std::string> messages;

    for (const auto& line : hostServices.traceLines)
    {
        EXPECT_EQ (line.priority, 0x10000000);
        messages.push_back (line.message);
    }

    // One trace per chunk operation that needs the count: the chunk build, SetChunk and
    // CompareActiveChunk, in the order called.
    EXPECT_EQ (messages, (std::vector<std::string> { "AAX_CEffectParameters::BuildChunkData - error getting the number of parameters",
                                                     "AAX_CEffectParameters::SetChunk - error getting the number of parameters",
                                                     "AAX_CEffectParameters::CompareActiveChunk - error getting the number of parameters" }));
}
