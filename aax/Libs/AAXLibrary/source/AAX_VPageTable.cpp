/*
 * Adapts a host page table for a plug-in by querying versions 1 and 2 separately from the same
 * host object. Page and slot mapping calls go to version 1, and the parameter-name calls go to
 * version 2. Each call passes its arguments through unchanged and returns the host's result. When
 * the needed version is absent, the call returns AAX_ERROR_UNIMPLEMENTED without touching its
 * output pointers. The destructor releases the two interfaces in the reverse order of the queries.
 */
#include "AAX_VPageTable.h"

#include "AAX_Errors.h"
#include "AAX_HostInterfaceQuery.h"

// Both queries run even if the first fails, so version 2 can be present while IsSupported() says
// false.
AAX_VPageTable::AAX_VPageTable (IACFUnknown* pageTable)
    : mIPageTable (AAX_QueryHostInterface<AAX_IACFPageTable> (pageTable, IID_IAAXPageTableV1)), mIPageTableV2 (AAX_QueryHostInterface<AAX_IACFPageTable_V2> (pageTable, IID_IAAXPageTableV2))
{
}

AAX_VPageTable::~AAX_VPageTable()
{
    AAX_ReleaseHostInterface (mIPageTableV2);
    AAX_ReleaseHostInterface (mIPageTable);
}

bool AAX_VPageTable::IsSupported() const
{
    // Only version 1 counts here; the name calls can still work through version 2.
    return mIPageTable != nullptr;
}

AAX_Result AAX_VPageTable::Clear()
{
    return mIPageTable != nullptr ? mIPageTable->Clear() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::Empty (AAX_CBoolean* isEmpty) const
{
    return mIPageTable != nullptr ? mIPageTable->Empty (isEmpty) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumPages (int32_t* numPages) const
{
    return mIPageTable != nullptr ? mIPageTable->GetNumPages (numPages) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::InsertPage (int32_t page)
{
    return mIPageTable != nullptr ? mIPageTable->InsertPage (page) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::RemovePage (int32_t page)
{
    return mIPageTable != nullptr ? mIPageTable->RemovePage (page) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumMappedParameterIDs (int32_t page, int32_t* numIdentifiers) const
{
    return mIPageTable != nullptr ? mIPageTable->GetNumMappedParameterIDs (page, numIdentifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearMappedParameter (int32_t page, int32_t slot)
{
    return mIPageTable != nullptr ? mIPageTable->ClearMappedParameter (page, slot) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* identifier) const
{
    return mIPageTable != nullptr ? mIPageTable->GetMappedParameterID (page, slot, identifier) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::MapParameterID (AAX_CParamID identifier, int32_t page, int32_t slot)
{
    // Any check of identifier, page or slot happens in the host; nothing is validated here.
    return mIPageTable != nullptr ? mIPageTable->MapParameterID (identifier, page, slot) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumParametersWithNames (int32_t* numParameters) const
{
    // The version-2 calls start here: they need only mIPageTableV2 and do not check whether
    // version 1 exists.
    return mIPageTableV2 != nullptr ? mIPageTableV2->GetNumParametersWithNames (numParameters) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNamedParameterIDAtIndex (int32_t index, AAX_IString* identifier) const
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->GetNamedParameterIDAtIndex (index, identifier) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumNamesForParameter (AAX_CParamID identifier, int32_t* numNames) const
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->GetNumNamesForParameter (identifier, numNames) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetParameterNameAtIndex (AAX_CParamID identifier, int32_t index, AAX_IString* name, int32_t* length) const
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->GetParameterNameAtIndex (identifier, index, name, length) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetParameterNameOfLength (AAX_CParamID identifier, int32_t length, AAX_IString* name) const
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->GetParameterNameOfLength (identifier, length, name) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearParameterNames()
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->ClearParameterNames() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearNamesForParameter (AAX_CParamID identifier)
{
    return mIPageTableV2 != nullptr ? mIPageTableV2->ClearNamesForParameter (identifier) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::SetParameterName (AAX_CParamID identifier, const char* name, int32_t length)
{
    // The name pointer and length go to the host as given; no copy or length check is made here.
    return mIPageTableV2 != nullptr ? mIPageTableV2->SetParameterName (identifier, name, length) : AAX_ERROR_UNIMPLEMENTED;
}
