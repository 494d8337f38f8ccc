#include "AAX_CChunkDataParser.h"
#include "AAX_CEffectParameters.h"
#include "AaxModuleFixture.h"
#include "AlgorithmRunner.h"

#include <algorithm>
#include <cstring>

// The plug-in's state through the built module, saved and restored as a host does: the
// parameter chunk 'elck' of the AAX library beside JUCE's own chunk 'juce', which carries the
// plug-in's state chunk.

namespace
{
constexpr AAX_CTypeID juceChunkID = 0x6A756365;

// JUCE's answer to a request for its chunk without a size request before it on that thread.
constexpr AAX_Result juceChunkWithoutSize = 20700;

/** Every parameter of the plug-in away from its default (bypassOn on, so that the audio still
    shows the others only through the chunk that restores it). */
const std::pair<const char*, const char*> settings[] = {
    { "inputGain", "-3.5" }, { "outputGain", "2" }, { "ts9DriveKnob", "7.5" }, { "ts9ToneKnob", "3" }, { "ts9BiteKnob", "6" }, { "ts9LevelKnob", "-4" }, { "limiterButton", "1" }, { "channelMode", "1" }, { "hpfHz", "150" }, { "lpfHz", "9000" }, { "filterButton", "1" }, { "wetPolarity", "1" }, { "msDelayForPhase", "1.5" }, { "globalMix", "80" }
};

class AaxModuleStateTest : public AaxModuleEffectFixture
{
protected:
    /** A new instance, set as the settings say and confirmed by the host. */
    std::unique_ptr<EffectInstance> makeSetInstance()
    {
        auto instance = makeInstance();

        for (const auto& [identifier, value] : settings)
            EXPECT_TRUE (instance->setParameter (identifier, value)) << identifier;

        instance->confirmValueRequests();
        return instance;
    }

    /** The instance's output for the test signal, rendered as the host's real-time side does. */
    std::vector<std::vector<float>> render (EffectInstance& instance)
    {
        const auto* component = effect().componentFor (AAX_eStemFormat_Stereo);
        EXPECT_NE (component, nullptr);
        AlgorithmRunner runner (instance, *component, 2);
        auto audio = makeStereoSignal (4096);
        runner.process (audio, 256);
        return audio;
    }

    static const ChunkRecord& chunkOf (const std::vector<EffectInstance::SavedChunk>& chunks, AAX_CTypeID identifier)
    {
        const auto found = std::find_if (chunks.begin(), chunks.end(), [identifier] (const auto& chunk) { return chunk.identifier == identifier; });
        EXPECT_NE (found, chunks.end());
        EXPECT_EQ (found->result, AAX_SUCCESS);
        return found->record;
    }

    static bool comparesEqual (EffectInstance& instance, const ChunkRecord& record)
    {
        AAX_CBoolean equal = 7;
        EXPECT_EQ (instance.effect().CompareActiveChunk (record.get(), &equal), AAX_SUCCESS);
        return equal != 0;
    }

    static double normalizedValue (EffectInstance& instance, const char* identifier)
    {
        double value = -1.0;
        EXPECT_EQ (instance.effect().GetParameterNormalizedValue (identifier, &value), AAX_SUCCESS);
        return value;
    }
};
} // namespace

