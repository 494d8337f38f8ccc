#pragma once

#include "AAX.h"

//==============================================================================
/** A stem format packs its index in the upper 16 bits (read as a signed number) and its
    number of channels in the lower 16 bits. */
#define AAX_STEM_FORMAT(index, channelCount) static_cast<int32_t> ((static_cast<uint32_t> (index) << 16) | (static_cast<uint32_t> (channelCount) & 0xFFFFu))
#define AAX_STEM_FORMAT_INDEX(stemFormat) static_cast<int16_t> ((static_cast<uint32_t> (stemFormat) >> 16) & 0xFFFFu)
#define AAX_STEM_FORMAT_CHANNEL_COUNT(stemFormat) static_cast<uint16_t> (static_cast<uint32_t> (stemFormat) & 0xFFFFu)

/** Channel formats of an audio stem. Hosts without the description-host interface know the
    indices 0 to 12 only. */
enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_Mono = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT (5, 5),
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT (17, 16),
    AAX_eStemFormat_Reserved_1 = AAX_STEM_FORMAT (18, 0),
    AAX_eStemFormat_Reserved_2 = AAX_STEM_FORMAT (19, 0),
    AAX_eStemFormat_Reserved_3 = AAX_STEM_FORMAT (20, 0),

    AAX_eStemFormatNum = 21, // the number of indices above

    AAX_eStemFormat_None = AAX_STEM_FORMAT (-100, 0),
    AAX_eStemFormat_Any = AAX_STEM_FORMAT (-1, 0),
    AAX_eStemFormat_INT32_MAX = INT32_MAX
};

static_assert (static_cast<uint32_t> (AAX_eStemFormat_None) == 0xFF9C0000u);
static_assert (static_cast<uint32_t> (AAX_eStemFormat_Any) == 0xFFFF0000u);

//==============================================================================
/** Identifiers of description properties. */
enum AAX_EProperty : int32_t
{
    AAX_eProperty_ManufacturerID = 10,
    AAX_eProperty_ProductID = 11,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_AudioSuite = 14,
    AAX_eProperty_PlugInID_TI = 15,

    // Pointer-valued properties: procedures and the names of TI procedures.
    AAX_eProperty_NativeProcessProc = 36,
    AAX_eProperty_NativeInstanceInitProc = 37,
    AAX_eProperty_NativeBackgroundProc = 38,
    AAX_eProperty_TIDLLFileName = 39,
    AAX_eProperty_TIProcessProc = 40,
    AAX_eProperty_TIInstanceInitProc = 41,
    AAX_eProperty_TIBackgroundProc = 42,

    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_NativeAudioBufferLength = 54,

    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_SupportsSaveRestore = 61,
    AAX_eProperty_SupportsSideChainInput = 62,
    AAX_eProperty_ObservesTransportState = 63,

    AAX_eProperty_Constraint_AlwaysProcess = 150,
    AAX_eProperty_Constraint_MultiMonoSupport = 151,
    AAX_eProperty_Constraint_DoNotApplyDefaultSettings = 152,

    AAX_eProperty_Meter_Type = 300,
    AAX_eProperty_Meter_Orientation = 301,

    /** Stands for both AAX_eProperty_InputStemFormat and AAX_eProperty_OutputStemFormat. */
    AAX_eProperty_StemFormat = 10001
};

//==============================================================================
/** The longest audio buffer, as a power of two of its length in samples. */
enum AAX_EAudioBufferLength : int32_t
{
    AAX_eAudioBufferLength_Undefined = -1,
    AAX_eAudioBufferLength_1 = 0,
    AAX_eAudioBufferLength_2 = 1,
    AAX_eAudioBufferLength_4 = 2,
    AAX_eAudioBufferLength_8 = 3,
    AAX_eAudioBufferLength_16 = 4,
    AAX_eAudioBufferLength_32 = 5,
    AAX_eAudioBufferLength_64 = 6,
    AAX_eAudioBufferLength_128 = 7,
    AAX_eAudioBufferLength_256 = 8,
    AAX_eAudioBufferLength_512 = 9,
    AAX_eAudioBufferLength_1024 = 10,

    AAX_eAudioBufferLength_Max = AAX_eAudioBufferLength_1024
};

static_assert ((1 << AAX_eAudioBufferLength_Max) == 1024, "the plug-in prepares for blocks of up to 1024 samples");

//==============================================================================
/** How a parameter moves: in steps, or continuously. */
enum AAX_EParameterType : int32_t
{
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};

/** Bits of a parameter's orientation on the host's controls; 0 is the usual direction. */
enum AAX_EParameterOrientation : int32_t
{
    AAX_eParameterOrientation_Default = 0,

    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RightMinLeftMax = 1 << 0,

    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1 << 1,

    AAX_eParameterOrientation_RotarySingleDotMode = 0,

    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 1 << 4
};

