#pragma once

#include "BinaryXml.h"

#include <vector>

/** The hostile inputs that once crashed a host through a saved project or a preset file, made at
    the sizes they were found at. Each goes in through the way it was found: as the plug-in's
    state chunk from a host, as a compare slot's block (a host chunk's slot or a pasted state),
    or as a preset file. The engine tests feed them to the processor's own loaders in every
    build, the integration tests to the built bundle through the test host. */
namespace HostileInputs
{
enum class Entry
{
    hostState, // what a host hands setStateInformation (through JUCE's VST3 client in a bundle)
    slotBlock,
    presetFile
};

struct Input
{
    const char* name;
    Entry entry;
    juce::MemoryBlock bytes;
};

/** "<a>" depth times, then "</a>" as many times. */
inline juce::String nestedElements (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

inline juce::MemoryBlock hostChunkNesting (int depth)
{
    return binaryXmlOfText ("<PORVISCOStateV3_RESET isStateA=\"1\">" + nestedElements (depth) + "</PORVISCOStateV3_RESET>");
}

/** A slot state block of about the given size: the parameter state's root with elements nested inside. */
inline juce::MemoryBlock slotBlockNesting (size_t numBytes)
{
    const auto root = juce::String ("PORVISCOParamsV3_RESET");
    const auto depth = (int) ((numBytes - 16 - 2 * (size_t) root.length() - 5) / 7);
    return binaryXmlOfText ("<" + root + ">" + nestedElements (depth) + "</" + root + ">");
}

inline juce::MemoryBlock hostChunkWithSlotA (const juce::MemoryBlock& block)
{
    return binaryXmlOfText ("<PORVISCOStateV3_RESET isStateA=\"1\"><STATE_A>" + block.toBase64Encoding() + "</STATE_A></PORVISCOStateV3_RESET>");
}

/** A preset file: the root, its 15 PARAMs, then elements nested depth deep. */
inline juce::MemoryBlock presetFileNesting (int depth)
{
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PORVISCOParamsV3_RESET>\n");

    for (auto* id : { "bypassOn", "channelMode", "filterButton", "globalMix", "hpfHz", "inputGain", "limiterButton", "lpfHz",
                      "msDelayForPhase", "outputGain", "ts9BiteKnob", "ts9DriveKnob", "ts9LevelKnob", "ts9ToneKnob", "wetPolarity" })
        text << "  <PARAM id=\"" << id << "\" value=\"1.0\"/>\n";

    text << nestedElements (depth) << "\n</PORVISCOParamsV3_RESET>\n";
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** State that ends as JUCE's VST3 client ends the state it saves: an 8-byte zero, the private
    data section (here none), the section's size as a 64-bit little-endian number, "JUCEPrivateData". */
inline juce::MemoryBlock vst3TrailerClaiming (juce::uint64 privateDataSize)
{
    juce::MemoryOutputStream out;
    out.writeInt64 (0);
    out.writeInt64 ((juce::int64) privateDataSize);
    out << "JUCEPrivateData";
    return out.getMemoryBlock();
}

inline std::vector<Input> all()
{
    return {
        { "chunk nested 4,586 deep (32 KB)", Entry::hostState, hostChunkNesting (4586) },
        { "chunk nested 26,523 deep (185 KB)", Entry::hostState, hostChunkNesting (26523) },
        { "chunk whose slot A is a nested 1 MiB block", Entry::hostState, hostChunkWithSlotA (slotBlockNesting (1024 * 1024)) },
        { "slot block nested to 1 MiB", Entry::slotBlock, slotBlockNesting (1024 * 1024) },
        { "preset file nested 100,000 deep (700 KB)", Entry::presetFile, presetFileNesting (100000) },
        { "VST3 trailer claiming 2^64 - 4,000,000 bytes", Entry::hostState, vst3TrailerClaiming (0 - (juce::uint64) 4000000) },
        { "VST3 trailer claiming -4 MiB", Entry::hostState, vst3TrailerClaiming (0 - (juce::uint64) 4 * 1024 * 1024) },
        { "VST3 trailer claiming 1 GiB", Entry::hostState, vst3TrailerClaiming (1024 * 1024 * 1024) },
        // Whether the sizes above crash depends on what lies around the state in memory; this
        // one points the read at an address that never maps, for 16 bytes.
        { "VST3 trailer claiming 2^63 + 16 bytes", Entry::hostState, vst3TrailerClaiming (((juce::uint64) 1 << 63) + 16) },
    };
}
} // namespace HostileInputs
