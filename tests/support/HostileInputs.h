#pragma once

#include "BinaryXml.h"

#include <vector>

/** Hostile inputs: those that once crashed a host through a saved project or a preset file, made
    at the sizes they were found at, with those that would if the checks against them slipped
    (all()); and those that hold far more than the plug-in writes (withForeignContent()). Each
    goes in through one way such input comes: as the plug-in's state chunk from a host, as a
    compare slot's block (a host chunk's slot or a pasted state), or as a preset file. The engine
    tests feed them to the processor's own loaders in every build, the integration tests to the
    built bundle through the test host. */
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
    juce::String name;
    Entry entry;
    juce::MemoryBlock bytes;
};

/** "<a>" depth times, then "</a>" as many times. */
inline juce::String nestedElements (int depth)
{
    return juce::String::repeatedString ("<a>", depth) + juce::String::repeatedString ("</a>", depth);
}

/** Markup that ends before the deepest point of a nesting after it, where the parser goes on
    reading elements: an end tag, a comment, a CDATA section. Nothing deep must slip past the
    depth check behind any of it. */
struct MarkupBeforeDepth
{
    const char* text;
    const char* description;
};

inline constexpr MarkupBeforeDepth markupBeforeDepth[] = {
    { "<a></a>", "a closed element" },
    { "<a></a><!-- <b> -->", "a closed element and a comment" },
    { "<a></a><![CDATA[<b>]]>", "a closed element and a CDATA section" },
    { "<a><b></b><b/></a><a></a>", "closed elements within and beside each other" },
};

inline juce::MemoryBlock hostChunkAround (const juce::String& content)
{
    return binaryXmlOfText ("<PORVISCOStateV3_RESET isStateA=\"1\">" + content + "</PORVISCOStateV3_RESET>");
}

inline juce::MemoryBlock slotBlockAround (const juce::String& content)
{
    return binaryXmlOfText ("<PORVISCOParamsV3_RESET>" + content + "</PORVISCOParamsV3_RESET>");
}

/** A slot state block of about the given size: the parameter state's root with elements nested inside. */
inline juce::MemoryBlock slotBlockNesting (size_t numBytes)
{
    const auto root = juce::String ("PORVISCOParamsV3_RESET");
    const auto depth = (int) ((numBytes - 16 - 2 * (size_t) root.length() - 5) / 7);
    return slotBlockAround (nestedElements (depth));
}

inline juce::MemoryBlock hostChunkWithRootAttributes (const juce::String& attributes, const juce::MemoryBlock& blockOfA)
{
    return binaryXmlOfText ("<PORVISCOStateV3_RESET isStateA=\"1\"" + attributes + "><STATE_A>" + blockOfA.toBase64Encoding() + "</STATE_A></PORVISCOStateV3_RESET>");
}

inline juce::MemoryBlock hostChunkWithSlotA (const juce::MemoryBlock& block)
{
    return hostChunkWithRootAttributes ({}, block);
}

/** How much of the calling thread's processor time taking in or refusing any of these inputs may
    take (threadCpuMilliseconds; a busy machine stretches the clock's time, not this): a fraction of
    a second in a Release build and about one under the address sanitizer. The faults they show
    took many seconds, and a minute. */
constexpr double maxMilliseconds = 5000.0;

/** The value every parameter has in the inputs below that carry parameters. */
constexpr float parameterValue = 1.0f;

/** A parameter state as a preset file holds it: the root with the given attributes, its 15
    PARAMs at parameterValue, then the given content. */
inline juce::String parameterState (const juce::String& rootAttributes, const juce::String& content)
{
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PORVISCOParamsV3_RESET" + rootAttributes + ">\n");

    for (auto* id : { "bypassOn", "channelMode", "filterButton", "globalMix", "hpfHz", "inputGain", "limiterButton", "lpfHz",
                      "msDelayForPhase", "outputGain", "ts9BiteKnob", "ts9DriveKnob", "ts9LevelKnob", "ts9ToneKnob", "wetPolarity" })
        text << "  <PARAM id=\"" << id << "\" value=\"" << juce::String (parameterValue, 1) << "\"/>\n";

    text << content << "\n</PORVISCOParamsV3_RESET>\n";
    return text;
}