/** Where a confirmed parameter value came from. */
enum AAX_EUpdateSource : int32_t
{
    AAX_eUpdateSource_Unspecified = 0,
    AAX_eUpdateSource_Parameter = 1,
    AAX_eUpdateSource_Chunk = 2,
    AAX_eUpdateSource_Delay = 3
};

//==============================================================================
/** The kind of a meter. */
enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input = 0,
    AAX_eMeterType_Output = 1,
    AAX_eMeterType_CLGain = 2,
    AAX_eMeterType_EGGain = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other = 5
};

/** The direction in which a meter grows. */
enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_Default = 0,
    AAX_eMeterOrientation_BottomLeft = AAX_eMeterOrientation_Default,
    AAX_eMeterOrientation_TopRight = 1
};

/** Colours with which the host highlights a parameter's control. */
enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red = 0,
    AAX_eHighlightColor_Blue = 1,
    AAX_eHighlightColor_Green = 2,
    AAX_eHighlightColor_Yellow = 3,

    AAX_eHighlightColor_Num
};

/** Modifier keys that the view container reports, as bits. */
enum AAX_EModifiers : uint32_t
{
    AAX_eModifiers_None = 0,
    AAX_eModifiers_Shift = 1u << 0,
    AAX_eModifiers_Control = 1u << 1,
    AAX_eModifiers_Alt = 1u << 2
};

/** The kind of native window a view container gives. */
enum AAX_EViewContainer_Type : int32_t
{
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_NSView = 1,
    AAX_eViewContainer_Type_UIView = 2,
    AAX_eViewContainer_Type_HWND = 3
};

//==============================================================================
/** Notifications between the host and the plug-in's objects (four-character codes). */
enum AAX_ENotificationEvent : AAX_CTypeID
{
    AAX_eNotificationEvent_ASPreviewState = 0x41535076,             // 'ASPv'
    AAX_eNotificationEvent_ParameterNameChanged = 0x4158706E,       // 'AXpn'
    AAX_eNotificationEvent_ASProcessingState = 0x41537073,          // 'ASps'
    AAX_eNotificationEvent_EnteringOfflineMode = 0x41586F6E,        // 'AXon'
    AAX_eNotificationEvent_ExitingOfflineMode = 0x41586F66,         // 'AXof'
    AAX_eNotificationEvent_TrackNameChanged = 0x4158746E,           // 'AXtn'
    AAX_eNotificationEvent_SideChainBeingConnected = 0x41587363,    // 'AXsc'
    AAX_eNotificationEvent_SideChainBeingDisconnected = 0x41587364, // 'AXsd'
    AAX_eNotificationEvent_TransportStateChanged = 0x41587473       // 'AXts'
};

/** The states of an offline (AudioSuite) pass that the host announces. */
enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_StartPass = 0,
    AAX_eProcessingState_StopPass = 1,
    AAX_eProcessingState_BeginPassGroup = 2,
    AAX_eProcessingState_EndPassGroup = 3
};

/** Time-code frame rates. */
enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0,
    AAX_eFrameRate_24Frame = 1,
    AAX_eFrameRate_25Frame = 2,
    AAX_eFrameRate_2997NonDrop = 3,
    AAX_eFrameRate_2997DropFrame = 4,
    AAX_eFrameRate_30NonDrop = 5,
    AAX_eFrameRate_30DropFrame = 6,
    AAX_eFrameRate_23976 = 7
};

/** How far the host supports a feature. */
enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_Uninitialized = 0,
    AAX_eSupportLevel_Unsupported = 1,
    AAX_eSupportLevel_Supported = 2,
    AAX_eSupportLevel_Disabled = 3,
    AAX_eSupportLevel_ByProperty = 4
};

/** Kinds of response curves the host may draw (four-character codes). */
enum AAX_ECurveType : AAX_CTypeID
{
    AAX_eCurveType_None = 0,
    AAX_eCurveType_EQ = 0x41586571,       // 'AXeq'
    AAX_eCurveType_Dynamics = 0x41586479, // 'AXdy'
    AAX_eCurveType_Reduction = 0x41586772 // 'AXgr'
};

/** Kinds of MIDI nodes of an algorithm. */
enum AAX_EMIDINodeType : int32_t
{
    AAX_eMIDINodeType_LocalInput = 0,
    AAX_eMIDINodeType_LocalOutput = 1,
    AAX_eMIDINodeType_Global = 2,
    AAX_eMIDINodeType_Transport = 3
};

/** Kinds of resources an effect descriptor may name. */
enum AAX_EResourceType : int32_t
{
    AAX_eResourceType_None = 0,
    AAX_eResourceType_PageTable = 1
};

//==============================================================================
/** Procedure identifiers under which an effect registers its create functions. */
enum : AAX_CProcPtrID
{
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI = 1
};
