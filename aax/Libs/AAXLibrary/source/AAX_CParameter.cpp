/*
 * AAX_CParameterValue holds a fixed-size copy of the identifier and an atomic value.
 * AAX_CParameter<T> adds a name, shortened names keyed by length, cloned taper and display
 * delegates that it owns and deletes, and an optional automation delegate. SetValue maps a real
 * value to normalized form through the taper. With an automation delegate, it only asks the host
 * through a touch, set and release sequence, and the host's answer arrives through
 * UpdateNormalizedValue. Without one, it calls UpdateNormalizedValue itself. UpdateNormalizedValue
 * stores the real value and reports it back to the host. Only the float instantiations are
 * compiled.
 */
#include "AAX_CParameter.h"

#include "AAX_Assert.h"
#include "AAX_IAutomationDelegate.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace
{
// What the constructor gives a new parameter, which is always continuous (type 1).
constexpr int32_t continuousType = 1;
// The constructor applies this count before it sets the default value.
constexpr uint32_t continuousNumberOfSteps = 128;

/** Writes the value when the target has the value's own type; every other typed read answers
    false and writes nothing. */
template<typename Target, typename T>
bool readAs (T value, Target* target)
{
    // Only an exact type match writes. For a float value, GetValueAsFloat succeeds, while the
    // bool, int32, double and string reads all answer false.
    if constexpr (std::is_same_v<Target, T>)
    {
        if (target != nullptr)
        {
            *target = value;
            return true;
        }
    }

    return false;
}

/** Sets the parameter when the value has the parameter's own type; others are refused. */
template<typename Given, typename T>
bool setAs (AAX_CParameter<T>& parameter, Given value)
{
    // No conversion is done: SetValueWithDouble on a float parameter answers false. An accepted
    // value goes through SetValue, so it may only be requested from the host.
    if constexpr (std::is_same_v<Given, T>)
    {
        parameter.SetValue (value);
        return true;
    }

    return false;
}

/** Whether the value lies within the taper's bounds. */
template<typename T>
bool liesInRange (const AAX_ITaperDelegate<T>& taper, T value)
{
    // Both bounds are inclusive, so a value equal to the minimum or maximum lies in range.
    return ! (value > taper.GetMaximumValue() || value < taper.GetMinimumValue());
}

/** The delegate as the parameter's value type wants it, cloned; null for a delegate of
    another value type. */
template<typename Typed, typename Base>
Typed* cloneAs (const Base& delegate)
{
    // A delegate built for another value type fails the cast and yields null. The parameter then
    // has no taper or display, and the setters that need one do nothing.
    const auto* typed = dynamic_cast<const Typed*> (&delegate);
    return typed != nullptr ? typed->Clone() : nullptr;
}
} // namespace

//==============================================================================
template<typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (AAX_CParamID identifier, T value)
    : mIdentifier {}, mValue (value)
{
    // Too long an identifier is cut short rather than refused.
    SetIdentifier (identifier);
}

template<typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (const AAX_CParameterValue& other)
    : AAX_IParameterValue(), mIdentifier {}, mValue (other.Get())
{
    // The whole buffer is copied, terminator included, so the copy keeps the stored identifier
    // byte for byte. The value is read through Get, which is atomic.
    std::memcpy (mIdentifier, other.mIdentifier, sizeof (mIdentifier));
}

template<typename T>
AAX_CParameterValue<T>::~AAX_CParameterValue() = default;

template<typename T>
AAX_IParameterValue* AAX_CParameterValue<T>::Clone() const
{
    return new AAX_CParameterValue (*this);
}

template<typename T>
AAX_CParamID AAX_CParameterValue<T>::Identifier() const
{
    return mIdentifier;
}

// clang-format off
template<typename T> bool AAX_CParameterValue<T>::GetValueAsBool (bool* value) const { return readAs (Get(), value); }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsInt32 (int32_t* value) const { return readAs (Get(), value); }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsFloat (float* value) const { return readAs (Get(), value); }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsDouble (double* value) const { return readAs (Get(), value); }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsString (AAX_IString* value) const { return readAs (Get(), value); }
// clang-format on

template<typename T>
T AAX_CParameterValue<T>::Get() const
{
    // Relaxed ordering makes the read atomic but orders no other memory around it.
    return mValue.load (std::memory_order_relaxed);
}

template<typename T>
void AAX_CParameterValue<T>::Set (T value)
{
    mValue.store (value, std::memory_order_relaxed);
}

