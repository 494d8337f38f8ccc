/*
 * Declares a transport whose getters answer from the scripted State: each copies one field into
 * its output pointer, if that is not null, and returns answer for its own slot through report.
 * Tests set state before the library asks, and the getters never change it. Extra inputs, such as
 * the trailing int64_t of GetCustomTickPosition or GetBarBeatPosition, are ignored, so every call
 * sees the same position. Start and stop requests leave state alone and only raise their counters.
 */
#pragma once

#include "AAX_IACFTransport.h"
#include "FakeHostObject.h"

#include <string>

/** The host's transport (all five versions and the transport-control interface): answers with
    the position a test scripts in `state` and counts start and stop requests. */
class FakeTransport final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFTransport, IID_IAAXTransportV1>,
                                                               FakeInterfaceVersion<AAX_IACFTransport_V2, IID_IAAXTransportV2>,
                                                               FakeInterfaceVersion<AAX_IACFTransport_V3, IID_IAAXTransportV3>,
                                                               FakeInterfaceVersion<AAX_IACFTransport_V4, IID_IAAXTransportV4>,
                                                               FakeInterfaceVersion<AAX_IACFTransport_V5, IID_IAAXTransportV5>,
                                                               FakeInterfaceVersion<AAX_IACFTransportControl, IID_IAAXTransportControlV1>>
{
public:
    /* Defaults describe a stopped transport at bar 1, beat 1, in 4/4 at 120, with no loop, no
       selection and an undeclared frame rate. */
    struct State
    {
        double tempo = 120.0;
        int32_t meterNumerator = 4;
        int32_t meterDenominator = 4;
        bool playing = false;
        int64_t tickPosition = 0;
        bool looping = false;
        int64_t loopStartTick = 0;
        int64_t loopEndTick = 0;
        int64_t sampleLocation = 0;
        int32_t bars = 1;
        int32_t beats = 1;
        int64_t displayTicks = 0;
        /* Nothing derives ticksPerBeat from the meter: a test that sets meterDenominator to 8
           still gets 960000 per beat unless it changes this field too. */
        uint32_t ticksPerQuarter = 960000;
        uint32_t ticksPerBeat = 960000;
        int64_t selectionStart = 0;
        int64_t selectionEnd = 0;
        AAX_EFrameRate frameRate = AAX_eFrameRate_Undeclared;
        /* Shared by both time-code getters; GetTimeCodeInfo truncates it to 32 bits. */
        int64_t timeCodeOffset = 0;
        int32_t feetFramesRate = 0;
        int64_t feetFramesOffset = 0;
        int32_t metronomeEnabled = 0;
        uint32_t keySignature = 0;
    };

    /** The name under which transport-control calls are logged. */
    static constexpr const char* controlName = "transport control";

    explicit FakeTransport (FakeHost& owner, std::string transportName = "transport")
        : FakeVersionedHostInterfaces (owner, std::move (transportName))
    {
    }

    State state;
    /* Raised by RequestTransportStart and RequestTransportStop; a test reads them to see whether,
       and how often, the library asked. */
    int startRequests = 0;
    int stopRequests = 0;

    AAX_Result GetCurrentTempo (double* tempo) override { return report (3, tempo, state.tempo); }
    AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) override;
    AAX_Result IsTransportPlaying (bool* isPlaying) override { return report (5, isPlaying, state.playing); }
    AAX_Result GetCurrentTickPosition (int64_t* ticks) override { return report (6, ticks, state.tickPosition); }
    AAX_Result GetCurrentLoopPosition (bool* isLooping, int64_t* loopStartTick, int64_t* loopEndTick) override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* sampleLocation) override { return report (8, sampleLocation, state.sampleLocation); }
    /* The int64_t argument is ignored, so this reports the same tickPosition as
       GetCurrentTickPosition. */
    AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t) override { return report (9, ticks, state.tickPosition); }
    AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t) override;
    AAX_Result GetTicksPerQuarter (uint32_t* ticks) override { return report (11, ticks, state.ticksPerQuarter); }
    AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) override { return report (12, ticks, state.ticksPerBeat); }
    AAX_Result GetTimelineSelectionStartPosition (int64_t* sampleLocation) override { return report (13, sampleLocation, state.selectionStart); }
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) override;
    AAX_Result GetFeetFramesInfo (int32_t* feetFramesRate, int64_t* offset) override;
    AAX_Result IsMetronomeEnabled (int32_t* isEnabled) override { return report (16, isEnabled, state.metronomeEnabled); }
    AAX_Result GetTimeCodeInfoWithSubframes (AAX_EFrameRate* frameRate, int64_t* offset) override;
    AAX_Result GetTimelineSelectionEndPosition (int64_t* sampleLocation) override { return report (18, sampleLocation, state.selectionEnd); }
    /* The int64_t argument is ignored; every call reports state.keySignature. */
    AAX_Result GetKeySignature (int64_t, uint32_t* keySignature) override { return report (19, keySignature, state.keySignature); }

    AAX_Result RequestTransportStart() override;
    AAX_Result RequestTransportStop() override;

private:
    /* Writes value only through a non-null target, then returns answer for the slot, so a null
       output still gets the slot's answer. */
    template<typename Value>
    AAX_Result report (int slot, Value* target, Value value)
    {
        if (target != nullptr)
            *target = value;

        return answer (slot);
    }
};
