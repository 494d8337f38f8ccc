/*
 * Records each call the library makes on a fake component descriptor as a line of text in log. It
 * answers through answer() with the operation's host slot number, counted from 3 after the three
 * slots of IACFUnknown. The process-procedure calls also go through registerProcedure. When
 * addProcessProcResult is success, it stores each procedure under an identifier counted from 1,
 * and it returns that result either way.
 */
#include "FakeComponentDescriptor.h"

#include <sstream>

namespace
{
// Writes the operation name, then each argument after a space, so lineOf ("AddAudioIn", 1) gives
// "AddAudioIn 1".
template<typename... Arguments>
std::string lineOf (const char* operation, const Arguments&... arguments)
{
    std::ostringstream line;
    line << operation;
    ((line << ' ' << arguments), ...);
    return line.str();
}

// Null strings are written as "(null)", since streaming a null const char* is undefined.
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
    return record (4, lineOf ("AddReservedField", fieldIndex, fieldType));
}

AAX_Result FakeComponentDescriptor::AddAudioIn (AAX_CFieldIndex fieldIndex)
{
    return record (5, lineOf ("AddAudioIn", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddAudioOut (AAX_CFieldIndex fieldIndex)
{
    return record (6, lineOf ("AddAudioOut", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex fieldIndex)
{
    return record (7, lineOf ("AddAudioBufferLength", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddSampleRate (AAX_CFieldIndex fieldIndex)
{
    return record (8, lineOf ("AddSampleRate", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddClock (AAX_CFieldIndex fieldIndex)
{
    return record (9, lineOf ("AddClock", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddSideChainIn (AAX_CFieldIndex fieldIndex)
{
    return record (10, lineOf ("AddSideChainIn", fieldIndex));
}

AAX_Result FakeComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* stemName)
{
    return record (11, lineOf ("AddAuxOutputStem", fieldIndex, stemFormat, textOf (stemName)));
}

AAX_Result FakeComponentDescriptor::AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIDs, uint32_t numMeters)
{
    std::ostringstream line;
    line << "AddMeters " << fieldIndex;

    // Stops at numMeters, or at once on a null list; field 2 with meters 5 and 6 gives "AddMeters
    // 2 5 6".
    for (uint32_t i = 0; meterIDs != nullptr && i < numMeters; ++i)
        line << ' ' << meterIDs[i];

    return record (12, line.str());
}

AAX_Result FakeComponentDescriptor::AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* nodeName, uint32_t channelMask)
{
    // The node type is cast to int32_t so it prints as a number.
    return record (13, lineOf ("AddMIDINode", fieldIndex, static_cast<int32_t> (nodeType), textOf (nodeName), channelMask));
}

AAX_Result FakeComponentDescriptor::AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    return record (14, lineOf ("AddTemporaryData", fieldIndex, dataSize));
}

AAX_Result FakeComponentDescriptor::AddDataInPort (AAX_CFieldIndex fieldIndex, uint32_t packetSize)
{
    return record (15, lineOf ("AddDataInPort", fieldIndex, packetSize));
}

AAX_Result FakeComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc processProc, IACFUnknown* properties, AAX_CInstanceInitProc,
                                                           AAX_CBackgroundProc, AAX_CSelector* procID)
{
    // Logged by name alone; the init and background procedures are not recorded.
    return registerProcedure (16, "AddProcessProc_Native", processProc, properties, procID);
}

AAX_Result FakeComponentDescriptor::AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol, IACFUnknown* properties,
                                                       const char*, const char*, AAX_CSelector* procID)
{
    // No procedure pointer is stored for this kind; the DLL and symbol names are logged, and the
    // last two strings are not.
    return registerProcedure (17, lineOf ("AddProcessProc_TI", textOf (dllFileName), textOf (processProcSymbol)), nullptr, properties, procID);
}

AAX_Result FakeComponentDescriptor::AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize)
{
    return record (18, lineOf ("AddPrivateData", fieldIndex, dataSize));
}

AAX_Result FakeComponentDescriptor::AddSharedData (AAX_CFieldIndex fieldIndex, uint32_t dataSize)
{
    return record (19, lineOf ("AddSharedData", fieldIndex, dataSize));
}

AAX_Result FakeComponentDescriptor::AddProcessProc (IACFUnknown* properties, AAX_CSelector* procIDs, int32_t procIDsSize)
{
    AAX_CSelector identifier = 0;
    // The identifier goes to a local first and is copied out only when registration succeeded and
    // the array holds at least two entries: a first registration with size 4 leaves {1, 0}, and
    // with size 1 the array is untouched.
    const auto result = registerProcedure (20, lineOf ("AddProcessProc", procIDsSize), nullptr, properties, &identifier);

    // One procedure per call, followed by the 0 that ends the list.
    if (result == AAX_SUCCESS && procIDs != nullptr && procIDsSize >= 2)
    {
        procIDs[0] = identifier;
        procIDs[1] = 0;
    }

    return result;
}

AAX_Result FakeComponentDescriptor::record (int slot, std::string line, AAX_Result result)
{
    // The line is logged whatever the result, so failed calls show up too.
    log.push_back (std::move (line));
    return answer (slot, result);
}

AAX_Result FakeComponentDescriptor::registerProcedure (int slot, const std::string& line, AAX_CProcessProc procedure, IACFUnknown* properties, AAX_CSelector* procID)
{
    // Only successful registrations are stored and get an identifier; failed ones still log and
    // return the configured failure, leaving procID untouched.
    if (addProcessProcResult == AAX_SUCCESS)
    {
        // Identifiers run 1, 2, 3 in registration order, so 0 never names a procedure.
        processProcs.push_back ({ static_cast<AAX_CSelector> (processProcs.size() + 1), procedure, properties });

        if (procID != nullptr)
            *procID = processProcs.back().identifier;
    }

    return record (slot, line, addProcessProcResult);
}