template<typename T>
void AAX_CParameterValue<T>::SetIdentifier (AAX_CParamID identifier)
{
    const auto* const text = identifier != nullptr ? identifier : "";

    // Never reads past the bytes that could be stored.
    const auto len = strnlen (text, eParameterDefaultMaxIdentifierSize);
    // In a build where the assertion is inactive, too long an identifier is not reported, only cut
    // short below.
    AAX_ASSERT_IN_FILE_AT_LINE (AAX_CParameterHeaderPath, 204, len < eParameterDefaultMaxIdentifierSize);

    // An identifier of eParameterDefaultMaxIdentifierSize characters or more keeps only its first
    // eParameterDefaultMaxIdentifierSize - 1, which leaves room for the terminator.
    const auto stored = len < eParameterDefaultMaxIdentifierSize ? len : eParameterDefaultMaxIdentifierSize - 1;
    std::memcpy (mIdentifier, text, stored);
    mIdentifier[stored] = '\0';
}

//==============================================================================
template<typename T>
AAX_CParameter<T>::AAX_CParameter (AAX_CParamID identifier, const AAX_IString& name, T defaultValue, const AAX_ITaperDelegate<T>& taper, const AAX_IDisplayDelegate<T>& display, bool automatable)
    : mName (name),
      mAutomatable (automatable),
      mNumSteps (0),
      mType (continuousType),
      mOrientation (0),
      mTaperDelegate (taper.Clone()),
      mDisplayDelegate (display.Clone()),
      mAutomationDelegate (nullptr),
      mNeedNotify (true),
      mValue (identifier, T {}),
      mDefaultValue (defaultValue)
{
    // The step count is set before the default value, and mNeedNotify starts true. Together they
    // make SetToDefaultValue store the default even when it equals the T{} placeholder.
    SetNumberOfSteps (continuousNumberOfSteps);
    // No automation delegate exists yet, so SetValue takes its direct path. The stored value is
    // the default after a trip through the taper's normalized form.
    SetToDefaultValue();
}

template<typename T>
AAX_CParameter<T>::~AAX_CParameter()
{
    // The delegate is told before the taper and display delegates are deleted, while Identifier()
    // is still valid.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->UnregisterParameter (Identifier());

    delete mTaperDelegate;
    delete mDisplayDelegate;
}

template<typename T>
AAX_IParameterValue* AAX_CParameter<T>::CloneValue() const
{
    return mValue.Clone();
}

template<typename T>
AAX_CParamID AAX_CParameter<T>::Identifier() const
{
    return mValue.Identifier();
}

template<typename T>
void AAX_CParameter<T>::SetName (const AAX_CString& name)
{
    // The self check keeps the name from being assigned to itself. The delegate is told of a
    // change even when the name is unchanged.
    if (&name != &mName)
        mName = name;

    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->ParameterNameChanged (Identifier());
}

template<typename T>
const AAX_CString& AAX_CParameter<T>::Name() const
{
    return mName;
}

template<typename T>
void AAX_CParameter<T>::AddShortenedName (const AAX_CString& name)
{
    // Each length keeps one name, so a later name of the same length replaces the earlier one.
    mShortenedNames[name.Length()] = name;
}

template<typename T>
void AAX_CParameter<T>::AddShortenedName (const char* name)
{
    AddShortenedName (AAX_CString (name));
}

template<typename T>
const AAX_CString& AAX_CParameter<T>::ShortenedName (int32_t maxLength) const
{
    // The full name comes back when it fits, when there are no shortened names, or for a negative
    // limit.
    if (maxLength >= static_cast<int32_t> (mName.Length()) || mShortenedNames.empty() || maxLength < 0)
        return mName;

    // The longest that fits; when none fits, the shortest of all.
    const auto longer = mShortenedNames.upper_bound (static_cast<uint32_t> (maxLength));

    if (longer == mShortenedNames.begin())
        return longer->second;

    return std::prev (longer)->second;
}

template<typename T>
void AAX_CParameter<T>::ClearShortenedNames()
{
    mShortenedNames.clear();
}

template<typename T>
bool AAX_CParameter<T>::Automatable() const
{
    return mAutomatable;
}

template<typename T>
void AAX_CParameter<T>::SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate)
{
    // Setting the same delegate again unregisters the parameter and then registers it anew. A null
    // delegate only unregisters.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->UnregisterParameter (Identifier());

    mAutomationDelegate = automationDelegate;

    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->RegisterParameter (Identifier());
}

template<typename T>
void AAX_CParameter<T>::Touch()
{
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->PostTouchRequest (Identifier());
}

