/*
 * Implements the transport getters that fill more than one output. store writes each leading value
 * when its pointer is not null, and report writes the last one and returns the slot's answer, so a
 * null pointer only skips that value. Start and stop requests raise their counters and are
 * answered under controlName, not the transport's own name, always with AAX_SUCCESS.
 */
#include "FakeTransport.h"

namespace
{
template<typename Value>
void store (Value* target, Value value)
{
    if (target != nullptr)
        *target = value;
}
} // namespace

AAX_Result FakeTransport::GetCurrentMeter (int32_t* numerator, int32_t* denominator)
{
    store (numerator, state.meterNumerator);
    return report (4, denominator, state.meterDenominator);
}

AAX_Result FakeTransport::GetCurrentLoopPosition (bool* isLooping, int64_t* loopStartTick, int64_t* loopEndTick)
{
    store (isLooping, state.looping);
    store (loopStartTick, state.loopStartTick);
    return report (7, loopEndTick, state.loopEndTick);
}

AAX_Result FakeTransport::GetBarBeatPosition (int32_t* bars, int32_t* beats, int64_t* displayTicks, int64_t)
{
    store (bars, state.bars);
    store (beats, state.beats);
    return report (10, displayTicks, state.displayTicks);
}

AAX_Result FakeTransport::GetTimeCodeInfo (AAX_EFrameRate* frameRate, int32_t* offset)
{
    store (frameRate, state.frameRate);
    // The 64-bit offset is cast to 32 bits for this call; GetTimeCodeInfoWithSubframes reports the
    // full value.
    return report (14, offset, static_cast<int32_t> (state.timeCodeOffset));
}

AAX_Result FakeTransport::GetFeetFramesInfo (int32_t* feetFramesRate, int64_t* offset)
{
    store (feetFramesRate, state.feetFramesRate);
    return report (15, offset, state.feetFramesOffset);
}

AAX_Result FakeTransport::GetTimeCodeInfoWithSubframes (AAX_EFrameRate* frameRate, int64_t* offset)
{
    store (frameRate, state.frameRate);
    return report (17, offset, state.timeCodeOffset);
}

AAX_Result FakeTransport::RequestTransportStart()
{
    ++startRequests;
    return answerAs<AAX_Result> (controlName, 3, AAX_SUCCESS);
}

AAX_Result FakeTransport::RequestTransportStop()
{
    ++stopRequests;
    return answerAs<AAX_Result> (controlName, 4, AAX_SUCCESS);
}
