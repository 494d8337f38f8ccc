#pragma once

#include <array>

/** The IDs of the 15 parameters, and the orders in which the rest of the engine walks them. */
namespace ParameterIds
{
inline constexpr const char* bypassOn = "bypassOn";
inline constexpr const char* inputGain = "inputGain";
inline constexpr const char* outputGain = "outputGain";
inline constexpr const char* ts9DriveKnob = "ts9DriveKnob";
inline constexpr const char* ts9ToneKnob = "ts9ToneKnob";
inline constexpr const char* ts9BiteKnob = "ts9BiteKnob";
inline constexpr const char* ts9LevelKnob = "ts9LevelKnob";
inline constexpr const char* limiterButton = "limiterButton";
inline constexpr const char* channelMode = "channelMode";
inline constexpr const char* hpfHz = "hpfHz";
inline constexpr const char* lpfHz = "lpfHz";
inline constexpr const char* filterButton = "filterButton";
inline constexpr const char* wetPolarity = "wetPolarity";
inline constexpr const char* msDelayForPhase = "msDelayForPhase";
inline constexpr const char* globalMix = "globalMix";

inline constexpr int numParameters = 15;
inline constexpr int numTracked = 14;

/** Every parameter but bypassOn; dirty tracking, baselines, the host chunk and the state clipboard use this order. */
inline constexpr std::array<const char*, numTracked> tracked {
    inputGain, outputGain, ts9DriveKnob, ts9LevelKnob, ts9ToneKnob, ts9BiteKnob, limiterButton,
    filterButton, hpfHz, lpfHz, wetPolarity, msDelayForPhase, globalMix, channelMode
};

/** Slots of the processor's raw-value cache, which the audio thread reads. */
enum RawIndex
{
    rawInputGain,
    rawDrive,
    rawTone,
    rawLevel,
    rawOutputGain,
    rawBypass,
    rawBite,
    rawLimiter,
    rawChannelMode,
    rawFilterPlacement,
    rawHpf,
    rawLpf,
    rawPolarity,
    rawDelay,
    rawMix
};

/** The parameter behind each RawIndex, in that order. */
inline constexpr std::array<const char*, numParameters> rawOrder {
    inputGain, ts9DriveKnob, ts9ToneKnob, ts9LevelKnob, outputGain, bypassOn, ts9BiteKnob,
    limiterButton, channelMode, filterButton, hpfHz, lpfHz, wetPolarity, msDelayForPhase, globalMix
};
} // namespace ParameterIds