TEST_F (AaxModuleStateTest, OffersTheParameterChunkFirstAndJucesChunkAfterIt)
{
    const auto instance = makeInstance();
    auto& effectParameters = instance->effect();
    int32_t numChunks = 0;
    AAX_CTypeID identifiers[2] = {};

    EXPECT_EQ (effectParameters.GetNumberOfChunks (&numChunks), AAX_SUCCESS);
    EXPECT_EQ (numChunks, 2);
    EXPECT_EQ (effectParameters.GetChunkIDFromIndex (0, &identifiers[0]), AAX_SUCCESS);
    EXPECT_EQ (effectParameters.GetChunkIDFromIndex (1, &identifiers[1]), AAX_SUCCESS);
    EXPECT_EQ (identifiers[0], cParameterChunkID);
    EXPECT_EQ (identifiers[1], juceChunkID);
    EXPECT_EQ (effectParameters.GetChunkIDFromIndex (2, &identifiers[0]), AAX_ERROR_INVALID_CHUNK_INDEX);

    // Each chunk is asked for after its size; before it each answers its own way.
    ChunkRecord record (cParameterChunkID, 4096);
    EXPECT_EQ (effectParameters.GetChunk (cParameterChunkID, record.get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (effectParameters.GetChunk (juceChunkID, record.get()), juceChunkWithoutSize);
    EXPECT_EQ (record.get()->fSize, 0);
}

TEST_F (AaxModuleStateTest, TheParameterChunkHoldsEveryParameterOfThePlugInButNotJucesMasterBypass)
{
    const auto instance = makeSetInstance();
    const auto chunks = instance->saveChunks();
    ASSERT_EQ (chunks.size(), 2u);

    const auto& parameterChunk = chunkOf (chunks, cParameterChunkID);
    EXPECT_EQ (parameterChunk.name(), "Complete Controls State");
    EXPECT_EQ (parameterChunk.get()->fVersion, -1);

    // Fifteen double records and the header: 4 + 15 * 8 + the names, each with its tag and NUL
    // rounded up to a multiple of 4.
    AAX_CChunkDataParser parser;
    ASSERT_TRUE (parser.LoadChunk (parameterChunk.get(), parameterChunk.size()));
    int32_t expectedSize = 4;

    for (const auto& parameter : instance->describeParameters())
    {
        double stored = -1.0;
        const auto found = parser.FindDouble (parameter.identifier.c_str(), &stored);

        if (parameter.identifier == cDefaultMasterBypassID)
        {
            EXPECT_FALSE (found);
            continue;
        }

        EXPECT_TRUE (found) << parameter.identifier;
        EXPECT_EQ (stored, normalizedValue (*instance, parameter.identifier.c_str())) << parameter.identifier;
        expectedSize += static_cast<int32_t> ((2 + parameter.identifier.size() + 1 + 3) / 4 * 4 + 8);
    }

    EXPECT_EQ (parameterChunk.get()->fSize, expectedSize);
    EXPECT_EQ (parameterChunk.get()->fSize, parser.GetChunkDataSize());

    // JUCE's chunk is the plug-in's state chunk: JUCE's binary XML.
    const auto& stateChunk = chunkOf (chunks, juceChunkID);
    const auto stateData = stateChunk.data();
    ASSERT_GT (stateData.size(), 8u);
    EXPECT_EQ (std::string (stateData.begin(), stateData.begin() + 4), "VC2!");
}

TEST_F (AaxModuleStateTest, AFreshInstanceRestoredFromEitherChunkRendersAsTheOneThatSavedIt)
{
    const auto saving = makeSetInstance();
    ASSERT_TRUE (saving->setParameter ("bypassOn", "0"));
    saving->confirmValueRequests();
    const auto chunks = saving->saveChunks();
    const auto savedOutput = render (*saving);

    const auto untouched = makeInstance();
    ASSERT_NE (render (*untouched), savedOutput);

    for (const auto identifier : { cParameterChunkID, juceChunkID })
    {
        SCOPED_TRACE (ChunkRecord::textOf (identifier));
        const auto restored = makeInstance();
        ASSERT_EQ (restored->effect().SetChunk (identifier, chunkOf (chunks, identifier).get()), AAX_SUCCESS);
        EXPECT_EQ (render (*restored), savedOutput);
        EXPECT_TRUE (comparesEqual (*restored, chunkOf (chunks, cParameterChunkID)));
    }
}

TEST_F (AaxModuleStateTest, TheParameterChunkComparesEqualUntilAParameterMoves)
{
    const auto instance = makeSetInstance();
    const auto chunks = instance->saveChunks();
    const auto& parameterChunk = chunkOf (chunks, cParameterChunkID);
    EXPECT_TRUE (comparesEqual (*instance, parameterChunk));

    ASSERT_TRUE (instance->setParameter ("ts9ToneKnob", "3.1"));
    instance->confirmValueRequests();
    EXPECT_FALSE (comparesEqual (*instance, parameterChunk));

    ASSERT_TRUE (instance->setParameter ("ts9ToneKnob", "3"));
    instance->confirmValueRequests();
    EXPECT_TRUE (comparesEqual (*instance, parameterChunk));

    // The master bypass is not compared, and JUCE's chunk always counts as equal.
    ASSERT_TRUE (instance->setParameter (cDefaultMasterBypassID, "1"));
    instance->confirmValueRequests();
    EXPECT_TRUE (comparesEqual (*instance, parameterChunk));

    ASSERT_TRUE (instance->setParameter ("ts9DriveKnob", "1"));
    instance->confirmValueRequests();
    EXPECT_FALSE (comparesEqual (*instance, parameterChunk));
    EXPECT_TRUE (comparesEqual (*instance, chunkOf (chunks, juceChunkID)));
}

TEST_F (AaxModuleStateTest, RestoringBothChunksInTheirOrderKeepsTheBypassTheStateChunkKeeps)
{
    // The saved state has the plug-in's bypass on; the instance that restores it has it off.
    const auto saving = makeSetInstance();
    ASSERT_TRUE (saving->setParameter ("bypassOn", "1"));
    saving->confirmValueRequests();
    const auto chunks = saving->saveChunks();

    // A host restores the chunks in index order and confirms the requests afterwards: JUCE's
    // chunk comes last, keeps the bypass it finds (still off) and requests that value again.
    const auto restored = makeInstance();

    for (const auto identifier : { cParameterChunkID, juceChunkID })
        ASSERT_EQ (restored->effect().SetChunk (identifier, chunkOf (chunks, identifier).get()), AAX_SUCCESS);

    restored->confirmValueRequests();
    EXPECT_EQ (normalizedValue (*restored, "bypassOn"), 0.0);
    EXPECT_EQ (normalizedValue (*restored, "ts9DriveKnob"), normalizedValue (*saving, "ts9DriveKnob"));

    // A host that confirms the parameter chunk's requests before it restores JUCE's chunk gets
    // the saved bypass: JUCE's chunk then keeps that one.
    const auto confirmedBetween = makeInstance();
    ASSERT_EQ (confirmedBetween->effect().SetChunk (cParameterChunkID, chunkOf (chunks, cParameterChunkID).get()), AAX_SUCCESS);
    confirmedBetween->confirmValueRequests();
    ASSERT_EQ (confirmedBetween->effect().SetChunk (juceChunkID, chunkOf (chunks, juceChunkID).get()), AAX_SUCCESS);
    confirmedBetween->confirmValueRequests();
    EXPECT_EQ (normalizedValue (*confirmedBetween, "bypassOn"), 1.0);
}
