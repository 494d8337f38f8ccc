#pragma once

#include "AAX.h"

/** The host's side of an offline host-processor effect; only a host-processor object, which
    this plug-in never creates, is given one. */
class AAX_IHostProcessorDelegate
{
public:
    virtual ~AAX_IHostProcessorDelegate() = default;

    virtual AAX_Result GetAudio (const float* const audioIns[], int32_t numAudioIns, int64_t location, int32_t* numSamples) = 0;
    virtual int32_t GetSideChainInputNum() = 0;
    virtual AAX_Result ForceAnalyze() = 0;
    virtual AAX_Result ForceProcess() = 0;
};