inline juce::MemoryBlock presetFile (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

/** A preset file: the root, its 15 PARAMs, then elements nested depth deep. */
inline juce::MemoryBlock presetFileNesting (int depth)
{
    return presetFile (parameterState ({}, nestedElements (depth)));
}

/** count different names as short as they can be, in descending order: the order in which JUCE's
    string pool, which takes in every name the XML parser reads, has the most work with them. */
inline juce::StringArray namesInDescendingOrder (int count)
{
    const juce::String digits ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"); // ascending
    int width = 1;

    for (auto capacity = digits.length(); capacity < count; capacity *= digits.length())
        ++width;

    juce::StringArray names;
    names.ensureStorageAllocated (count);

    for (int i = count; --i >= 0;)
    {
        juce::String name ("x");

        for (int place = width, rest = i; --place >= 0; rest /= digits.length())
            name += digits[rest % digits.length()];

        names.add (name);
    }

    return names;
}

/** " name=\"value\"" for each of count names. */
inline juce::String foreignAttributes (int count, const juce::String& value = {})
{
    juce::MemoryOutputStream text;

    for (const auto& name : namesInDescendingOrder (count))
        text << " " << name << "=\"" << value << "\"";

    return text.toString();
}

/** "<name/>" for each of count names. */
inline juce::String foreignElements (int count)
{
    juce::MemoryOutputStream text;

    for (const auto& name : namesInDescendingOrder (count))
        text << "<" << name << "/>";

    return text.toString();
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

/** Inputs within every size limit that hold far more than the plug-in writes, or things it
    never writes: each is taken with its parameters (all at parameterValue) and nothing else,
    and saves again at once. */
inline std::vector<Input> withForeignContent()
{
    const auto slotBlock = [] (const juce::String& rootAttributes, const juce::String& content = {}) { return binaryXmlOfText (parameterState (rootAttributes, content)); };

    // Each PARAM with as many attributes again, and a child.
    auto paramsWithExtras = parameterState ({}, {}).replace ("/>", foreignAttributes (7000) + "><PARAM id=\"ts9DriveKnob\" value=\"9.0\"/></PARAM>");

    return {
        { "chunk whose slot A has 100,000 root attributes (1.07 MB)", Entry::hostState, hostChunkWithSlotA (slotBlock (foreignAttributes (100000))) },
        { "chunk whose slot A has 50,000 root attributes", Entry::hostState, hostChunkWithSlotA (slotBlock (foreignAttributes (50000))) },
        { "chunk whose slot A has 12,500 root attributes", Entry::hostState, hostChunkWithSlotA (slotBlock (foreignAttributes (12500))) },
        { "chunk of 4 MiB with 80,000 root attributes", Entry::hostState, hostChunkWithRootAttributes (foreignAttributes (80000, juce::String::repeatedString ("0123456789", 4)), slotBlock ({})) },
        { "slot block with 100,000 root attributes", Entry::slotBlock, slotBlock (foreignAttributes (100000)) },
        { "slot block with 120,000 foreign children", Entry::slotBlock, slotBlock ({}, foreignElements (120000)) },
        { "slot block whose PARAMs have 7,000 attributes and a child each", Entry::slotBlock, binaryXmlOfText (paramsWithExtras) },
        { "preset file of 1 MiB with 100,000 root attributes", Entry::presetFile, presetFile (parameterState (foreignAttributes (100000, "12"), {})) },
        // JUCE's ValueTree::fromXml allocates the byte count a "base64:" attribute's value claims,
        // and throws for a negative one.
        { "slot block with a base64: attribute claiming 2,000,000,000 bytes", Entry::slotBlock, slotBlock (" base64:x=\"2000000000.AAAA\"") },
        { "preset file with a base64: attribute claiming -5 bytes", Entry::presetFile, presetFile (parameterState (" base64:x=\"-5.AAAA\"", {})) },
    };
}

/** What a parameter state holds beyond its PARAMs' "id" and "value": empty when nothing. */
inline juce::String foreignContentIn (const juce::XmlElement& state)
{
    if (state.getNumAttributes() > 0)
        return "a root attribute " + state.getAttributeName (0);

    for (const auto* child : state.getChildIterator())
    {
        const auto numOwnAttributes = (child->hasAttribute ("id") ? 1 : 0) + (child->hasAttribute ("value") ? 1 : 0);

        if (child->getTagName() != "PARAM" || child->getNumAttributes() != numOwnAttributes || child->getNumChildElements() > 0)
            return "a child " + child->getTagName() + " with " + juce::String (child->getNumAttributes()) + " attributes and " + juce::String (child->getNumChildElements()) + " children";
    }

    return {};
}

/** foreignContentIn the parameter state of each slot of a host chunk the plug-in saved, after
    the slot's tag; empty when neither holds any. */
inline juce::String foreignContentInSlotsOf (const juce::XmlElement& chunk)
{
    for (const juce::String tag : { "STATE_A", "STATE_B" })
    {
        juce::MemoryBlock block;

        if (! block.fromBase64Encoding (chunk.getChildElementAllSubText (tag, {})) || block.getSize() <= 9)
            return tag + ": no block";

        // The plug-in's own binary XML: its text sits between the 8-byte header and a zero.
        const auto state = juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9));

        if (state == nullptr)
            return tag + ": no parameter state";

        if (const auto found = foreignContentIn (*state); found.isNotEmpty())
            return tag + ": " + found;
    }

    return {};
}

inline std::vector<Input> all()
{
    std::vector<Input> inputs {
        { "chunk nested 4,586 deep (32 KB)", Entry::hostState, hostChunkAround (nestedElements (4586)) },
        { "chunk nested 26,523 deep (185 KB)", Entry::hostState, hostChunkAround (nestedElements (26523)) },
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

    for (const auto& before : markupBeforeDepth)
    {
        const auto content = before.text + nestedElements (100000);
        const auto after = juce::String (" nested 100,000 deep after ") + before.description;
        inputs.push_back ({ "chunk" + after, Entry::hostState, hostChunkAround (content) });
        inputs.push_back ({ "slot block" + after, Entry::slotBlock, slotBlockAround (content) });
        inputs.push_back ({ "preset file" + after, Entry::presetFile, presetFile (parameterState ({}, content)) });
    }

    return inputs;
}
} // namespace HostileInputs
