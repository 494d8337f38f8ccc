#include "AAX_CString.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace
{
// The value hosts expect: one below the largest 32-bit count, not the largest itself.
constexpr uint32_t maxLength = 0xFFFFFFFEu;

// Every double is a whole number of 2^-1074, so no double has more digits after the point:
// a larger precision would only add zeros, and the standard library sizes a buffer on the
// stack by the precision.
constexpr int32_t maxFractionDigits = std::numeric_limits<double>::digits - std::numeric_limits<double>::min_exponent;

const char* orEmpty (const char* text)
{
    return text != nullptr ? text : "";
}
} // namespace

AAX_CString::AAX_CString() = default;

AAX_CString::AAX_CString (const char* text)
    : AAX_IString(), mString (orEmpty (text))
{
}

AAX_CString::AAX_CString (const AAX_CString& other)
    : AAX_IString(), mString (other.mString)
{
}

AAX_CString::AAX_CString (const AAX_IString& other)
    : AAX_IString(), mString (orEmpty (other.Get()))
{
}

AAX_CString::~AAX_CString() = default;

uint32_t AAX_CString::Length() const
{
    return static_cast<uint32_t> (mString.size());
}

uint32_t AAX_CString::MaxLength() const
{
    return maxLength;
}

const char* AAX_CString::Get() const
{
    return mString.c_str();
}

void AAX_CString::Set (const char* text)
{
    mString.assign (orEmpty (text));
}

AAX_IString& AAX_CString::operator= (const char* text)
{
    Set (text);
    return *this;
}

AAX_IString& AAX_CString::operator= (const AAX_IString& other)
{
    if (&other != this)
        Set (other.Get());

    return *this;
}

AAX_CString& AAX_CString::operator= (const AAX_CString& other)
{
    mString = other.mString;
    return *this;
}

void AAX_CString::Clear()
{
    mString.clear();
}

void AAX_CString::Append (const char* text)
{
    mString.append (orEmpty (text));
}

void AAX_CString::AppendNumber (double value, int32_t precision)
{
    // A new stream takes the global locale, which may use a comma or group digits.
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream << std::fixed << std::setprecision (std::min (precision, maxFractionDigits)) << value;
    mString.append (stream.str());
}

void AAX_CString::Erase (uint32_t position, uint32_t count)
{
    // std::string limits the count to what follows the position, and throws
    // std::out_of_range for a position beyond the end.
    mString.erase (position, count);
}

char& AAX_CString::operator[] (uint32_t index)
{
    return mString[index];
}

const char& AAX_CString::operator[] (uint32_t index) const
{
    return mString[index];
}

bool AAX_CString::operator!= (const char* text) const
{
    // Compared as C texts: a NUL written through operator[] ends the text, as it does for Get().
    return std::strcmp (mString.c_str(), orEmpty (text)) != 0;
}

bool AAX_CString::ToDouble (double* result) const
{
    if (result == nullptr)
        return false;

    std::istringstream stream (mString);
    stream.imbue (std::locale::classic());

    double value = 0.0;
    const bool read = static_cast<bool> (stream >> value);
    *result = read ? value : 0.0;
    return read;
}

const char* AAX_CString::CString() const
{
    return mString.c_str();
}

void AAX_CString::SubString (uint32_t count, AAX_IString* target) const
{
    if (target != nullptr)
        target->Set (mString.substr (0, count).c_str());
}
