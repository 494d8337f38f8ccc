#include "AAX_CString.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace
{
constexpr uint32_t expectedMaxLength = 4294967294u;

/** A host's own string: not an AAX_CString, reached only through the interface. Its Length()
    deliberately disagrees with Get() so that a copy shows which one it used. */
class HostString : public AAX_IString
{
public:
    explicit HostString (const char* initialText)
        : text (initialText)
    {
    }

    // Fixed at 2, so a copy that trusted Length() would cut "Level" to "Le".
    uint32_t Length() const override { return 2; }
    uint32_t MaxLength() const override { return 31; }
    const char* Get() const override { return text; }
    // Stores into stored and leaves text alone, so Get() keeps returning the initial text and the
    // tests read stored to see what was handed over.
    void Set (const char* newText) override { stored = newText; }

    AAX_IString& operator= (const char* newText) override
    {
        Set (newText);
        return *this;
    }

    AAX_IString& operator= (const AAX_IString& other) override
    {
        Set (other.Get());
        return *this;
    }

    const char* text;
    std::string stored = "untouched";
};

/** Installs a global C++ locale that writes "1.234,5", restoring the previous one afterwards. */
class ScopedCommaLocale
{
public:
    // std::locale::global returns the previous global locale, which is kept for the destructor;
    // the new locale owns the facet, created with a zero reference count.
    ScopedCommaLocale()
        : previous (std::locale::global (std::locale (std::locale::classic(), new CommaNumpunct)))
    {
    }

    ~ScopedCommaLocale() { std::locale::global (previous); }

private:
    struct CommaNumpunct : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Digits grouped in threes with '.' between them, so a writer that followed this locale
        // would give "1.234,500".
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous;
};
} // namespace

TEST (AAX_CString, DefaultStringIsEmptyWithATextThatIsNeverNull)
{
    const AAX_CString text;

    EXPECT_EQ (text.Length(), 0u);
    ASSERT_NE (text.Get(), nullptr);
    EXPECT_STREQ (text.Get(), "");
    // Both accessors return the very same pointer.
    EXPECT_EQ (text.CString(), text.Get());
}

TEST (AAX_CString, KeepsBytesWithoutConversion)
{
    const char utf8[] = "Gain \xC3\xA9\xFF";
    const AAX_CString text (utf8);

    // The length counts bytes, so each non-ASCII byte is counted and kept unchanged.
    EXPECT_EQ (text.Length(), sizeof (utf8) - 1);
    EXPECT_EQ (std::string (text.Get()), std::string (utf8));
}

TEST (AAX_CString, MaxLengthIsOneBelowTheLargest32BitValueWhateverTheContents)
{
    EXPECT_EQ (AAX_CString().MaxLength(), expectedMaxLength);
    EXPECT_EQ (AAX_CString ("Drive").MaxLength(), expectedMaxLength);
}

TEST (AAX_CString, NullTextReadsAsEmptyEverywhere)
{
    EXPECT_STREQ (AAX_CString (nullptr).Get(), "");

    AAX_CString set ("Tone");
    set.Set (nullptr);
    EXPECT_STREQ (set.Get(), "");

    AAX_CString assigned ("Tone");
    assigned = static_cast<const char*> (nullptr);
    EXPECT_STREQ (assigned.Get(), "");

    AAX_CString appended ("Tone");
    // Appending null adds nothing and keeps the text.
    appended.Append (nullptr);
    EXPECT_STREQ (appended.Get(), "Tone");

    // A default string compares equal to null, as if null were the empty text.
    EXPECT_FALSE (AAX_CString() != nullptr);
    EXPECT_TRUE (AAX_CString ("Tone") != nullptr);

    const HostString nullHostString (nullptr);
    EXPECT_STREQ (AAX_CString (nullHostString).Get(), "");

    AAX_CString assignedFromHost ("Tone");
    assignedFromHost = nullHostString;
    EXPECT_STREQ (assignedFromHost.Get(), "");
}

TEST (AAX_CString, CopiesExactlyWhatAHostStringsGetReturns)
{
    const HostString host ("Level");

    EXPECT_STREQ (AAX_CString (host).Get(), "Level");

    AAX_CString assigned ("Drive");
    AAX_IString& throughInterface = assigned;
    // Assignment through AAX_IString& reaches the AAX_CString override; length 5 shows the text
    // came from Get() and not from the host's Length() of 2.
    throughInterface = host;
    EXPECT_STREQ (assigned.Get(), "Level");
    EXPECT_EQ (assigned.Length(), 5u);
}