template<typename T>
void AAX_CParameter<T>::Release()
{
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->PostReleaseRequest (Identifier());
}

//==============================================================================
template<typename T>
void AAX_CParameter<T>::SetNormalizedValue (double normalizedValue)
{
    // The real value goes back through SetValue, which maps it to normalized form again before it
    // is stored or requested.
    if (mTaperDelegate != nullptr)
        SetValue (mTaperDelegate->NormalizedToReal (normalizedValue));
}

template<typename T>
double AAX_CParameter<T>::GetNormalizedValue() const
{
    // Without a taper, the normalized value reads as 0.0.
    return mTaperDelegate != nullptr ? mTaperDelegate->RealToNormalized (GetValue()) : 0.0;
}

template<typename T>
void AAX_CParameter<T>::SetNormalizedDefaultValue (double normalizedDefault)
{
    // Only the default changes, limited by the taper. The current value stays until
    // SetToDefaultValue is called.
    if (std::isfinite (normalizedDefault) && mTaperDelegate != nullptr)
        mDefaultValue = mTaperDelegate->ConstrainRealValue (mTaperDelegate->NormalizedToReal (normalizedDefault));
}

template<typename T>
double AAX_CParameter<T>::GetNormalizedDefaultValue() const
{
    return mTaperDelegate != nullptr ? mTaperDelegate->RealToNormalized (mDefaultValue) : 0.0;
}

template<typename T>
void AAX_CParameter<T>::SetToDefaultValue()
{
    SetValue (mDefaultValue);
}

template<typename T>
void AAX_CParameter<T>::SetValue (T value)
{
    // NaN and infinite values are ignored, as is every value while no taper exists.
    if (! std::isfinite (value) || mTaperDelegate == nullptr)
        return;

    const auto normalizedValue = mTaperDelegate->RealToNormalized (value);

    if (mAutomationDelegate != nullptr)
    {
        // The host answers later through UpdateNormalizedValue().
        Touch();
        // The stored value is not changed here. Only the host's later call to
        // UpdateNormalizedValue changes it.
        mAutomationDelegate->PostSetValueRequest (Identifier(), normalizedValue);
        Release();
        return;
    }

    // The update is forced, so a value equal to the stored one is still reported.
    mNeedNotify = true;
    UpdateNormalizedValue (normalizedValue);
}

template<typename T>
T AAX_CParameter<T>::GetValue() const
{
    return mValue.Get();
}

template<typename T>
void AAX_CParameter<T>::UpdateNormalizedValue (double normalizedValue)
{
    if (! std::isfinite (normalizedValue) || mTaperDelegate == nullptr)
        return;

    const auto real = mTaperDelegate->NormalizedToReal (normalizedValue);

    // An unchanged value is skipped unless a notification is pending, so repeated host echoes do
    // nothing.
    if (! mNeedNotify && real == GetValue())
        return;

    mValue.Set (real);

    // The host hears back the value it sent, which a float would round (0.7 would come back as
    // 0.69999998807907104, a change of the plug-in's to the host); only a value outside the
    // normalized range, which the taper limited, comes back as stored.
    if (mAutomationDelegate != nullptr)
    {
        const auto limited = normalizedValue < 0.0 || normalizedValue > 1.0;
        mAutomationDelegate->PostCurrentValue (Identifier(), limited ? mTaperDelegate->RealToNormalized (real) : normalizedValue);
    }

    mNeedNotify = false;
}

//==============================================================================
template<typename T>
void AAX_CParameter<T>::SetNumberOfSteps (uint32_t numSteps)
{
    // In a build where the assertion is inactive, zero is silently ignored and the old count
    // stays.
    AAX_ASSERT_IN_FILE_AT_LINE (AAX_CParameterHeaderPath, 901, 0 < numSteps);

    if (numSteps > 0)
        mNumSteps = numSteps;
}

template<typename T>
uint32_t AAX_CParameter<T>::GetNumberOfSteps() const
{
    return mNumSteps;
}

template<typename T>
uint32_t AAX_CParameter<T>::GetStepValue() const
{
    return GetStepValueFromNormalizedValue (GetNormalizedValue());
}

template<typename T>
double AAX_CParameter<T>::GetNormalizedValueFromStep (uint32_t step) const
{
    const auto numSteps = static_cast<double> (GetNumberOfSteps());

    // With one step there is no step width, so every step maps to 0.0.
    if (numSteps < 2.0)
        return 0.0;

    // The step width first, then the product: the host's rounding.
    const auto normalizedValue = (1.0 / (numSteps - 1.0)) * step;
    // Take 128 steps and step 64: 64/127 gives about 0.504. Step 200 gives about 1.57, which is
    // clamped to 1.0.
    return normalizedValue < 1.0 ? normalizedValue : 1.0;
}

