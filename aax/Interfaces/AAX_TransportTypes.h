#pragma once

#include "AAX.h"

/** The data of a transport-state notification, as far as JUCE's client reads it. The library's
    revision (AAX_Version.h) leaves that notification out, so nothing fills this yet. */
struct AAX_TransportStateInfo_V1
{
    AAX_CBoolean mIsRecording = 0;
};
