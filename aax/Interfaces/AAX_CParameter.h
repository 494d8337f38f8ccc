#pragma once

#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

#include <atomic>
#include <map>

/** Identifiers longer than this less one character are cut. */
enum : uint32_t
{
    eParameterDefaultMaxIdentifierSize = 32
};

/** This header's path as the build knows it. The host knows the parameter's assertion sites as
    lines of this header, so their reports name it although the code is built elsewhere. */
inline constexpr char AAX_CParameterHeaderPath[] = __FILE__;

/** A parameter's identifier (at most 31 characters; a null one reads as empty) with a value of
    type T. The value may be read on one thread while another replaces it. */
template<typename T>
class AAX_CParameterValue : public AAX_IParameterValue
{
public:
    AAX_CParameterValue (AAX_CParamID identifier, T value);
    AAX_CParameterValue (const AAX_CParameterValue& other);
    ~AAX_CParameterValue() override;

    AAX_IParameterValue* Clone() const override;
    AAX_CParamID Identifier() const override;

    bool GetValueAsBool (bool* value) const override;
    bool GetValueAsInt32 (int32_t* value) const override;
    bool GetValueAsFloat (float* value) const override;
    bool GetValueAsDouble (double* value) const override;
    bool GetValueAsString (AAX_IString* value) const override;

    /** The value itself, and its replacement; the identifier never changes. */
    T Get() const;
    void Set (T value);

private:
    void SetIdentifier (AAX_CParamID identifier);

    char mIdentifier[eParameterDefaultMaxIdentifierSize];
    std::atomic<T> mValue;

    AAX_CParameterValue& operator= (const AAX_CParameterValue&) = delete;
};

/** The library's parameter: a value of type T behind a taper and a display delegate, with a
    name, shortened names, a number of steps, a type and an orientation.

    Create one per plug-in parameter while the effect initialises and hand it to the parameter
    manager, which owns it from then on. The constructor clones both delegates. The value changes
    only through UpdateNormalizedValue(): at once while no automation delegate is set, otherwise
    when the host confirms a request that SetValue() posted. Values that are not finite are
    ignored wherever they come in.
*/
template<typename T>
class AAX_CParameter : public AAX_IParameter
{
public:
    AAX_CParameter (AAX_CParamID identifier,
                    const AAX_IString& name,
                    T defaultValue,
                    const AAX_ITaperDelegate<T>& taper,
                    const AAX_IDisplayDelegate<T>& display,
                    bool automatable);
    ~AAX_CParameter() override;

    AAX_IParameterValue* CloneValue() const override;
    AAX_CParamID Identifier() const override;
    void SetName (const AAX_CString& name) override;
    const AAX_CString& Name() const override;
    void AddShortenedName (const AAX_CString& name) override;
    const AAX_CString& ShortenedName (int32_t maxLength) const override;
    void ClearShortenedNames() override;
    bool Automatable() const override;
    void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate) override;
    void Touch() override;
    void Release() override;

    void SetNormalizedValue (double normalizedValue) override;
    double GetNormalizedValue() const override;
    void SetNormalizedDefaultValue (double normalizedDefault) override;
    double GetNormalizedDefaultValue() const override;
    void SetToDefaultValue() override;

    void SetNumberOfSteps (uint32_t numSteps) override;
    uint32_t GetNumberOfSteps() const override;
    uint32_t GetStepValue() const override;
    double GetNormalizedValueFromStep (uint32_t step) const override;
    uint32_t GetStepValueFromNormalizedValue (double normalizedValue) const override;
    void SetStepValue (uint32_t step) override;

    bool GetValueString (int32_t maxLength, AAX_CString* text) const override;
    bool GetValueString (AAX_CString* text) const override;

    bool GetNormalizedValueFromBool (bool value, double* normalizedValue) const override;
    bool GetNormalizedValueFromInt32 (int32_t value, double* normalizedValue) const override;
    bool GetNormalizedValueFromFloat (float value, double* normalizedValue) const override;
    bool GetNormalizedValueFromDouble (double value, double* normalizedValue) const override;
    bool GetNormalizedValueFromString (const AAX_CString& text, double* normalizedValue) const override;

    bool GetBoolFromNormalizedValue (double normalizedValue, bool* value) const override;
    bool GetInt32FromNormalizedValue (double normalizedValue, int32_t* value) const override;
    bool GetFloatFromNormalizedValue (double normalizedValue, float* value) const override;
    bool GetDoubleFromNormalizedValue (double normalizedValue, double* value) const override;
    bool GetStringFromNormalizedValue (double normalizedValue, int32_t maxLength, AAX_CString* text) const override;
    bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString* text) const override;
    bool SetValueFromString (const AAX_CString& text) override;

    bool GetValueAsBool (bool* value) const override;
    bool GetValueAsInt32 (int32_t* value) const override;
    bool GetValueAsFloat (float* value) const override;
    bool GetValueAsDouble (double* value) const override;
    bool GetValueAsString (AAX_IString* value) const override;

    bool SetValueWithBool (bool value) override;
    bool SetValueWithInt32 (int32_t value) override;
    bool SetValueWithFloat (float value) override;
    bool SetValueWithDouble (double value) override;
    bool SetValueWithString (const AAX_IString& value) override;

    void SetType (int32_t type) override;
    int32_t GetType() const override;
    void SetOrientation (int32_t orientation) override;
    int32_t GetOrientation() const override;

    void SetTaperDelegate (AAX_ITaperDelegateBase& taper, bool preserveValue) override;
    void SetDisplayDelegate (AAX_IDisplayDelegateBase& display) override;

    void UpdateNormalizedValue (double normalizedValue) override;

    /** Adds a shortened name given as a plain text. */
    void AddShortenedName (const char* name);

    /** Asks for the real value: through the host once an automation delegate is set, else at once. */
    void SetValue (T value);

    /** The stored real value. */
    T GetValue() const;

protected:
    AAX_CString mName;
    std::map<uint32_t, AAX_CString> mShortenedNames;
    bool mAutomatable;
    uint32_t mNumSteps;
    int32_t mType;
    int32_t mOrientation;
    AAX_ITaperDelegate<T>* mTaperDelegate;
    AAX_IDisplayDelegate<T>* mDisplayDelegate;
    AAX_IAutomationDelegate* mAutomationDelegate;
    bool mNeedNotify;
    AAX_CParameterValue<T> mValue;
    T mDefaultValue;

private:
    AAX_CParameter (const AAX_CParameter&) = delete;
    AAX_CParameter& operator= (const AAX_CParameter&) = delete;
};

// The library builds the float parameter once; no other value type is used.
extern template class AAX_CParameterValue<float>;
extern template class AAX_CParameter<float>;
