/*
 * Adapts the host's transport for a plug-in object by querying five transport versions and a
 * separate transport-control interface, each on its own, from one host unknown. Each call uses the
 * oldest interface that defines it. Version 1 covers tempo, meter, play state, tick and loop
 * positions, sample location, bar-beat position and tick rates. Version 2 covers selection start,
 * time code, feet-frames and the metronome. Version 3 gives subframe time code, version 4
 * selection end and version 5 key signature, while the control interface handles start and stop. A
 * missing version 1 gives AAX_ERROR_NULL_OBJECT, and any other missing interface gives
 * AAX_ERROR_UNIMPLEMENTED.
 */
#include "AAX_VTransport.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

// The queries are independent, so a host may give version 5 without version 2; each call checks
// only the interface it uses.
AAX_VTransport::AAX_VTransport (IACFUnknown* hostUnknown)
    : mITransport (AAX_QueryHostInterface<AAX_IACFTransport> (hostUnknown, IID_IAAXTransportV1)), mITransportV2 (AAX_QueryHostInterface<AAX_IACFTransport_V2> (hostUnknown, IID_IAAXTransportV2)), mITransportV3 (AAX_QueryHostInterface<AAX_IACFTransport_V3> (hostUnknown, IID_IAAXTransportV3)), mITransportV4 (AAX_QueryHostInterface<AAX_IACFTransport_V4> (hostUnknown, IID_IAAXTransportV4)), mITransportV5 (AAX_QueryHostInterface<AAX_IACFTransport_V5> (hostUnknown, IID_IAAXTransportV5)), mITransportControl (AAX_QueryHostInterface<AAX_IACFTransportControl> (hostUnknown, IID_IAAXTransportControlV1))
{
}

AAX_VTransport::~AAX_VTransport()
{
    // Released in the reverse of construction order, each pointer once.
    AAX_ReleaseHostInterface (mITransportControl);
    AAX_ReleaseHostInterface (mITransportV5);
    AAX_ReleaseHostInterface (mITransportV4);
    AAX_ReleaseHostInterface (mITransportV3);
    AAX_ReleaseHostInterface (mITransportV2);
    AAX_ReleaseHostInterface (mITransport);
}

AAX_Result AAX_VTransport::GetCurrentTempo (double* tempo) const
{
    return mITransport != nullptr ? mITransport->GetCurrentTempo (tempo) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentMeter (int32_t* numerator, int32_t* denominator) const
{
    return mITransport != nullptr ? mITransport->GetCurrentMeter (numerator, denominator) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::IsTransportPlaying (bool* isPlaying) const
{
    return mITransport != nullptr ? mITransport->IsTransportPlaying (isPlaying) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTickPosition (int64_t* ticks) const
{
    return mITransport != nullptr ? mITransport->GetCurrentTickPosition (ticks) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentLoopPosition (bool* isLooping, int64_t* loopStartTick, int64_t* loopEndTick) const
{
    return mITransport != nullptr ? mITransport->GetCurrentLoopPosition (isLooping, loopStartTick, loopEndTick) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation (int64_t* sampleLocation) const
{
    return mITransport != nullptr ? mITransport->GetCurrentNativeSampleLocation (sampleLocation) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) const
{
    return mITransport != nullptr ? mITransport->GetCustomTickPosition (ticks, sampleLocation) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) const
{
    return mITransport != nullptr ? mITransport->GetBarBeatPosition (bars, beats, displayTicks, sampleLocation) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTicksPerQuarter (uint32_t* ticks) const
{
    return mITransport != nullptr ? mITransport->GetTicksPerQuarter (ticks) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTicksPerBeat (uint32_t* ticks) const
{
    return mITransport != nullptr ? mITransport->GetCurrentTicksPerBeat (ticks) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition (int64_t* sampleLocation) const
{
    // From here on the calls need newer interfaces and answer AAX_ERROR_UNIMPLEMENTED, not
    // AAX_ERROR_NULL_OBJECT, when they are absent.
    return mITransportV2 != nullptr ? mITransportV2->GetTimelineSelectionStartPosition (sampleLocation) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) const
{
    return mITransportV2 != nullptr ? mITransportV2->GetTimeCodeInfo (frameRate, offset) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetFeetFramesInfo (int32_t* feetFramesRate, int64_t* offset) const
{
    return mITransportV2 != nullptr ? mITransportV2->GetFeetFramesInfo (feetFramesRate, offset) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::IsMetronomeEnabled (int32_t* isEnabled) const
{
    return mITransportV2 != nullptr ? mITransportV2->IsMetronomeEnabled (isEnabled) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetTimeCodeInfoWithSubframes (AAX_EFrameRate* frameRate, int64_t* offset) const
{
    // The 64-bit offset form needs version 3, while GetTimeCodeInfo with its 32-bit offset needs
    // only version 2.
    return mITransportV3 != nullptr ? mITransportV3->GetTimeCodeInfoWithSubframes (frameRate, offset) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::RequestTransportStart()
{
    // Start and stop are requests sent to the control interface, which is queried apart from the
    // transport versions.
    return mITransportControl != nullptr ? mITransportControl->RequestTransportStart() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::RequestTransportStop()
{
    return mITransportControl != nullptr ? mITransportControl->RequestTransportStop() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetTimelineSelectionEndPosition (int64_t* sampleLocation) const
{
    // The selection end needs version 4 while the start needs only version 2, so a host may answer
    // one and not the other.
    return mITransportV4 != nullptr ? mITransportV4->GetTimelineSelectionEndPosition (sampleLocation) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) const
{
    // The key signature at sampleLocation needs version 5.
    return mITransportV5 != nullptr ? mITransportV5->GetKeySignature (sampleLocation, keySignature) : AAX_ERROR_UNIMPLEMENTED;
}
