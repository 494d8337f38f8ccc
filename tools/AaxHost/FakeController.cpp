/*
 * Implements the controller and page-table controller calls. Getters copy the host's configured
 * value to the caller when the pointer is not null and return answer() for their slot. The
 * recording calls append to packets, notifications, latencyRequests or tableCopies under
 * keepBooks(). Page-table copies are answered under the page-table controller's name with
 * copyTableResult.
 */
#include "FakeController.h"

#include <sstream>

namespace
{
// Copies size bytes from data; a null pointer gives an empty vector whatever the size.
std::vector<uint8_t> bytesOf (const void* data, uint32_t size)
{
    const auto* first = static_cast<const uint8_t*> (data);
    return data != nullptr ? std::vector<uint8_t> (first, first + size) : std::vector<uint8_t> {};
}

// The result is computed by the caller before this runs, so answer() is called whether or not
// target is null.
template<typename Value>
AAX_Result writeTo (Value* target, Value value, AAX_Result result)
{
    if (target != nullptr)
        *target = value;

    return result;
}

/** The arguments of a call, separated by blanks. */
template<typename... Arguments>
std::string argumentsText (const Arguments&... arguments)
{
    std::ostringstream text;
    ((text << arguments << ' '), ...);
    auto result = text.str();
    // Every argument is followed by a blank, so the last one is dropped; e.g. (1, 2) gives "1 2".
    // Each caller passes at least one argument, so the text is never empty here.
    result.pop_back();
    return result;
}
} // namespace

FakeController::FakeController (FakeHost& owner, std::string controllerName)
    : FakeVersionedHostInterfaces (owner, std::move (controllerName))
{
}

AAX_Result FakeController::GetEffectID (AAX_IString* effectIDOut)
{
    if (effectIDOut != nullptr)
        effectIDOut->Set (effectID.c_str());

    return answer (3);
}

AAX_Result FakeController::GetSampleRate (AAX_CSampleRate* sampleRateOut)
{
    return writeTo (sampleRateOut, sampleRate, answer (4));
}

AAX_Result FakeController::GetInputStemFormat (AAX_EStemFormat* stemFormat)
{
    return writeTo (stemFormat, inputStemFormat, answer (5));
}

AAX_Result FakeController::GetOutputStemFormat (AAX_EStemFormat* stemFormat)
{
    return writeTo (stemFormat, outputStemFormat, answer (6));
}

AAX_Result FakeController::GetSignalLatency (int32_t* samples)
{
    return writeTo (samples, signalLatency, answer (7));
}

AAX_Result FakeController::SetSignalLatency (int32_t samples)
{
    {
        const auto books = keepBooks();
        latencyRequests.push_back (samples);
        // Each request is kept in order, duplicates included.
        signalLatency = samples;
    }

    return answer (10);
}

AAX_Result FakeController::PostPacket (AAX_CFieldIndex portID, const void* payload, uint32_t payloadSize)
{
    // A per-port entry overrides postPacketResult, and whichever applies passes through answer()
    // before being checked.
    const auto refusal = postPacketResults.find (portID);
    const auto result = answer (12, refusal != postPacketResults.end() ? refusal->second : postPacketResult);

    if (result == AAX_SUCCESS)
    {
        const auto books = keepBooks();
        packets.push_back ({ portID, bytesOf (payload, payloadSize) });
    }

    return result;
}

AAX_Result FakeController::SendNotification (AAX_CTypeID type, const void* data, uint32_t size)
{
    {
        const auto books = keepBooks();
        notifications.push_back ({ type, bytesOf (data, size), data == nullptr });
    }

    return answer (20);
}

AAX_Result FakeController::GetCurrentAutomationTimestamp (int64_t* timestamp)
{
    return writeTo (timestamp, automationTimestamp, answer (22));
}

AAX_Result FakeController::GetHostName (AAX_IString* hostNameOut)
{
    if (hostNameOut != nullptr)
        hostNameOut->Set (hostName.c_str());

    return answer (23);
}

AAX_Result FakeController::GetIsAudioSuite (AAX_CBoolean* isAudioSuiteOut)
{
    return writeTo (isAudioSuiteOut, isAudioSuite, answer (25));
}

AAX_Result FakeController::CopyTableForEffect (AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID, AAX_CPropertyValue plugInID,
                                               uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable)
{
    // Only the page table pointer is stored; nothing is copied into the table.
    return copyTable (3, argumentsText (manufacturerID, productID, plugInID, tableType, tablePageSize), pageTable);
}

AAX_Result FakeController::CopyTableOfLayoutForEffect (const char* effectIDText, const char* layoutName, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable)
{
    return copyTable (4, argumentsText (effectIDText, layoutName, tableType, tablePageSize), pageTable);
}

AAX_Result FakeController::CopyTableForEffectFromFile (const char* filePath, AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID,
                                                       AAX_CPropertyValue plugInID, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable)
{
    return copyTable (5, argumentsText (filePath, manufacturerID, productID, plugInID, tableType, tablePageSize), pageTable);
}

AAX_Result FakeController::CopyTableOfLayoutFromFile (const char* filePath, const char* layoutName, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable)
{
    return copyTable (6, argumentsText (filePath, layoutName, tableType, tablePageSize), pageTable);
}

AAX_Result FakeController::copyTable (int slot, std::string arguments, IACFUnknown* pageTable)
{
    {
        const auto books = keepBooks();
        tableCopies.push_back ({ slot, std::move (arguments), pageTable });
    }

    // Recorded before answering, so a refused copy still appears in tableCopies; the slot is
    // stored and also passed on to answerAs.
    return answerAs (pageTableControllerName, slot, copyTableResult);
}