template<typename T>
uint32_t AAX_CParameter<T>::GetStepValueFromNormalizedValue (double normalizedValue) const
{
    const auto numSteps = static_cast<double> (GetNumberOfSteps());

    if (numSteps < 2.0)
        return 0;

    // A division by the step width, not a product with the count: the host's rounding.
    const auto step = normalizedValue / (1.0 / (numSteps - 1.0)) + 0.5;

    // NaN, which no unsigned number can hold, is step 0 like everything below the first step.
    if (! (step > 0.0))
        return 0;

    // Take 128 steps and a normalized value of 0.5: 0.5·127 + 0.5 = 64.0, so the step is 64. A
    // normalized value of 2.0 gives 254.5, which is clamped to step 127.
    return static_cast<uint32_t> (step < numSteps - 1.0 ? step : numSteps - 1.0);
}

template<typename T>
void AAX_CParameter<T>::SetStepValue (uint32_t step)
{
    // With fewer than two steps, any step is ignored and the value stays as it is.
    if (GetNumberOfSteps() >= 2)
        SetNormalizedValue (GetNormalizedValueFromStep (step));
}

//==============================================================================
template<typename T>
bool AAX_CParameter<T>::GetValueString (int32_t, AAX_CString* text) const
{
    // The length limit is not applied to the current value's text.
    return GetValueString (text);
}

template<typename T>
bool AAX_CParameter<T>::GetValueString (AAX_CString* text) const
{
    // Without a display delegate, this answers false and leaves the text as it was.
    return mDisplayDelegate != nullptr && mDisplayDelegate->ValueToString (GetValue(), text);
}

