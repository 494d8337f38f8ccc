#pragma once

#include "AAX.h"

class AAX_IString;

/** A host page table (parameters laid out on the pages of control surfaces), version 1:
    slots 3 to 11. */
class AAX_IACFPageTable : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result Empty (AAX_CBoolean* isEmpty) = 0;
    virtual AAX_Result GetNumPages (int32_t* numPages) = 0;
    virtual AAX_Result InsertPage (int32_t page) = 0;
    virtual AAX_Result RemovePage (int32_t page) = 0;
    virtual AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numIdentifiers) = 0;
    virtual AAX_Result ClearMappedParameter (int32_t page, int32_t slot) = 0;
    virtual AAX_Result GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* identifier) = 0;
    virtual AAX_Result MapParameterID (AAX_CParamID identifier, int32_t page, int32_t slot) = 0;
};

/** Version 2: slots 12 to 19, the names a table shows for its parameters. */
class AAX_IACFPageTable_V2 : public AAX_IACFPageTable
{
public:
    virtual AAX_Result GetNumParametersWithNames (int32_t* numParameters) = 0;
    virtual AAX_Result GetNamedParameterIDAtIndex (int32_t index, AAX_IString* identifier) = 0;
    virtual AAX_Result GetNumNamesForParameter (AAX_CParamID identifier, int32_t* numNames) = 0;
    virtual AAX_Result GetParameterNameAtIndex (AAX_CParamID identifier, int32_t index, AAX_IString* name, int32_t* length) = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, int32_t length, AAX_IString* name) = 0;
    virtual AAX_Result ClearParameterNames() = 0;
    virtual AAX_Result ClearNamesForParameter (AAX_CParamID identifier) = 0;
    virtual AAX_Result SetParameterName (AAX_CParamID identifier, const char* name, int32_t length) = 0;
};

/** {33C9E5BE-1CE3-4085-91A7-09D6F8EE4B64} */
inline constexpr acfIID IID_IAAXPageTableV1 { 0x33C9E5BE, 0x1CE3, 0x4085, { 0x91, 0xA7, 0x09, 0xD6, 0xF8, 0xEE, 0x4B, 0x64 } };
/** {D0F25D1B-9C5B-4D2E-8F1F-45BC934732F7} */
inline constexpr acfIID IID_IAAXPageTableV2 { 0xD0F25D1B, 0x9C5B, 0x4D2E, { 0x8F, 0x1F, 0x45, 0xBC, 0x93, 0x47, 0x32, 0xF7 } };
/** The class of an empty page table that the host's component factory creates.
    {DBC22879-A24E-4AC6-9721-938B72D8E81B} */
inline constexpr acfCLSID AAXCompID_PageTable { 0xDBC22879, 0xA24E, 0x4AC6, { 0x97, 0x21, 0x93, 0x8B, 0x72, 0xD8, 0xE8, 0x1B } };
