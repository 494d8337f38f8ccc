/*
 * Checks the text that AAX::Exception::Any and ResultError report through What. Any appends "
 * func:" and " line:" parts only when they are non-empty, and copies and assignments keep that
 * text. ResultError describes a result code by name and number and is still caught as an Any.
 */
#include "AAX_Exception.h"

#include <gtest/gtest.h>

TEST (AAX_ExceptionAny, DescriptionAddsFunctionAndLineOnlyWhenGiven)
{
    struct Case
    {
        const char* function;
        const char* line;
        const char* expected;
    };

    // An empty string means the part is left out. The four rows cover each combination of function
    // and line.
    for (const auto& c : { Case { "", "", "chunk too short" },
                           Case { "SetChunk", "", "chunk too short func:SetChunk" },
                           Case { "", "692", "chunk too short line:692" },
                           Case { "SetChunk", "692", "chunk too short func:SetChunk line:692" } })
        EXPECT_EQ (AAX::Exception::Any ("chunk too short", c.function, c.line).What(), c.expected);

    // The one-argument constructor gives the same text as passing two empty strings.
    EXPECT_EQ (AAX::Exception::Any ("chunk too short").What(), "chunk too short");
}

TEST (AAX_ExceptionAny, CopiesKeepTheDescription)
{
    const AAX::Exception::Any original ("lost", "Initialize", "137");
    AAX::Exception::Any assigned ("other");
    // Assignment must replace the target's own text, "other", with the source's full description.
    assigned = original;

    EXPECT_EQ (AAX::Exception::Any (original).What(), "lost func:Initialize line:137");
    EXPECT_EQ (assigned.What(), "lost func:Initialize line:137");
}

TEST (AAX_ExceptionResultError, DescribesTheResultByNameAndNumber)
{
    struct Case
    {
        AAX_Result result;
        const char* expected;
    };

    // Known codes are given by their names. -20700 is labelled as plug-in defined, while -20051
    // and 7 have no name, and 0 is named AAX_SUCCESS.
    for (const auto& c : { Case { -20004, "AAX_ERROR_NULL_OBJECT (-20004)" },
                           Case { -20700, "plug-in defined error (-20700)" },
                           Case { -20051, "<unknown error code> (-20051)" },
                           Case { 7, "<unknown error code> (7)" },
                           Case { 0, "AAX_SUCCESS (0)" } })
    {
        const AAX::Exception::ResultError error (c.result);
        EXPECT_EQ (error.What(), c.expected);
        EXPECT_EQ (error.Result(), c.result);
    }
}

TEST (AAX_ExceptionResultError, IsCaughtAsAnyWithItsDescription)
{
    try
    {
        throw AAX::Exception::ResultError (-20009);
    }
    catch (const AAX::Exception::Any& error)
    {
        EXPECT_EQ (error.What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
        // Catching by reference keeps the dynamic type, so the caught Any is still the thrown
        // ResultError and its result can be read back.
        ASSERT_NE (dynamic_cast<const AAX::Exception::ResultError*> (&error), nullptr);
        EXPECT_EQ (dynamic_cast<const AAX::Exception::ResultError&> (error).Result(), -20009);
    }
}
