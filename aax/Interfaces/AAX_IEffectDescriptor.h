#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IComponentDescriptor;
class AAX_IPropertyMap;

/** The description of one effect: its names, categories, create functions, meters and its
    components (one per supported channel format). Hand-outs belong to the descriptor. */
class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* componentDescriptor) = 0;
    virtual AAX_Result AddName (const char* name) = 0;
    virtual AAX_Result AddCategory (uint32_t category) = 0;

    /** The same as AddCategory(). */
    virtual AAX_Result AddCategoryBits (uint32_t category) = 0;

    virtual AAX_Result AddResourceInfo (AAX_EResourceType resourceType, const char* info) = 0;

    /** Registers a create function under its procedure identifier (kAAX_ProcPtrID_...). */
    virtual AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procID) = 0;

    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result SetProperties (AAX_IPropertyMap* properties) = 0;
    virtual AAX_Result AddResourcePath (const char* path) = 0;
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterID, const char* name, AAX_IPropertyMap* properties) = 0;
    virtual AAX_Result AddDisplayTrait (uint32_t trait) = 0;
};