TEST (AAX_CString, CopiesAreIndependent)
{
    AAX_CString original ("Bite");
    const AAX_CString copied (original);
    AAX_CString assigned;
    assigned = original;

    // Changing the original afterwards leaves both copies as they were.
    original.Append (" knob");

    EXPECT_STREQ (copied.Get(), "Bite");
    EXPECT_STREQ (assigned.Get(), "Bite");
    EXPECT_STREQ (original.Get(), "Bite knob");
}

TEST (AAX_CString, SelfAssignmentLeavesTheContentsUnchanged)
{
    // A NUL inside the text shows a self-assignment that went through Get(): it would cut the
    // text there.
    AAX_CString text ("Level");
    text[2] = '\0';
    auto& sameText = text; // keeps the compiler from flagging the deliberate self-assignment

    text = sameText;
    // All five bytes survive, including the NUL written at index 2.
    EXPECT_EQ (text.Length(), 5u);

    text = static_cast<const AAX_IString&> (sameText);
    EXPECT_EQ (text.Length(), 5u);
    EXPECT_EQ (text[3], 'e');

    // A char pointer is read only up to the NUL, so assignment and Set from Get() both leave "Le".
    text = sameText.Get();
    EXPECT_STREQ (text.Get(), "Le");

    text.Set (sameText.Get());
    EXPECT_STREQ (text.Get(), "Le");
}

TEST (AAX_CString, ClearAndAppend)
{
    AAX_CString text ("Input");
    text.Append (" Gain");
    EXPECT_STREQ (text.Get(), "Input Gain");

    text.Clear();
    EXPECT_EQ (text.Length(), 0u);
    EXPECT_STREQ (text.Get(), "");
}

TEST (AAX_CString, EraseStopsAtTheEnd)
{
    struct Case
    {
        uint32_t position;
        uint32_t count;
        const char* expected;
    };

    // At most count bytes go, stopping at the end: from 3, ten leave "0.5"; position 5 equals the
    // length and erases nothing; a count of 0xFFFFFFFF from 1 leaves "0".
    for (const auto& c : { Case { 3, 10, "0.5" },
                           Case { 4, 1, "0.50" },
                           Case { 5, 1, "0.500" },
                           Case { 0, 0, "0.500" },
                           Case { 0, 5, "" },
                           Case { 1, 0xFFFFFFFFu, "0" } })
    {
        AAX_CString text ("0.500");
        text.Erase (c.position, c.count);
        EXPECT_STREQ (text.Get(), c.expected) << "position " << c.position << ", count " << c.count;
    }
}

TEST (AAX_CString, EraseBeyondTheEndThrowsAndChangesNothing)
{
    AAX_CString text ("0.500");

    // Positions past the length, 6 or the largest 32-bit value, throw std::out_of_range and leave
    // the text as it was.
    EXPECT_THROW (text.Erase (6, 1), std::out_of_range);
    EXPECT_THROW (text.Erase (0xFFFFFFFFu, 0), std::out_of_range);
    EXPECT_STREQ (text.Get(), "0.500");
}

TEST (AAX_CString, IndexOperatorReadsAndWritesBytes)
{
    AAX_CString text ("Tone");
    text[0] = 'B';

    EXPECT_EQ (static_cast<const AAX_CString&> (text)[3], 'e');
    EXPECT_STREQ (text.Get(), "Bone");
}

TEST (AAX_CString, InequalityComparesUpToAndIncludingTheNul)
{
    struct Case
    {
        const char* text;
        const char* other;
        bool differs;
    };

    // "Drive" against "Driv" differs because the comparison runs through the terminating NUL, so a
    // prefix does not count as equal.
    for (const auto& c : { Case { "Drive", "Drive", false },
                           Case { "Drive", "Drivf", true },
                           Case { "Drive", "Driv", true },
                           Case { "Driv", "Drive", true },
                           Case { "", "", false },
                           Case { "", "x", true } })
        EXPECT_EQ (AAX_CString (c.text) != c.other, c.differs) << '"' << c.text << "\" against \"" << c.other << '"';
}

TEST (AAX_CString, InequalityEndsAtANulWrittenIntoTheText)
{
    AAX_CString text ("Drive");
    text[2] = '\0';

    // The NUL written at index 2 ends the text for comparison, so it matches "Dr".
    EXPECT_FALSE (text != "Dr");
    EXPECT_TRUE (text != "Drive");
}

