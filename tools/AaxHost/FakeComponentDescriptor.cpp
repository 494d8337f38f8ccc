/*
 * Turns each descriptor call into a log line naming the call and its arguments; field calls also
 * append a Field. Everything passes through record(), which answers with answer() for the call's
 * slot. Process-procedure registrations go through registerProcedure(), which keeps a ProcessProc
 * and hands out its identifier only when addProcessProcResult is success, and answers with that
 * result either way, so the log also holds refused registrations.
 */
#include "FakeComponentDescriptor.h"

#include <sstream>

namespace
{
// Joins the operation and each argument with single blanks by stream insertion, e.g. lineOf
// ("AddSampleRate", 3) gives "AddSampleRate 3"; with no arguments it is the bare name.
template<typename... Arguments>
std::string lineOf (const char* operation, const Arguments&... arguments)
{
    std::ostringstream line;
    line << operation;
    ((line << ' ' << arguments), ...);
    return line.str();
}

// Keeps null C strings out of the stream, where inserting one would be undefined behaviour.
const char* textOf (const char* text)
{
    return text != nullptr ? text : "(null)";
}
} // namespace

AAX_Result FakeComponentDescriptor::Clear()
{
    return record (3, "Clear");
}

AAX_Result FakeComponentDescriptor::AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType)
{
    // The field type appears only in the log; the Field gets kind "reserved" and size 0.
    return addField (4, lineOf ("AddReservedField", fieldIndex, fieldType), fieldIndex, "reserved");
}

AAX_Result FakeComponentDescriptor::AddAudioIn (AAX_CFieldIndex fieldIndex)
{
    return addField (5, lineOf ("AddAudioIn", fieldIndex), fieldIndex, "audio in");
}

AAX_Result FakeComponentDescriptor::AddAudioOut (AAX_CFieldIndex fieldIndex)
{
    return addField (6, lineOf ("AddAudioOut", fieldIndex), fieldIndex, "audio out");
}

AAX_Result FakeComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex fieldIndex)
{
    return addField (7, lineOf ("AddAudioBufferLength", fieldIndex), fieldIndex, "buffer length");
}

AAX_Result FakeComponentDescriptor::AddSampleRate (AAX_CFieldIndex fieldIndex)
{
    return addField (8, lineOf ("AddSampleRate", fieldIndex), fieldIndex, "sample rate");
}

AAX_Result FakeComponentDescriptor::AddClock (AAX_CFieldIndex fieldIndex)
{
    return addField (9, lineOf ("AddClock", fieldIndex), fieldIndex, "clock");
}

AAX_Result FakeComponentDescriptor::AddSideChainIn (AAX_CFieldIndex fieldIndex)
{
    return addField (10, lineOf ("AddSideChainIn", fieldIndex), fieldIndex, "side-chain in");
}

AAX_Result FakeComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* stemName)
{
    return addField (11, lineOf ("AddAuxOutputStem", fieldIndex, stemFormat, textOf (stemName)), fieldIndex, "aux output stem");
}

AAX_Result FakeComponentDescriptor::AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters)
{
    std::ostringstream line;
    line << "AddMeters " << fieldIndex;

    // A null meter list logs no identifiers, but the Field still takes numMeters as its size.
    for (uint32_t i = 0; meterIDs != nullptr && i < numMeters; ++i)
        line << ' ' << meterIDs[i];

    return addField (12, line.str(), fieldIndex, "meters", numMeters);
}

AAX_Result FakeComponentDescriptor::AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* nodeName, uint32_t channelMask)
{
    // The node type is logged as its integer value.
    return addField (13, lineOf ("AddMIDINode", fieldIndex, static_cast<int32_t> (nodeType), textOf (nodeName), channelMask), fieldIndex, "MIDI node");
}

AAX_Result FakeComponentDescriptor::AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    return addField (14, lineOf ("AddTemporaryData", fieldIndex, dataSize), fieldIndex, "temporary data", dataSize);
}

AAX_Result FakeComponentDescriptor::AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize)
{
    return addField (15, lineOf ("AddDataInPort", fieldIndex, packetSize), fieldIndex, "data in port", packetSize);
}

AAX_Result FakeComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc processProc, IACFUnknown* properties, AAX_CInstanceInitProc,
                                                           AAX_CBackgroundProc, AAX_CSelector* procID)
{
    // The init and background procedures are neither logged nor kept, and this log line carries no
    // arguments.
    return registerProcedure (16, "AddProcessProc_Native", "native", processProc, properties, procID);
}

AAX_Result FakeComponentDescriptor::AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, IACFUnknown* properties,
                                                       const char*, const char*, AAX_CSelector* procID)
{
    // A TI registration keeps no procedure pointer; only the file and symbol names reach the log.
    return registerProcedure (17, lineOf ("AddProcessProc_TI", textOf (dllFileName), textOf (processProcSymbol)), "TI", nullptr, properties, procID);
}

AAX_Result FakeComponentDescriptor::AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize)
{
    // The signed size is converted for the Field, so -1 is stored as 4294967295 while the log
    // shows -1.
    return addField (18, lineOf ("AddPrivateData", fieldIndex, dataSize), fieldIndex, "private data", static_cast<uint32_t> (dataSize));
}

AAX_Result FakeComponentDescriptor::AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    return addField (19, lineOf ("AddSharedData", fieldIndex, dataSize), fieldIndex, "shared data", dataSize);
}

AAX_Result FakeComponentDescriptor::AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t procIDsSize)
{
    // Stays 0 when registration is refused.
    AAX_CSelector identifier = 0;
    const auto result = registerProcedure (20, lineOf ("AddProcessProc", procIDsSize), "any", nullptr, properties, &identifier);

    // One procedure per call, followed by the 0 that ends the list.
    if (result == AAX_SUCCESS && procIDs != nullptr && procIDsSize >= 2)
    {
        // Needs room for two entries; with a shorter or null list the registration still counts,
        // but nothing is written.
        procIDs[0] = identifier;
        procIDs[1] = 0;
    }

    return result;
}

AAX_Result FakeComponentDescriptor::record (int slot, std::string line, AAX_Result result)
{
    // Every call is logged, including those answered with a failure.
    log.push_back (std::move (line));
    return answer (slot, result);
}

AAX_Result FakeComponentDescriptor::addField (int slot, std::string line, AAX_CFieldIndex index, const char* kind, uint32_t size)
{
    fields.push_back ({ index, kind, size });
    return record (slot, std::move (line));
}

AAX_Result FakeComponentDescriptor::registerProcedure (int slot, const std::string& line, const char* kind, AAX_CProcessProc procedure, IACFUnknown* properties, AAX_CSelector* procID)
{
    // When registrations are set to fail, nothing is kept and procID is left as it was, but the
    // call is still logged and answered with that failure.
    if (addProcessProcResult == AAX_SUCCESS)
    {
        // The identifier is one more than the count before the push, across all three registration
        // kinds: the first registration gets 1, the second 2.
        processProcs.push_back ({ static_cast<AAX_CSelector> (processProcs.size() + 1), kind, procedure, properties });

        if (procID != nullptr)
            *procID = processProcs.back().identifier;
    }

    return record (slot, line, addProcessProcResult);
}
