/*
 * Declares a page table that answers for both page-table versions. Every method ignores its
 * arguments and writes nothing through its output pointers. Each one only returns what answer
 * gives for its own slot number, from 3 for Clear up to 19 for SetParameterName, so calls can be
 * told apart by slot.
 */
#pragma once

#include "AAX_IACFPageTable.h"
#include "FakeHostObject.h"

#include <string>

/** A host page table (both versions). Only the routing of calls is of interest: every operation
    answers and is logged under the table's name. */
class FakePageTable final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFPageTable, IID_IAAXPageTableV1>,
                                                               FakeInterfaceVersion<AAX_IACFPageTable_V2, IID_IAAXPageTableV2>>
{
public:
    /* FakeInstanceHost passes names such as "instance 1 page table 1". */
    FakePageTable (FakeHost& owner, std::string tableName)
        : FakeVersionedHostInterfaces (owner, std::move (tableName))
    {
    }

    AAX_Result Clear() override { return answer (3); }
    /* The out-parameters are left untouched, so a caller reads whatever it held before the call. */
    AAX_Result Empty (AAX_CBoolean*) override { return answer (4); }
    AAX_Result GetNumPages (int32_t*) override { return answer (5); }
    AAX_Result InsertPage (int32_t) override { return answer (6); }
    AAX_Result RemovePage (int32_t) override { return answer (7); }
    AAX_Result GetNumMappedParameterIDs (int32_t, int32_t*) override { return answer (8); }
    AAX_Result ClearMappedParameter (int32_t, int32_t) override { return answer (9); }
    AAX_Result GetMappedParameterID (int32_t, int32_t, AAX_IString*) override { return answer (10); }
    AAX_Result MapParameterID (AAX_CParamID, int32_t, int32_t) override { return answer (11); }
    AAX_Result GetNumParametersWithNames (int32_t*) override { return answer (12); }
    AAX_Result GetNamedParameterIDAtIndex (int32_t, AAX_IString*) override { return answer (13); }
    AAX_Result GetNumNamesForParameter (AAX_CParamID, int32_t*) override { return answer (14); }
    AAX_Result GetParameterNameAtIndex (AAX_CParamID, int32_t, AAX_IString*, int32_t*) override { return answer (15); }
    AAX_Result GetParameterNameOfLength (AAX_CParamID, int32_t, AAX_IString*) override { return answer (16); }
    AAX_Result ClearParameterNames() override { return answer (17); }
    AAX_Result ClearNamesForParameter (AAX_CParamID) override { return answer (18); }
    AAX_Result SetParameterName (AAX_CParamID, const char*, int32_t) override { return answer (19); }
};
