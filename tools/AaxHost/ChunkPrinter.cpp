/*
 * Prints saved chunks as text. Each chunk gets a line with its identifier and then either the
 * error, the size, or, for the parameter chunk, its name, size and version followed by one line
 * per parameter. Each parameter's record is looked up in the chunk with the library's parser by
 * the parameter's identifier, trying double, then int32, then string.
 */
#include "ChunkPrinter.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"

#include <charconv>
#include <iomanip>

namespace
{
/** The shortest text that reads back as the same double. */
std::string textOf (double value)
{
    char text[32];
    // 32 characters hold the shortest round-trip form of any double, so to_chars always has room
    // here.
    const auto end = std::to_chars (std::begin (text), std::end (text), value).ptr;
    return { text, end };
}

void printRecords (std::ostream& out, const ChunkRecord& record, const std::vector<EffectInstance::Parameter>& parameters)
{
    const auto data = record.data();
    out << "  header" << std::hex << std::setfill ('0');

    // Up to four leading data bytes, each as two hex digits. The cast keeps a uint8_t from
    // printing as a character.
    for (size_t i = 0; i < std::min<size_t> (4, data.size()); ++i)
        out << " " << std::setw (2) << static_cast<int> (data[i]);

    // Restores decimal output and space fill, which stay set on the stream, before later numbers
    // are written.
    out << std::dec << std::setfill (' ') << "\n";

    AAX_CChunkDataParser parser;
    parser.LoadChunk (record.get(), record.size());

    for (const auto& parameter : parameters)
    {
        const auto* const name = parameter.identifier.c_str();
        double doubleValue = 0.0;
        int32_t int32Value = 0;
        AAX_CString text;

        // The first type found wins, so a name stored both as a double and as an int32 prints as a
        // double.
        if (parser.FindDouble (name, &doubleValue))
            out << "  d_ " << name << " " << textOf (doubleValue) << "\n";
        else if (parser.FindInt32 (name, &int32Value))
            out << "  l_ " << name << " " << int32Value << "\n";
        else if (parser.FindString (name, &text))
            out << "  r_ " << name << " \"" << text.Get() << "\"\n";
        else
            out << "  no record for " << name << "\n";
    }
}
} // namespace

void printChunks (std::ostream& out, const std::vector<EffectInstance::SavedChunk>& chunks, const std::vector<EffectInstance::Parameter>& parameters)
{
    out << "chunks: " << chunks.size() << "\n";

    for (const auto& chunk : chunks)
    {
        const auto* const header = chunk.record.get();
        out << "chunk '" << ChunkRecord::textOf (chunk.identifier) << "'";

        // A failed chunk's record holds no data, so only the result is printed for it.
        if (chunk.result != AAX_SUCCESS)
        {
            out << ": not saved, " << chunk.result << "\n";
            continue;
        }

        if (chunk.identifier != cParameterChunkID)
        {
            out << ": " << header->fSize << " bytes\n";
            continue;
        }

        out << " \"" << chunk.record.name() << "\": " << header->fSize << " bytes, version " << header->fVersion << "\n";
        printRecords (out, chunk.record, parameters);
    }
}
