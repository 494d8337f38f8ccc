// Not built yet: the parameter keeps its name, default and identifier, and every other operation
// answers nothing (false, 0 or no change). Only an initialised effect creates parameters, and
// the effect refuses to initialise until its behaviour is built.

#include "AAX_CParameter.h"

template<typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (AAX_CParamID, T value)
    : mIdentifier {}, mValue (value)
{
}

template<typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (const AAX_CParameterValue& other)
    : AAX_IParameterValue(), mIdentifier {}, mValue (other.mValue)
{
}

template<typename T>
AAX_CParameterValue<T>::~AAX_CParameterValue() = default;

// clang-format off
template<typename T> AAX_IParameterValue* AAX_CParameterValue<T>::Clone() const { return nullptr; }
template<typename T> AAX_CParamID AAX_CParameterValue<T>::Identifier() const { return mIdentifier; }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsBool (bool*) const { return false; }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsInt32 (int32_t*) const { return false; }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsFloat (float*) const { return false; }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsDouble (double*) const { return false; }
template<typename T> bool AAX_CParameterValue<T>::GetValueAsString (AAX_IString*) const { return false; }
template<typename T> const T& AAX_CParameterValue<T>::Get() const { return mValue; }
template<typename T> void AAX_CParameterValue<T>::Set (const T&) {}
template<typename T> void AAX_CParameterValue<T>::SetIdentifier (AAX_CParamID) {}
// clang-format on

//==============================================================================
template<typename T>
AAX_CParameter<T>::AAX_CParameter (AAX_CParamID identifier, const AAX_IString& name, T defaultValue, const AAX_ITaperDelegate<T>&, const AAX_IDisplayDelegate<T>&, bool automatable)
    : mName (name), mAutomatable (automatable), mNumSteps (0), mType (0), mOrientation (0), mTaperDelegate (nullptr), mDisplayDelegate (nullptr), mAutomationDelegate (nullptr), mNeedNotify (false), mValue (identifier, defaultValue), mDefaultValue (defaultValue)
{
}

template<typename T>
AAX_CParameter<T>::~AAX_CParameter() = default;

// clang-format off
template<typename T> AAX_IParameterValue* AAX_CParameter<T>::CloneValue() const { return nullptr; }
template<typename T> AAX_CParamID AAX_CParameter<T>::Identifier() const { return mValue.Identifier(); }
template<typename T> void AAX_CParameter<T>::SetName (const AAX_CString&) {}
template<typename T> const AAX_CString& AAX_CParameter<T>::Name() const { return mName; }
template<typename T> void AAX_CParameter<T>::AddShortenedName (const AAX_CString&) {}
template<typename T> void AAX_CParameter<T>::AddShortenedName (const char*) {}
template<typename T> const AAX_CString& AAX_CParameter<T>::ShortenedName (int32_t) const { return mName; }
template<typename T> void AAX_CParameter<T>::ClearShortenedNames() {}
template<typename T> bool AAX_CParameter<T>::Automatable() const { return mAutomatable; }
template<typename T> void AAX_CParameter<T>::SetAutomationDelegate (AAX_IAutomationDelegate*) {}
template<typename T> void AAX_CParameter<T>::Touch() {}
template<typename T> void AAX_CParameter<T>::Release() {}
template<typename T> void AAX_CParameter<T>::SetNormalizedValue (double) {}
template<typename T> double AAX_CParameter<T>::GetNormalizedValue() const { return 0.0; }
template<typename T> void AAX_CParameter<T>::SetNormalizedDefaultValue (double) {}
template<typename T> double AAX_CParameter<T>::GetNormalizedDefaultValue() const { return 0.0; }
template<typename T> void AAX_CParameter<T>::SetToDefaultValue() {}
template<typename T> void AAX_CParameter<T>::SetNumberOfSteps (uint32_t) {}
template<typename T> uint32_t AAX_CParameter<T>::GetNumberOfSteps() const { return mNumSteps; }
template<typename T> uint32_t AAX_CParameter<T>::GetStepValue() const { return 0; }
template<typename T> double AAX_CParameter<T>::GetNormalizedValueFromStep (uint32_t) const { return 0.0; }
template<typename T> uint32_t AAX_CParameter<T>::GetStepValueFromNormalizedValue (double) const { return 0; }
template<typename T> void AAX_CParameter<T>::SetStepValue (uint32_t) {}
template<typename T> bool AAX_CParameter<T>::GetValueString (int32_t, AAX_CString*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueString (AAX_CString*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromBool (bool, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromInt32 (int32_t, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromFloat (float, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromDouble (double, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetNormalizedValueFromString (const AAX_CString&, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetBoolFromNormalizedValue (double, bool*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetInt32FromNormalizedValue (double, int32_t*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetFloatFromNormalizedValue (double, float*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetDoubleFromNormalizedValue (double, double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetStringFromNormalizedValue (double, int32_t, AAX_CString*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetStringFromNormalizedValue (double, AAX_CString*) const { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueFromString (const AAX_CString&) { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueAsBool (bool*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueAsInt32 (int32_t*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueAsFloat (float*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueAsDouble (double*) const { return false; }
template<typename T> bool AAX_CParameter<T>::GetValueAsString (AAX_IString*) const { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueWithBool (bool) { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueWithInt32 (int32_t) { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueWithFloat (float) { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueWithDouble (double) { return false; }
template<typename T> bool AAX_CParameter<T>::SetValueWithString (const AAX_IString&) { return false; }
template<typename T> void AAX_CParameter<T>::SetType (int32_t) {}
template<typename T> int32_t AAX_CParameter<T>::GetType() const { return mType; }
template<typename T> void AAX_CParameter<T>::SetOrientation (int32_t) {}
template<typename T> int32_t AAX_CParameter<T>::GetOrientation() const { return mOrientation; }
template<typename T> void AAX_CParameter<T>::SetTaperDelegate (AAX_ITaperDelegateBase&, bool) {}
template<typename T> void AAX_CParameter<T>::SetDisplayDelegate (AAX_IDisplayDelegateBase&) {}
template<typename T> void AAX_CParameter<T>::UpdateNormalizedValue (double) {}
template<typename T> void AAX_CParameter<T>::SetValue (T) {}
template<typename T> T AAX_CParameter<T>::GetValue() const { return mValue.Get(); }
// clang-format on

template class AAX_CParameterValue<float>;
template class AAX_CParameter<float>;
