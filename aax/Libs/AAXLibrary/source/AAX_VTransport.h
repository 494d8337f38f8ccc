/*
 * Declares the transport wrapper, which is built over one host unknown and holds up to six host
 * interfaces, any of which may be absent.
 */
#pragma once

#include "AAX_IACFTransport.h"
#include "AAX_ITransport.h"

/** The transport wrapper of one effect-parameters or GUI object: five transport versions and
    the separate transport-control interface. */
class AAX_VTransport : public AAX_ITransport
{
public:
    explicit AAX_VTransport (IACFUnknown* hostUnknown);
    ~AAX_VTransport() override;

    /* The calls from here through GetCurrentTicksPerBeat use version 1 and answer
       AAX_ERROR_NULL_OBJECT without it. */
    AAX_Result GetCurrentTempo (double* tempo) const override;
    AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) const override;
    AAX_Result IsTransportPlaying (bool* isPlaying) const override;
    AAX_Result GetCurrentTickPosition (int64_t* ticks) const override;
    AAX_Result GetCurrentLoopPosition (bool* isLooping, int64_t* loopStartTick, int64_t* loopEndTick) const override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* sampleLocation) const override;
    AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) const override;
    AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) const override;
    AAX_Result GetTicksPerQuarter (uint32_t* ticks) const override;
    AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) const override;
    /* The four calls from here use version 2. */
    AAX_Result GetTimelineSelectionStartPosition (int64_t* sampleLocation) const override;
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const override;
    AAX_Result GetFeetFramesInfo (int32_t* feetFramesRate, int64_t* offset) const override;
    AAX_Result IsMetronomeEnabled (int32_t* isEnabled) const override;
    /* Needs version 3. */
    AAX_Result GetTimeCodeInfoWithSubframes (AAX_EFrameRate* frameRate, int64_t* offset) const override;
    /* Start and stop go through mITransportControl only. */
    AAX_Result RequestTransportStart() override;
    AAX_Result RequestTransportStop() override;
    AAX_Result GetTimelineSelectionEndPosition (int64_t* sampleLocation) const override;
    AAX_Result GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) const override;

private:
    /* Version 1; it is null when the host lacks it, whether or not the newer versions exist. */
    AAX_IACFTransport* mITransport;
    AAX_IACFTransport_V2* mITransportV2;
    AAX_IACFTransport_V3* mITransportV3;
    AAX_IACFTransport_V4* mITransportV4;
    AAX_IACFTransport_V5* mITransportV5;
    /* Not a transport version: it is queried by its own interface ID and checked only by the start
       and stop requests. */
    AAX_IACFTransportControl* mITransportControl;

    AAX_VTransport (const AAX_VTransport&) = delete;
    AAX_VTransport& operator= (const AAX_VTransport&) = delete;
};