TEST (AAX_CString, AppendNumberWritesFixedNotationWithTheGivenDigits)
{
    struct Case
    {
        double value;
        int32_t precision;
        const char* expected;
    };

    // Fixed notation rounds to the given digits: 2/3 gives "0.667", 1e7 is written out in full,
    // and precision 0 rounds 2.6 to "3" with no point.
    for (const auto& c : { Case { 0.5, 3, "0.500" },
                           Case { 1.0, 3, "1.000" },
                           Case { -0.25, 3, "-0.250" },
                           Case { 2.0 / 3.0, 3, "0.667" },
                           Case { 12345.6789, 3, "12345.679" },
                           Case { 1.0e7, 3, "10000000.000" },
                           Case { 2.6, 0, "3" },
                           Case { -7.04, 1, "-7.0" } })
    {
        AAX_CString text;
        text.AppendNumber (c.value, c.precision);
        EXPECT_STREQ (text.Get(), c.expected) << c.value << " with precision " << c.precision;
    }
}

TEST (AAX_CString, AppendNumberStopsAtTheDigitsADoubleCanHave)
{
    // The smallest double is 2^-1074: exactly 1074 digits after the point, the last one a 5.
    const auto smallest = std::numeric_limits<double>::denorm_min();

    AAX_CString exact;
    exact.AppendNumber (smallest, 1074);
    const std::string digits (exact.Get());
    // "0." followed by 1074 digits: every digit of the exact value is written.
    ASSERT_EQ (digits.size(), 2u + 1074u);
    EXPECT_EQ (digits.substr (0, 8), "0.000000");
    EXPECT_EQ (digits.back(), '5');

    // Larger precisions, up to the int32 maximum, are expected to give the same text, with no
    // zeros padded after the exact digits.
    for (const int32_t precision : { 1075, 100000, std::numeric_limits<int32_t>::max() })
    {
        AAX_CString text;
        text.AppendNumber (smallest, precision);
        EXPECT_STREQ (text.Get(), exact.Get()) << "precision " << precision;
    }
}

TEST (AAX_CString, AppendNumberAppendsToTheText)
{
    AAX_CString text ("Gain ");
    text.AppendNumber (-3.5, 2);

    EXPECT_STREQ (text.Get(), "Gain -3.50");
}

TEST (AAX_CString, ToDoubleReadsANumberFromTheStart)
{
    struct Case
    {
        const char* text;
        bool read;
        double expected;
    };

    // A number must begin the text after any whitespace, and whatever follows it is ignored; on
    // failure the result becomes 0.0 rather than keeping 99.0.
    for (const auto& c : { Case { "abc", false, 0.0 },
                           Case { "", false, 0.0 },
                           Case { "  ", false, 0.0 },
                           Case { "-", false, 0.0 },
                           Case { "  1.5dB", true, 1.5 },
                           Case { "\t\n-2.25", true, -2.25 },
                           Case { "1e3 Hz", true, 1000.0 },
                           Case { "42", true, 42.0 } })
    {
        double result = 99.0;
        EXPECT_EQ (AAX_CString (c.text).ToDouble (&result), c.read) << '"' << c.text << '"';
        EXPECT_EQ (result, c.expected) << '"' << c.text << '"';
    }
}

TEST (AAX_CString, ToDoubleWithoutATargetReportsFailure)
{
    EXPECT_FALSE (AAX_CString ("1.5").ToDouble (nullptr));
}

TEST (AAX_CString, NumbersIgnoreTheGlobalLocale)
{
    // Under the comma locale, writing and reading still use '.' and no grouping.
    const ScopedCommaLocale commaLocale;

    AAX_CString written;
    written.AppendNumber (1234.5, 3);
    EXPECT_STREQ (written.Get(), "1234.500");

    double read = 0.0;
    EXPECT_TRUE (AAX_CString ("1234.5").ToDouble (&read));
    EXPECT_EQ (read, 1234.5);
}

TEST (AAX_CString, SubStringHandsTheFirstBytesToTheTargetsSet)
{
    struct Case
    {
        uint32_t count;
        const char* expected;
    };

    const AAX_CString text ("Drive");

    // The first count bytes go to the target's Set: 31 is beyond the length and gives the whole
    // text, and 0 gives an empty one.
    for (const auto& c : { Case { 3, "Dri" }, Case { 5, "Drive" }, Case { 31, "Drive" }, Case { 0, "" } })
    {
        HostString target ("");
        text.SubString (c.count, &target);
        EXPECT_EQ (target.stored, c.expected) << "count " << c.count;
    }

    // A null target is accepted and the source stays unchanged.
    text.SubString (3, nullptr);
    EXPECT_STREQ (text.Get(), "Drive");
}
