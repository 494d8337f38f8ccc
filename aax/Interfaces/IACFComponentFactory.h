#pragma once

#include "IACFUnknown.h"

/** The host's component factory: creates host objects by class identifier. */
class IACFComponentFactory : public IACFUnknown
{
public:
    /** Creates an object of the class (the outer unknown is always null here) and stores its
        interface of the given identifier; 0 on success. */
    virtual acfResult CreateInstance (const acfCLSID& clsid, IACFUnknown* outerUnknown, const acfIID& iid, void** interfacePointer) = 0;
};

/** {382B6A96-7FD0-11D6-BCFE-00306542A024} */
inline constexpr acfIID IID_IACFComponentFactory { 0x382B6A96, 0x7FD0, 0x11D6, { 0xBC, 0xFE, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24 } };
