#pragma once

/** Revisions of this library's interface, newest last: 0xMMmmpp00 for version MM.mm.pp.
    The library offers the 2.3.1 surface: no host transport-state notification. */
#define AAX_SDK_2p3p0_REVISION 0x02030000
#define AAX_SDK_2p3p1_REVISION 0x02030100

#define AAX_SDK_CURRENT_REVISION AAX_SDK_2p3p1_REVISION

/** The value ACFGetSDKVersion() reports to the host. */
#define AAX_ACF_SDK_VERSION 0x0000020901345D68ULL
