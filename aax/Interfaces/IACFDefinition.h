#pragma once

#include "IACFUnknown.h"

/** The host's definition interface: a reader of typed host attributes. */
class IACFDefinition : public IACFUnknown
{
public:
    /** Defines an attribute (not used by the library). */
    virtual acfResult DefineAttribute (const acfUID& attributeID, const acfUID& typeID, const void* data, acfUInt32 dataSize) = 0;

    /** Gives the type identifier and the size in bytes of an attribute. */
    virtual acfResult GetAttributeInfo (const acfUID& attributeID, acfUID* typeID, acfUInt32* dataSize) = 0;

    /** Copies an attribute's value of the given type into `data` (at most `dataSize` bytes). */
    virtual acfResult CopyAttribute (const acfUID& attributeID, const acfUID& typeID, void* data, acfUInt32 dataSize) = 0;
};

/** {E51741F1-7FCF-11D6-AAC3-00306542A024} */
inline constexpr acfIID IID_IACFDefinition { 0xE51741F1, 0x7FCF, 0x11D6, { 0xAA, 0xC3, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24 } };

/** The plug-in definition interface that registration hands back to the host.
    {00EEF015-7FD0-11D6-8485-00306542A024} */
inline constexpr acfIID IID_IACFPluginDefinition { 0x00EEF015, 0x7FD0, 0x11D6, { 0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24 } };

/** The attribute that the collection's host-attribute read asks for.
    {950CF999-37AA-49DE-8DCC-BE7FA73E6AEE} */
inline constexpr acfUID AAXATTR_Host_Attribute { 0x950CF999, 0x37AA, 0x49DE, { 0x8D, 0xCC, 0xBE, 0x7F, 0xA7, 0x3E, 0x6A, 0xEE } };
