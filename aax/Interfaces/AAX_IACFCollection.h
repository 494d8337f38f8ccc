#pragma once

#include "AAX.h"

/** The host's collection of a module's effects, version 1: slots 3 to 11. */
class AAX_IACFCollection : public IACFUnknown
{
public:
    // Slots 3 to 6 are the host's own: the library never calls them.
    virtual AAX_Result Reserved1() = 0;
    virtual AAX_Result Reserved2() = 0;
    virtual AAX_Result Reserved3() = 0;
    virtual AAX_Result Reserved4() = 0;

    virtual AAX_Result AddEffect (const char* effectID, IACFUnknown* effectDescriptor) = 0;
    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
    virtual AAX_Result SetProperties (IACFUnknown* propertyMap) = 0;
};

/** {96D42C2D-EBBC-41DF-B1AB-9991A2EE0CCA} */
inline constexpr acfIID IID_IAAXCollectionV1 { 0x96D42C2D, 0xEBBC, 0x41DF, { 0xB1, 0xAB, 0x99, 0x91, 0xA2, 0xEE, 0x0C, 0xCA } };
/** The collection class that the host's component factory creates.
    {89882C2D-77BC-42EF-707B-7981B7BD0CCA} */
inline constexpr acfCLSID AAXCompID_Collection { 0x89882C2D, 0x77BC, 0x42EF, { 0x70, 0x7B, 0x79, 0x81, 0xB7, 0xBD, 0x0C, 0xCA } };
