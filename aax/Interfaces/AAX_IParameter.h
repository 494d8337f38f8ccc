#pragma once

#include "AAX.h"
#include "AAX_CString.h"

class AAX_IAutomationDelegate;
class AAX_IDisplayDelegateBase;
class AAX_ITaperDelegateBase;

/** A snapshot of a parameter's identifier and value. Only the typed read that matches the
    value's type answers; the others return false and write nothing. */
class AAX_IParameterValue
{
public:
    virtual ~AAX_IParameterValue() = default;

    /** A new copy that the caller owns. */
    virtual AAX_IParameterValue* Clone() const = 0;

    virtual AAX_CParamID Identifier() const = 0;

    virtual bool GetValueAsBool (bool* value) const = 0;
    virtual bool GetValueAsInt32 (int32_t* value) const = 0;
    virtual bool GetValueAsFloat (float* value) const = 0;
    virtual bool GetValueAsDouble (double* value) const = 0;
    virtual bool GetValueAsString (AAX_IString* value) const = 0;
};

/** A plug-in parameter as the host and the effect-parameters object see it.

    The host may call these operations by position: never reorder them. Normalized values run
    from 0 to 1; the taper delegate maps them to real values and the display delegate to text.
    A value set by the plug-in goes to the host as a request once an automation delegate is set;
    the host confirms it through UpdateNormalizedValue().
*/
class AAX_IParameter
{
public:
    virtual ~AAX_IParameter() = default;

    virtual AAX_IParameterValue* CloneValue() const = 0;
    virtual AAX_CParamID Identifier() const = 0;
    virtual void SetName (const AAX_CString& name) = 0;
    virtual const AAX_CString& Name() const = 0;
    virtual void AddShortenedName (const AAX_CString& name) = 0;
    virtual const AAX_CString& ShortenedName (int32_t maxLength) const = 0;
    virtual void ClearShortenedNames() = 0;
    virtual bool Automatable() const = 0;
    virtual void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate) = 0;
    virtual void Touch() = 0;
    virtual void Release() = 0;

    virtual void SetNormalizedValue (double normalizedValue) = 0;
    virtual double GetNormalizedValue() const = 0;
    virtual void SetNormalizedDefaultValue (double normalizedDefault) = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void SetToDefaultValue() = 0;

    virtual void SetNumberOfSteps (uint32_t numSteps) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual uint32_t GetStepValue() const = 0;
    virtual double GetNormalizedValueFromStep (uint32_t step) const = 0;
    virtual uint32_t GetStepValueFromNormalizedValue (double normalizedValue) const = 0;
    virtual void SetStepValue (uint32_t step) = 0;

    // The overloads with a length limit come first in the slots (see AAX_MSVC_OVERLOAD_ORDER).
#if AAX_MSVC_OVERLOAD_ORDER
    virtual bool GetValueString (AAX_CString* text) const = 0;
    virtual bool GetValueString (int32_t maxLength, AAX_CString* text) const = 0;
#else
    virtual bool GetValueString (int32_t maxLength, AAX_CString* text) const = 0;
    virtual bool GetValueString (AAX_CString* text) const = 0;
#endif

    virtual bool GetNormalizedValueFromBool (bool value, double* normalizedValue) const = 0;
    virtual bool GetNormalizedValueFromInt32 (int32_t value, double* normalizedValue) const = 0;
    virtual bool GetNormalizedValueFromFloat (float value, double* normalizedValue) const = 0;
    virtual bool GetNormalizedValueFromDouble (double value, double* normalizedValue) const = 0;
    virtual bool GetNormalizedValueFromString (const AAX_CString& text, double* normalizedValue) const = 0;

    virtual bool GetBoolFromNormalizedValue (double normalizedValue, bool* value) const = 0;
    virtual bool GetInt32FromNormalizedValue (double normalizedValue, int32_t* value) const = 0;
    virtual bool GetFloatFromNormalizedValue (double normalizedValue, float* value) const = 0;
    virtual bool GetDoubleFromNormalizedValue (double normalizedValue, double* value) const = 0;
#if AAX_MSVC_OVERLOAD_ORDER
    virtual bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString* text) const = 0;
    virtual bool GetStringFromNormalizedValue (double normalizedValue, int32_t maxLength, AAX_CString* text) const = 0;
#else
    virtual bool GetStringFromNormalizedValue (double normalizedValue, int32_t maxLength, AAX_CString* text) const = 0;
    virtual bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString* text) const = 0;
#endif
    virtual bool SetValueFromString (const AAX_CString& text) = 0;

    virtual bool GetValueAsBool (bool* value) const = 0;
    virtual bool GetValueAsInt32 (int32_t* value) const = 0;
    virtual bool GetValueAsFloat (float* value) const = 0;
    virtual bool GetValueAsDouble (double* value) const = 0;
    virtual bool GetValueAsString (AAX_IString* value) const = 0;

    virtual bool SetValueWithBool (bool value) = 0;
    virtual bool SetValueWithInt32 (int32_t value) = 0;
    virtual bool SetValueWithFloat (float value) = 0;
    virtual bool SetValueWithDouble (double value) = 0;
    virtual bool SetValueWithString (const AAX_IString& value) = 0;

    virtual void SetType (int32_t type) = 0;
    virtual int32_t GetType() const = 0;
    virtual void SetOrientation (int32_t orientation) = 0;
    virtual int32_t GetOrientation() const = 0;

    /** Replaces the taper; keeps the real value when `preserveValue`, else the normalized one. */
    virtual void SetTaperDelegate (AAX_ITaperDelegateBase& taper, bool preserveValue) = 0;
    virtual void SetDisplayDelegate (AAX_IDisplayDelegateBase& display) = 0;

    /** Confirms and stores a value: the one path through which the value changes. */
    virtual void UpdateNormalizedValue (double normalizedValue) = 0;
};
