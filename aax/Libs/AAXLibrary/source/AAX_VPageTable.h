/*
 * Declares the page-table wrapper. It answers every page-table call from up to two host interface
 * versions and adds IsSupported() so callers can check for version 1 before use.
 */
#pragma once

#include "AAX_IACFPageTable.h"
#include "AAX_IPageTable.h"

/** The wrapper of a host page table: both page-table versions queried from the host object. */
class AAX_VPageTable : public AAX_IPageTable
{
public:
    explicit AAX_VPageTable (IACFUnknown* pageTable);
    ~AAX_VPageTable() override;

    /* Clear through MapParameterID need version 1. */
    AAX_Result Clear() override;
    AAX_Result Empty (AAX_CBoolean* isEmpty) const override;
    AAX_Result GetNumPages (int32_t* numPages) const override;
    AAX_Result InsertPage (int32_t page) override;
    AAX_Result RemovePage (int32_t page) override;
    AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* numIdentifiers) const override;
    AAX_Result ClearMappedParameter (int32_t page, int32_t slot) override;
    AAX_Result GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* identifier) const override;
    AAX_Result MapParameterID (AAX_CParamID identifier, int32_t page, int32_t slot) override;
    /* From here on the calls need version 2 and return AAX_ERROR_UNIMPLEMENTED without it. */
    AAX_Result GetNumParametersWithNames (int32_t* numParameters) const override;
    AAX_Result GetNamedParameterIDAtIndex (int32_t index, AAX_IString* identifier) const override;
    AAX_Result GetNumNamesForParameter (AAX_CParamID identifier, int32_t* numNames) const override;
    AAX_Result GetParameterNameAtIndex (AAX_CParamID identifier, int32_t index, AAX_IString* name, int32_t* length) const override;
    AAX_Result GetParameterNameOfLength (AAX_CParamID identifier, int32_t length, AAX_IString* name) const override;
    AAX_Result ClearParameterNames() override;
    AAX_Result ClearNamesForParameter (AAX_CParamID identifier) override;
    AAX_Result SetParameterName (AAX_CParamID identifier, const char* name, int32_t length) override;

    /** Whether the host object gave version 1. */
    bool IsSupported() const;

private:
    /* Null when the host object lacks version 1; otherwise it is released in the destructor. */
    AAX_IACFPageTable* mIPageTable;
    /* Queried separately, so it can be non-null while mIPageTable is null. */
    AAX_IACFPageTable_V2* mIPageTableV2;

    AAX_VPageTable (const AAX_VPageTable&) = delete;
    AAX_VPageTable& operator= (const AAX_VPageTable&) = delete;
};
