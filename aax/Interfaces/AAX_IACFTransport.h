/*
 * Declares the host's transport interfaces as a version chain: each version derives from the one
 * before and appends its methods after its base's slots. An object reached through a later
 * version's identifier therefore also answers every earlier version's methods, and reordering any
 * declaration would shift the slots. Every method returns an AAX_Result and hands its values back
 * through out-pointers. The start and stop requests sit in a separate interface with its own
 * identifier, outside the chain.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/** The host's transport, version 1: slots 3 to 12. Positions are in samples or in ticks. */
class AAX_IACFTransport : public IACFUnknown
{
public:
    virtual AAX_Result GetCurrentTempo (double* tempo) = 0;
    virtual AAX_Result GetCurrentMeter (int32_t* numerator, int32_t* denominator) = 0;
    virtual AAX_Result IsTransportPlaying (bool* isPlaying) = 0;
    virtual AAX_Result GetCurrentTickPosition (int64_t* ticks) = 0;
    virtual AAX_Result GetCurrentLoopPosition (bool* isLooping, int64_t* loopStartTick, int64_t* loopEndTick) = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* sampleLocation) = 0;
    /* Unlike GetCurrentTickPosition, this converts a sample location the caller gives, passed
       after the output. */
    virtual AAX_Result GetCustomTickPosition (int64_t* ticks, int64_t sampleLocation) = 0;
    /* Also converts a sample location the caller gives, here into bars, beats and display ticks. */
    virtual AAX_Result GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t sampleLocation) = 0;
    virtual AAX_Result GetTicksPerQuarter (uint32_t* ticks) = 0;
    virtual AAX_Result GetCurrentTicksPerBeat (uint32_t* ticks) = 0;
};

/** Version 2: slots 13 to 16. */
class AAX_IACFTransport_V2 : public AAX_IACFTransport
{
public:
    virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* sampleLocation) = 0;
    virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset) = 0;
    virtual AAX_Result GetFeetFramesInfo (int32_t* feetFramesRate, int64_t* offset) = 0;
    /* Reports its flag as an int32_t, unlike the bool outputs of version 1. */
    virtual AAX_Result IsMetronomeEnabled (int32_t* isEnabled) = 0;
};

/** Version 3: slot 17. */
class AAX_IACFTransport_V3 : public AAX_IACFTransport_V2
{
public:
    /* Adds a slot rather than changing GetTimeCodeInfo, whose offset stays an int32_t in its
       version 2 slot. */
    virtual AAX_Result GetTimeCodeInfoWithSubframes (AAX_EFrameRate* frameRate, int64_t* offset) = 0;
};

/** Version 4: slot 18. */
class AAX_IACFTransport_V4 : public AAX_IACFTransport_V3
{
public:
    /* Pairs with GetTimelineSelectionStartPosition of version 2 to give the selection's end. */
    virtual AAX_Result GetTimelineSelectionEndPosition (int64_t* sampleLocation) = 0;
};

/** Version 5: slot 19. */
class AAX_IACFTransport_V5 : public AAX_IACFTransport_V4
{
public:
    /* Takes the sample location as input first and writes the key signature as a uint32_t. */
    virtual AAX_Result GetKeySignature (int64_t sampleLocation, uint32_t* keySignature) = 0;
};

/** A separate host interface with two transport requests: slots 3 and 4. */
class AAX_IACFTransportControl : public IACFUnknown
{
public:
    /* Neither request has outputs: only the returned AAX_Result tells how the request went. */
    virtual AAX_Result RequestTransportStart() = 0;
    virtual AAX_Result RequestTransportStop() = 0;
};

/** {5CEE4EF4-6337-4359-B63B-FE58DC36543A} */
inline constexpr acfIID IID_IAAXTransportV1 { 0x5CEE4EF4, 0x6337, 0x4359, { 0xB6, 0x3B, 0xFE, 0x58, 0xDC, 0x36, 0x54, 0x3A } };
/** {203CBD9F-982C-4FE6-A827-07480257AEC3} */
inline constexpr acfIID IID_IAAXTransportV2 { 0x203CBD9F, 0x982C, 0x4FE6, { 0xA8, 0x27, 0x07, 0x48, 0x02, 0x57, 0xAE, 0xC3 } };
/** {AF79E815-ECFE-1FB4-8A2E-24AB0EC08EF0} */
inline constexpr acfIID IID_IAAXTransportV3 { 0xAF79E815, 0xECFE, 0x1FB4, { 0x8A, 0x2E, 0x24, 0xAB, 0x0E, 0xC0, 0x8E, 0xF0 } };
/** {CAD3748B-5F34-4A1D-B59E-126ECFB01177} */
inline constexpr acfIID IID_IAAXTransportV4 { 0xCAD3748B, 0x5F34, 0x4A1D, { 0xB5, 0x9E, 0x12, 0x6E, 0xCF, 0xB0, 0x11, 0x77 } };
/** {E8B5E908-F8F6-44BA-AC92-1D8EE1D44B58} */
inline constexpr acfIID IID_IAAXTransportV5 { 0xE8B5E908, 0xF8F6, 0x44BA, { 0xAC, 0x92, 0x1D, 0x8E, 0xE1, 0xD4, 0x4B, 0x58 } };
/** {CE6DDB20-1B7C-4559-9EE8-D7698645A143} */
inline constexpr acfIID IID_IAAXTransportControlV1 { 0xCE6DDB20, 0x1B7C, 0x4559, { 0x9E, 0xE8, 0xD7, 0x69, 0x86, 0x45, 0xA1, 0x43 } };