// clang-format off
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromBool (bool, double*) const { return false; }
// Like the bool variant above, this and the conversions below answer false whatever T is, so only
// the float and string conversions do any work.
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromInt32 (int32_t, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromDouble (double, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetBoolFromNormalizedValue (double, bool*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetInt32FromNormalizedValue (double, int32_t*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetDoubleFromNormalizedValue (double, double*) const { return false; }
// clang-format on

template<typename T>
bool AAX_CParameter<T>::GetNormalizedValueFromFloat (float value, double* normalizedValue) const
{
    // The float is handed to the taper as is. For T other than float it is converted to T on the
    // way.
    if (mTaperDelegate == nullptr || normalizedValue == nullptr)
        return false;

    *normalizedValue = mTaperDelegate->RealToNormalized (value);
    return true;
}

template<typename T>
bool AAX_CParameter<T>::GetNormalizedValueFromString (const AAX_CString& text, double* normalizedValue) const
{
    if (mTaperDelegate == nullptr || mDisplayDelegate == nullptr || normalizedValue == nullptr)
        return false;

    // If the display delegate fails, the value-initialized placeholder is discarded and nothing is
    // written to the output.
    T value {};

    if (! mDisplayDelegate->StringToValue (text, &value))
        return false;

    // A number outside the range is limited by the taper, not refused.
    *normalizedValue = mTaperDelegate->RealToNormalized (value);
    return true;
}

template<typename T>
bool AAX_CParameter<T>::GetFloatFromNormalizedValue (double normalizedValue, float* value) const
{
    if (mTaperDelegate == nullptr || value == nullptr)
        return false;

    *value = mTaperDelegate->NormalizedToReal (normalizedValue);
    return true;
}

template<typename T>
bool AAX_CParameter<T>::GetStringFromNormalizedValue (double normalizedValue, int32_t maxLength, AAX_CString* text) const
{
    if (mTaperDelegate == nullptr || mDisplayDelegate == nullptr)
        return false;

    const auto value = mTaperDelegate->NormalizedToReal (normalizedValue);
    // The text is written first, so it may already hold the value's text when the range check
    // makes the result false.
    return mDisplayDelegate->ValueToString (value, maxLength, text) && liesInRange (*mTaperDelegate, value);
}

template<typename T>
bool AAX_CParameter<T>::GetStringFromNormalizedValue (double normalizedValue, AAX_CString* text) const
{
    if (mTaperDelegate == nullptr || mDisplayDelegate == nullptr)
        return false;

    const auto value = mTaperDelegate->NormalizedToReal (normalizedValue);
    return mDisplayDelegate->ValueToString (value, text) && liesInRange (*mTaperDelegate, value);
}

template<typename T>
bool AAX_CParameter<T>::SetValueFromString (const AAX_CString& text)
{
    T value {};

    // An unreadable string leaves the value untouched and answers false. A readable one still
    // passes SetValue's finiteness check and may only be requested from the host.
    if (mDisplayDelegate == nullptr || ! mDisplayDelegate->StringToValue (text, &value))
        return false;

    SetValue (value);
    return true;
}

// clang-format off
template<typename T> bool AAX_CParameter<T>::GetValueAsBool (bool* value) const { return mValue.GetValueAsBool (value); }
// These forward to the stored value's exact-type reads, so for a float parameter only
// GetValueAsFloat succeeds.
template<typename T> bool AAX_CParameter<T>::GetValueAsInt32 (int32_t* value) const { return mValue.GetValueAsInt32 (value); }
template<typename T> bool AAX_CParameter<T>::GetValueAsFloat (float* value) const { return mValue.GetValueAsFloat (value); }
template<typename T> bool AAX_CParameter<T>::GetValueAsDouble (double* value) const { return mValue.GetValueAsDouble (value); }

// Only the setter for T's own type succeeds, through SetValue, and the others answer false without
// touching the value.
template<typename T> bool AAX_CParameter<T>::SetValueWithBool (bool value) { return setAs (*this, value); }
template<typename T> bool AAX_CParameter<T>::SetValueWithInt32 (int32_t value) { return setAs (*this, value); }
template<typename T> bool AAX_CParameter<T>::SetValueWithFloat (float value) { return setAs (*this, value); }
template<typename T> bool AAX_CParameter<T>::SetValueWithDouble (double value) { return setAs (*this, value); }
// clang-format on

template<typename T>
bool AAX_CParameter<T>::GetValueAsString (AAX_IString* value) const
{
    // A null target answers false before any text is built.
    if (value == nullptr)
        return false;

    AAX_CString text;
    const auto written = GetValueString (&text);

    // On failure the target keeps its old contents.
    if (written)
        *value = text;

    return written;
}

template<typename T>
bool AAX_CParameter<T>::SetValueWithString (const AAX_IString& value)
{
    // The text is copied out of the interface, and a null text becomes empty.
    return SetValueFromString (AAX_CString (value.Get()));
}

//==============================================================================
template<typename T>
void AAX_CParameter<T>::SetType (int32_t type)
{
    // The type is stored without any check, and the steps and taper are left alone.
    mType = type;
}

template<typename T>
int32_t AAX_CParameter<T>::GetType() const
{
    return mType;
}

template<typename T>
void AAX_CParameter<T>::SetOrientation (int32_t orientation)
{
    mOrientation = orientation;
}

template<typename T>
int32_t AAX_CParameter<T>::GetOrientation() const
{
    return mOrientation;
}

template<typename T>
void AAX_CParameter<T>::SetTaperDelegate (AAX_ITaperDelegateBase& taper, bool preserveValue)
{
    const auto hadTaper = mTaperDelegate != nullptr;
    // Both values are captured before the swap. With no old taper, the normalized value is 0.0 and
    // goes unused.
    const auto oldNormalizedValue = GetNormalizedValue();

    // The old taper is deleted after the exchange. The new one is null when its value type is not
    // T, and then the calls below all return early.
    delete std::exchange (mTaperDelegate, cloneAs<AAX_ITaperDelegate<T>> (taper));
    mNeedNotify = true;

    // A parameter that had no taper takes its default. preserveValue keeps the real value and maps
    // it through the new taper. Otherwise the old normalized position is kept, so the real value
    // moves to where that position falls on the new taper.
    if (! hadTaper)
        SetToDefaultValue();
    else if (preserveValue)
        SetValue (GetValue());
    else
        UpdateNormalizedValue (oldNormalizedValue);
}

template<typename T>
void AAX_CParameter<T>::SetDisplayDelegate (AAX_IDisplayDelegateBase& display)
{
    // A display delegate of another value type leaves the parameter with none, after which the
    // value-to-text and text-to-value methods answer false.
    delete std::exchange (mDisplayDelegate, cloneAs<AAX_IDisplayDelegate<T>> (display));

    // So that the host redraws the value's text.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->PostCurrentValue (Identifier(), GetNormalizedValue());
}

// These are the only instantiations, so only float parameters link.
template class AAX_CParameterValue<float>;
template class AAX_CParameter<float>;
