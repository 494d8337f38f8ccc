/*
 * Collects every run of name characters in the text as views into its UTF-8 bytes, then sorts them
 * and drops duplicates. Only when the number of distinct runs is within maxNames does it collect
 * the pool's garbage and make one Identifier per run, in sorted order, which pools each name.
 */
#include "PooledXmlNames.h"
#include "XmlNestingDepth.h"

#include <algorithm>
#include <string_view>

PooledXmlNames::PooledXmlNames (const juce::String& text, size_t maxNames)
{
    // As UTF-8 bytes: their order is that of the code points, which the pool sorts by.
    std::vector<std::string_view> runs;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        if (! XmlNestingDepth::isNameCharacter (*p))
        {
            ++p;
            continue;
        }

        const auto start = p;

        while (XmlNestingDepth::isNameCharacter (*p))
            ++p;

        // The views point into the text's own buffer, which stays alive for the whole constructor.
        runs.emplace_back (start.getAddress(), (size_t) (p.getAddress() - start.getAddress()));
    }

    std::sort (runs.begin(), runs.end());
    // A name that appears many times is pooled once.
    runs.erase (std::unique (runs.begin(), runs.end()), runs.end());

    // Over the limit, names stays empty and allPooled stays false.
    if (runs.size() > maxNames)
        return;

    juce::StringPool::getGlobalPool().garbageCollect();
    names.reserve (runs.size());

    for (const auto& run : runs)
        names.emplace_back (juce::String::CharPointerType (run.data()), juce::String::CharPointerType (run.data() + run.size()));

    allPooled = true;
}
