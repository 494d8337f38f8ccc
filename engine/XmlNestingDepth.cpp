#include "XmlNestingDepth.h"

namespace
{
using Text = juce::CharPointer_UTF8;

Text endOfName (Text p) noexcept
{
    while (XmlNestingDepth::isNameCharacter (*p))
        ++p;

    return p;
}

bool startsWith (Text p, const char* ascii) noexcept
{
    return p.compareUpTo (juce::CharPointer_ASCII (ascii), (int) std::strlen (ascii)) == 0;
}

constexpr const char* cdataStart = "<![CDATA[";

/** One reading position in the text, moved as XmlDocument moves its own; each member mirrors
    the parser's member of the same role. */
class Reader
{
public:
    explicit Reader (Text textToRead) : p (textToRead) {}

    /** What readNextElement found. */
    enum class Element
    {
        none,       // no element: the caller's content ends here
        closed,     // an element without content, or one broken off before its '>'
        withContent // a start tag ended by '>': its content follows
    };

    /** As readNextElement, up to where it would call readChildElements. */
    Element readStartTag()
    {
        skipWhitespaceCommentsAndInstructions();

        if (outOfData || *p != '<')
            return Element::none;

        ++p;

        if (endOfName (p) == p)
        {
            skipWhitespaceCommentsAndInstructions(); // the parser allows a gap after '<'

            if (endOfName (p) == p)
                return Element::none;
        }

        p = endOfName (p);

        for (;;)
        {
            skipWhitespaceCommentsAndInstructions();
            const auto c = *p;

            if (c == '/' && p[1] == '>')
            {
                p += 2;
                return Element::closed;
            }

            if (c == '>')
            {
                ++p;
                return Element::withContent;
            }

            if (! XmlNestingDepth::isNameCharacter (c))
                return Element::closed;

            p = endOfName (p);
            skipWhitespaceCommentsAndInstructions();

            if (readNextCharacter() != '=')
                return Element::closed;

            skipWhitespaceCommentsAndInstructions();

            if (*p != '"' && *p != '\'')
                return Element::closed;

            skipQuotedValue();
        }
    }

    /** As readChildElements, up to the next element it would read (true) or the end of the
        content (false): an end tag, the end of the text or an error that stops it. */
    bool readContentUpToNextElement()
    {
        for (;;)
        {
            const auto beforeWhitespace = p;
            skipWhitespaceCommentsAndInstructions();

            if (outOfData)
                return false;

            if (*p == '<')
            {
                if (p[1] == '/')
                {
                    if (const auto end = p.indexOf ((juce::juce_wchar) '>'); end >= 0)
                        p += end + 1;

                    return false;
                }

                if (! startsWith (p, cdataStart))
                    return true;

                p += (int) std::strlen (cdataStart);
                skipCData();
                continue;
            }

            p = beforeWhitespace;

            // No progress means a processing instruction before text, which the parser never
            // returns from; UntrustedXml refuses that text on its own, so the reading just ends.
            if (! skipCharacterData() || p == beforeWhitespace)
                return false;
        }
    }

private:
    juce::juce_wchar readNextCharacter() noexcept
    {
        const auto c = p.getAndAdvance();

        if (c == 0)
        {
            outOfData = true;
            --p;
        }

        return c;
    }

    /** As skipNextWhiteSpace: white space, comments and processing instructions. */
    void skipWhitespaceCommentsAndInstructions()
    {
        for (;;)
        {
            p.incrementToEndOfWhitespace();

            if (p.isEmpty())
            {
                outOfData = true;
                return;
            }

            if (startsWith (p, "<!--"))
            {
                if (! skipPast (4, "-->"))
                    return;

                continue;
            }

            if (startsWith (p, "<?"))
            {
                if (! skipPast (2, "?>"))
                    return;

                continue;
            }

            return;
        }
    }

