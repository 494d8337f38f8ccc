#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"
#include "ChunkRecord.h"
#include "TestEffect.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

/** What the parameter chunk's fuzzer does with its bytes, shared with the test that replays its
    corpus in the AAX library's tests. */
namespace ControlChunkFuzzTarget
{
/** One effect for a whole run, with the plug-in's parameters and JUCE's master bypass, made and
    initialised without a host: its value requests go nowhere. Never deleted, as a fuzzer exits
    without tearing down. */
inline TestEffect& fuzzedEffect()
{
    static auto* effect = [] {
        auto* made = new TestEffect();
        made->parameterIDs = { "bypassOn", "inputGain", "outputGain", "ts9DriveKnob", "ts9ToneKnob", "ts9BiteKnob", "ts9LevelKnob", "limiterButton",
                               "channelMode", "hpfHz", "lpfHz", "filterButton", "wetPolarity", "msDelayForPhase", "globalMix", cDefaultMasterBypassID };
        made->Initialize (nullptr);
        return made;
    }();

    return *effect;
}

/** The data the parser writes, in a record of exactly the size it reports; empty when it cannot
    write its records. */
inline std::vector<uint8_t> writtenBy (const AAX_CChunkDataParser& parser)
{
    ChunkRecord record (cParameterChunkID, static_cast<size_t> (parser.GetChunkDataSize()));
    return parser.GetChunkData (record.get()) == AAX_SUCCESS ? record.data() : std::vector<uint8_t> {};
}

/** Bytes as a whole chunk record, header and data, that lies in exactly that much memory:
    reading it must stay inside the record, the records read must write back as data that
    reads back the same, and an effect must restore and compare any record whose stated size
    fits, never crashing, leaking or hanging. */
inline void feed (const uint8_t* data, size_t size)
{
    const auto record = ChunkRecord::fromRecordBytes (data, size);
    AAX_CChunkDataParser parser;

    if (! parser.LoadChunk (record.get(), record.size()))
        return;

    if (const auto written = writtenBy (parser); ! written.empty())
    {
        AAX_CChunkDataParser again;
        again.LoadChunk (ChunkRecord (cParameterChunkID, written).get());

        if (writtenBy (again) != written)
            std::abort();
    }

    auto& effect = fuzzedEffect();
    effect.SetChunk (cParameterChunkID, record.get());
    AAX_CBoolean equal = 0;
    effect.CompareActiveChunk (record.get(), &equal);
}
} // namespace ControlChunkFuzzTarget
