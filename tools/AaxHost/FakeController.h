/*
 * Declares the controller fake. The public values a test sets are what the getters report, the
 * result fields decide what PostPacket and the page-table copies answer, and the four vectors
 * gather what the effect sends, in call order. Calls that have no state of their own return only
 * answer() with their slot and leave their out arguments untouched.
 */
#pragma once

#include "AAX_IACFController.h"
#include "AAX_IString.h"
#include "FakeHostObject.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

/** The host's controller of one effect instance (all five versions) and its maker of page-table
    copies (both versions). Answers with the values a test sets, records packets, notifications
    and page-table copy requests. */
class FakeController final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFController, IID_IAAXControllerV1>,
                                                                FakeInterfaceVersion<AAX_IACFController_V2, IID_IAAXControllerV2>,
                                                                FakeInterfaceVersion<AAX_IACFController_V3, IID_IAAXControllerV3>,
                                                                FakeInterfaceVersion<AAX_IACFController_V4, IID_IAAXControllerV4>,
                                                                FakeInterfaceVersion<AAX_IACFController_V5, IID_IAAXControllerV5>,
                                                                FakeInterfaceVersion<AAX_IACFPageTableController, IID_IAAXPageTableControllerV1>,
                                                                FakeInterfaceVersion<AAX_IACFPageTableController_V2, IID_IAAXPageTableControllerV2>>
{
public:
    // A packet the effect posted: the port it named and a copy of its payload bytes.
    struct Packet
    {
        AAX_CFieldIndex port;
        std::vector<uint8_t> bytes;

        // Equal when the port and every byte match, so whole vectors of packets compare with ==.
        bool operator== (const Packet& other) const { return port == other.port && bytes == other.bytes; }

        friend std::ostream& operator<< (std::ostream& stream, const Packet& packet)
        {
            // Prints e.g. "port 2: 1 255"; bytes are widened to int so they print as numbers
            // rather than characters.
            stream << "port " << packet.port << ':';

            for (const auto byte : packet.bytes)
                stream << ' ' << static_cast<int> (byte);

            return stream;
        }
    };

    // A notification the effect sent: its type, a copy of its data, and whether the data pointer
    // was null, which an empty copy alone cannot show.
    struct Notification
    {
        AAX_CTypeID type;
        std::vector<uint8_t> bytes;
        bool dataWasNull;
    };

    /** A page-table copy request: the page-table controller's slot, its other arguments as
        text, and the empty table it was given. */
    struct TableCopy
    {
        int slot;
        std::string arguments;
        IACFUnknown* pageTable;
    };

    /** The name under which page-table copy calls are logged. */
    static constexpr const char* pageTableControllerName = "page-table controller";

    // Takes only the owner and the name; every reported value starts at the defaults below.
    explicit FakeController (FakeHost& owner, std::string controllerName = "controller");

    // The values the host reports.
    std::string effectID = "com.example.fake";
    std::string hostName = "Fake Host";
    // With these defaults the host reports 48 kHz with stereo in and out until a test changes
    // them.
    AAX_CSampleRate sampleRate = 48000.0;
    AAX_EStemFormat inputStemFormat = AAX_eStemFormat_Stereo;
    AAX_EStemFormat outputStemFormat = AAX_eStemFormat_Stereo;
    // Overwritten by each SetSignalLatency, so GetSignalLatency reports the latest request.
    int32_t signalLatency = 0;
    // Reported as is by GetCurrentAutomationTimestamp; nothing advances it.
    int64_t automationTimestamp = 0;
    // 0 reports the instance as not AudioSuite.
    AAX_CBoolean isAudioSuite = 0;

    /** What PostPacket answers: the port's entry in postPacketResults, else postPacketResult.
        Set a failure to test the sender's handling; a refused packet is not recorded. */
    AAX_Result postPacketResult = AAX_SUCCESS;
    // An entry may also be AAX_SUCCESS, which lets that port through while postPacketResult
    // refuses the others.
    std::map<AAX_CFieldIndex, AAX_Result> postPacketResults;

    /** What each page-table copy answers. */
    AAX_Result copyTableResult = AAX_SUCCESS;

    // Appended under keepBooks() in call order.
    std::vector<Packet> packets;
    std::vector<Notification> notifications;
    // Every SetSignalLatency value, in order, duplicates included.
    std::vector<int32_t> latencyRequests;
    std::vector<TableCopy> tableCopies;

    // AAX_IACFController
    AAX_Result GetEffectID (AAX_IString* effectIDOut) override;
    // Each getter writes only when its pointer is not null, and answers either way.
    AAX_Result GetSampleRate (AAX_CSampleRate* sampleRateOut) override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* stemFormat) override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* stemFormat) override;
    AAX_Result GetSignalLatency (int32_t* samples) override;
    // Cycle counts are neither reported nor stored; SetCycleCount below likewise only answers.
    AAX_Result GetCycleCount (AAX_EProperty, AAX_CPropertyValue*) override { return answer (8); }
    AAX_Result GetTODLocation (int64_t*) override { return answer (9); }
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_Result SetCycleCount (AAX_EProperty*, AAX_CPropertyValue*, int32_t) override { return answer (11); }
    AAX_Result PostPacket (AAX_CFieldIndex portID, const void* payload, uint32_t payloadSize) override;
    // No meter state is held; the meter calls only answer.
    AAX_Result GetCurrentMeterValue (AAX_CTypeID, float*) override { return answer (13); }
    AAX_Result GetMeterPeakValue (AAX_CTypeID, float*) override { return answer (14); }
    AAX_Result ClearMeterPeakValue (AAX_CTypeID) override { return answer (15); }
    AAX_Result GetMeterClipped (AAX_CTypeID, AAX_CBoolean*) override { return answer (16); }
    AAX_Result ClearMeterClipped (AAX_CTypeID) override { return answer (17); }
    AAX_Result GetMeterCount (uint32_t*) override { return answer (18); }
    // No MIDI packet is ever delivered; the out arguments stay as the caller left them.
    AAX_Result GetNextMIDIPacket (AAX_CFieldIndex*, void*) override { return answer (19); }

    // AAX_IACFController_V2 to V5
    AAX_Result SendNotification (AAX_CTypeID type, const void* data, uint32_t size) override;
    // Hybrid latency is kept apart from signalLatency and is never reported.
    AAX_Result GetHybridSignalLatency (int32_t*) override { return answer (21); }
    AAX_Result GetCurrentAutomationTimestamp (int64_t* timestamp) override;
    AAX_Result GetHostName (AAX_IString* hostNameOut) override;
    AAX_Result GetPlugInTargetPlatform (int32_t*) override { return answer (24); }
    AAX_Result GetIsAudioSuite (AAX_CBoolean* isAudioSuiteOut) override;
    // Buffer length, host time and host language are not reported.
    AAX_Result GetMaxBufferLength (int32_t*) override { return answer (26); }
    AAX_Result GetHostTimeInfo (int64_t*) override { return answer (27); }
    AAX_Result GetHostLanguage (int32_t*) override { return answer (28); }

    // AAX_IACFPageTableController and _V2
    AAX_Result CopyTableForEffect (AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID, AAX_CPropertyValue plugInID,
                                   uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable) override;
    AAX_Result CopyTableOfLayoutForEffect (const char* effectIDText, const char* layoutName, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable) override;
    AAX_Result CopyTableForEffectFromFile (const char* filePath, AAX_CPropertyValue manufacturerID, AAX_CPropertyValue productID,
                                           AAX_CPropertyValue plugInID, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable) override;
    AAX_Result CopyTableOfLayoutFromFile (const char* filePath, const char* layoutName, uint32_t tableType, int32_t tablePageSize, IACFUnknown* pageTable) override;

private:
    // Shared by all four copy calls; the slot tells them apart in tableCopies.
    AAX_Result copyTable (int slot, std::string arguments, IACFUnknown* pageTable);
};