    bool skipPast (int offset, const char* end)
    {
        p += offset;
        const auto index = p.indexOf (juce::CharPointer_ASCII (end));

        if (index < 0)
        {
            outOfData = true;
            return false;
        }

        p += index + (int) std::strlen (end);
        return true;
    }

    /** As readQuotedString, from the opening quote. */
    void skipQuotedValue()
    {
        const auto quote = readNextCharacter();

        while (! outOfData)
        {
            const auto c = readNextCharacter();

            if (c == quote)
                return;

            --p;

            if (c == '&')
            {
                skipReference();
                continue;
            }

            for (;;)
            {
                const auto character = *p;

                if (character == quote)
                {
                    ++p;
                    return;
                }

                if (character == '&')
                    break;

                if (character == 0)
                {
                    outOfData = true;
                    break;
                }

                ++p;
            }
        }
    }

    /** As readEntity, from the '&'. What it yields never starts markup that is parsed again:
        a whole reference gives one character or an entity's own name. */
    void skipReference()
    {
        ++p;

        for (const auto* entity : { "amp;", "quot;", "apos;", "lt;", "gt;" })
        {
            if (p.compareIgnoreCaseUpTo (juce::CharPointer_ASCII (entity), (int) std::strlen (entity)) == 0)
            {
                p += (int) std::strlen (entity);
                return;
            }
        }

        if (*p != '#')
        {
            if (const auto semicolon = p.indexOf ((juce::juce_wchar) ';'); semicolon >= 0)
                p += semicolon + 1;
            else
                outOfData = true;

            return;
        }

        ++p;

        if (*p == 'x' || *p == 'X')
        {
            ++p;

            for (int numDigits = 1; *p != ';'; ++p, ++numDigits)
                if (juce::CharacterFunctions::getHexDigitValue (*p) < 0 || numDigits > 8)
                    break;
        }
        else if (juce::CharacterFunctions::isDigit (*p))
        {
            // The parser takes whatever follows the first digit as digits, up to ';' or twelve of them.
            for (int numDigits = 1; *p != ';'; ++p, ++numDigits)
                if (*p == 0 || numDigits > 12)
                    break;
        }
        else
        {
            return;
        }

        // The parser steps over the character it stopped at, the end of the text included: a
        // whole reference ends in ';', so only this reading needs the guard.
        if (*p != 0)
            ++p;
    }

    void skipCData()
    {
        for (; ! p.isEmpty(); ++p)
        {
            if (startsWith (p, "]]>"))
            {
                p += 3;
                return;
            }
        }

        outOfData = true;
    }

    /** A run of text, references and comments up to the next '<'; false where the content ends. */
    bool skipCharacterData()
    {
        for (;;)
        {
            const auto c = *p;

            if (c == '<')
            {
                if (! startsWith (p, "<!--"))
                    return true;

                if (! skipPast (4, "-->"))
                    return false;

                continue;
            }

            if (c == 0)
            {
                outOfData = true;
                return false;
            }

            if (c == '&')
            {
                skipReference();
                continue;
            }

            while (*p != '<' && *p != '&' && *p != 0)
                ++p;
        }
    }

    Text p;
    bool outOfData = false;
};
} // namespace

bool XmlNestingDepth::isNameCharacter (juce::juce_wchar c) noexcept
{
    return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_' || c == '-' || c == ':' || c == '.';
}

int XmlNestingDepth::measure (juce::CharPointer_UTF8 text, int stopAbove)
{
    Reader reader (text);
    int depth = 0, deepest = 0;

    for (;;)
    {
        const auto element = reader.readStartTag();

        if (element == Reader::Element::withContent)
        {
            deepest = juce::jmax (deepest, ++depth);

            if (deepest > stopAbove)
                return deepest;
        }
        else if (depth == 0)
        {
            return deepest; // the parser reads one document element and stops
        }
        else if (element == Reader::Element::none)
        {
            // No element where one was due ends the content it belongs to.
            if (--depth == 0)
                return deepest;
        }

        while (! reader.readContentUpToNextElement())
            if (--depth == 0)
                return deepest;
    }
}
