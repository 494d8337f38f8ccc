#pragma once

#include "ModuleDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class EffectInstance;

/** Runs an effect instance's audio as the host's real-time side does, for one component of the
    effect: allocates the component's context (audio buffers, buffer length, one buffer per
    data-in port, private data reset by the effect), and for each block confirms the value
    requests the effect posted, asks it for coefficients when something changed (always before
    the first block), delivers the packets it posted to their ports and calls the process
    procedure. One thread only.
*/
class AlgorithmRunner
{
public:
    /** The longest block the host hands the process procedure. */
    static constexpr int maxBlockSize = 1024;

    /** Throws std::runtime_error for a component whose context holds a field it cannot fill. */
    AlgorithmRunner (EffectInstance& instance, const ModuleDescription::Component& component, int numChannels);

    /** Processes the channels in place in blocks of `blockSize` samples (1 to maxBlockSize). */
    void process (std::vector<std::vector<float>>& channels, int blockSize);

    /** The bytes a data-in port holds: the payload of the last packet posted to it. */
    const std::vector<uint8_t>& portData (AAX_CFieldIndex port) const;

    AlgorithmRunner (const AlgorithmRunner&) = delete;
    AlgorithmRunner& operator= (const AlgorithmRunner&) = delete;

private:
    void prepareBlock();
    void deliverPackets();

    EffectInstance& instance;
    const void* processProcedure;
    std::vector<void*> context;
    std::vector<std::vector<float>> inputs;
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    int32_t bufferLength = 0;
    std::map<AAX_CFieldIndex, std::vector<uint8_t>> ports;
    std::vector<std::unique_ptr<uint64_t[]>> privateData;
    bool coefficientsGenerated = false;
};
