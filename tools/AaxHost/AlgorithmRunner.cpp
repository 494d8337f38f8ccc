/*
 * Drives one component's native process procedure the way a host's real-time side does. The
 * constructor builds the context as an array of pointers, one slot per field index, each pointing
 * into buffers this object owns; the containers behind those slots are never resized afterwards,
 * so the pointers stay valid. process() cuts the audio into blocks, copies each block's input
 * aside and points the outputs into the caller's channels. Before each call, prepareBlock()
 * confirms pending value requests; when any were confirmed, or before the first block, it
 * regenerates coefficients and delivers the packets the effect posted.
 */
#include "AlgorithmRunner.h"

#include "AAX_IACFEffectParameters.h"
#include "EffectInstance.h"
#include "FakeHost.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// JUCE's process procedure takes its own context type; it is called through exactly that type,
// as the create functions are, so that UBSan's function-type check stays quiet.
namespace AAXClasses
{
struct JUCEAlgorithmContext;
}

namespace
{
using ProcessProcedure = void (*) (AAXClasses::JUCEAlgorithmContext* const instancesBegin[], const void* instancesEnd);
} // namespace

AlgorithmRunner::AlgorithmRunner (EffectInstance& effectInstance, const ModuleDescription::Component& component, int numChannels)
    : instance (effectInstance),
      processProcedure (component.processProcs.empty() ? nullptr : component.processProcs[0].procedure.address),
      context (component.fields.size(), nullptr),
      inputs (static_cast<size_t> (numChannels)),
      inputPointers (static_cast<size_t> (numChannels)),
      outputPointers (static_cast<size_t> (numChannels))
{
    // Only the first process procedure is used, and one whose address lies outside the module is
    // refused just like a missing one.
    if (processProcedure == nullptr || ! component.processProcs[0].procedure.inModule)
        throw std::runtime_error ("the component has no native process procedure in the module");

    for (auto& input : inputs)
        input.resize (maxBlockSize);

    for (const auto& field : component.fields)
    {
        // Slots are indexed by field index, so an index at or past the field count has no slot to
        // go in.
        if (field.index >= context.size())
            throw std::runtime_error ("a field lies outside the context");

        auto& slot = context[field.index];

        if (field.kind == "audio in")
        {
            // The slot holds the array of per-channel pointers, whose entries process() fills anew
            // for every block.
            slot = inputPointers.data();
        }
        else if (field.kind == "audio out")
        {
            slot = outputPointers.data();
        }
        else if (field.kind == "buffer length")
        {
            slot = &bufferLength;
        }
        else if (field.kind == "data in port")
        {
            // std::map nodes never move, so this buffer's address stays valid as later ports are
            // added. The buffer starts zeroed at the field's stated size.
            slot = ports.emplace (field.index, std::vector<uint8_t> (field.size, 0)).first->second.data();
        }
        else if (field.kind == "private data")
        {
            // Zeroed and aligned as a host allocates it; the effect then fills it.
            privateData.push_back (std::make_unique<uint64_t[]> ((field.size + sizeof (uint64_t) - 1) / sizeof (uint64_t)));
            // Rounded up to whole uint64_t words: a 10-byte field gets (10 + 7) / 8 = 2 words.
            slot = privateData.back().get();
            // The effect sets up its private data in place before any block runs.
            instance.effect().ResetFieldData (field.index, slot, field.size);
        }
        else
        {
            throw std::runtime_error ("cannot fill a field of kind " + field.kind);
        }
    }
}

void AlgorithmRunner::process (std::vector<std::vector<float>>& channels, int blockSize)
{
    if (blockSize < 1 || blockSize > maxBlockSize)
        throw std::runtime_error ("blocks hold 1 to " + std::to_string (maxBlockSize) + " samples");

    if (channels.size() != inputs.size())
        throw std::runtime_error ("the audio has another number of channels than the component");

    // The first channel's length sets the sample count for every channel.
    const auto numSamples = channels.empty() ? size_t { 0 } : channels[0].size();
    auto* const procedure = reinterpret_cast<ProcessProcedure> (const_cast<void*> (processProcedure));
    AAXClasses::JUCEAlgorithmContext* const instances[] = { reinterpret_cast<AAXClasses::JUCEAlgorithmContext*> (context.data()) };

    // For 2500 samples and a blockSize of 1024, the blocks hold 1024, 1024 and 452 samples.
    for (size_t start = 0; start < numSamples; start += static_cast<size_t> (blockSize))
    {
        const auto length = std::min (static_cast<size_t> (blockSize), numSamples - start);
        bufferLength = static_cast<int32_t> (length);

        for (size_t channel = 0; channel < channels.size(); ++channel)
        {
            // Inputs are copied aside first because the outputs point into these same channels,
            // and the procedure may write them before it reads its inputs.
            std::copy_n (channels[channel].begin() + static_cast<std::ptrdiff_t> (start), length, inputs[channel].begin());
            inputPointers[channel] = inputs[channel].data();
            outputPointers[channel] = channels[channel].data() + start;
        }

        prepareBlock();
        // The procedure gets a range of one instance: the array's begin and its end.
        procedure (instances, instances + 1);
    }
}

const std::vector<uint8_t>& AlgorithmRunner::portData (AAX_CFieldIndex port) const
{
    return ports.at (port);
}

void AlgorithmRunner::prepareBlock()
{
    // confirmValueRequests() runs on every block, the first included, because it is evaluated
    // before the flag. Regeneration is skipped only when a later block confirms nothing.
    if (instance.confirmValueRequests() == 0 && coefficientsGenerated)
        return;

    instance.effect().GenerateCoefficients();
    coefficientsGenerated = true;
    deliverPackets();
}

void AlgorithmRunner::deliverPackets()
{
    // std::exchange empties the controller's list, so each packet is delivered once.
    for (const auto& packet : std::exchange (instance.hostSide.controller.packets, {}))
    {
        const auto port = ports.find (packet.port);

        // Packets for ports the context lacks are dropped. A payload longer than its port is cut
        // to the port's size; a shorter one leaves the port's remaining bytes as they were.
        if (port != ports.end())
            std::copy_n (packet.bytes.begin(), std::min (packet.bytes.size(), port->second.size()), port->second.begin());
    }
}
