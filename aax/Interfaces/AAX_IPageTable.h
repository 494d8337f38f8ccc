#pragma once

#include "AAX.h"

class AAX_IString;

/** A host page table as the plug-in fills it: pages of parameter slots and the names shown
    for parameters. The plug-in never fills one (JUCE's data model leaves it to the host). */
class AAX_IPageTable
{
public:
    virtual ~AAX_IPageTable() = default;

    virtual AAX_Result Clear() = 0;
    virtual AAX_Result Empty (AAX_CBoolean* isEmpty) const = 0;
    virtual AAX_Result GetNumPages (int32_t* numPages) const = 0;
    virtual AAX_Result InsertPage (int32_t page) = 0;
    virtual AAX_Result RemovePage (int32_t page) = 0;
    virtual AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numIdentifiers) const = 0;
    virtual AAX_Result ClearMappedParameter (int32_t page, int32_t slot) = 0;
    virtual AAX_Result GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* identifier) const = 0;
    virtual AAX_Result MapParameterID (AAX_CParamID identifier, int32_t page, int32_t slot) = 0;
    virtual AAX_Result GetNumParametersWithNames (int32_t* numParameters) const = 0;
    virtual AAX_Result GetNamedParameterIDAtIndex (int32_t index, AAX_IString* identifier) const = 0;
    virtual AAX_Result GetNumNamesForParameter (AAX_CParamID identifier, int32_t* numNames) const = 0;
    virtual AAX_Result GetParameterNameAtIndex (AAX_CParamID identifier, int32_t index, AAX_IString* name, int32_t* length) const = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, int32_t length, AAX_IString* name) const = 0;
    virtual AAX_Result ClearParameterNames() = 0;
    virtual AAX_Result ClearNamesForParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result SetParameterName (AAX_CParamID identifier, const char* name, int32_t length) = 0;
};
