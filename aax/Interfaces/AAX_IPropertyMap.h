#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

/** A set of description properties: integer values, and pointer values (procedures and texts)
    that the map keeps itself when the host is too old to take them. */
class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;

    /** True with the value when the map holds the property. */
    virtual AAX_CBoolean GetProperty (AAX_EProperty property, AAX_CPropertyValue* value) const = 0;
    virtual AAX_CBoolean GetPointerProperty (AAX_EProperty property, const void** value) const = 0;

    virtual AAX_Result AddProperty (AAX_EProperty property, AAX_CPropertyValue value) = 0;

    // The text form comes first in the slots (see AAX_MSVC_OVERLOAD_ORDER).
#if AAX_MSVC_OVERLOAD_ORDER
    virtual AAX_Result AddPointerProperty (AAX_EProperty property, const void* pointer) = 0;
    virtual AAX_Result AddPointerProperty (AAX_EProperty property, const char* text) = 0;
#else
    virtual AAX_Result AddPointerProperty (AAX_EProperty property, const char* text) = 0;
    virtual AAX_Result AddPointerProperty (AAX_EProperty property, const void* pointer) = 0;
#endif

    virtual AAX_Result RemoveProperty (AAX_EProperty property) = 0;

    virtual AAX_Result AddPropertyWithIDArray (AAX_EProperty property, const uint32_t* identifiers, uint32_t numIdentifiers) = 0;
    virtual AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty property, const uint32_t** identifiers, uint32_t* numIdentifiers) const = 0;

    /** The newest host interface the map holds, or null. */
    virtual IACFUnknown* GetIUnknown() const = 0;
};
