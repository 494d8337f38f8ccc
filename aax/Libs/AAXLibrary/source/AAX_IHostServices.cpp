/*
 * Defines the process-wide host-services pointer, which starts null; AAXStartup and AAXShutdown
 * set and clear it.
 */
#include "AAX_IHostServices.h"

AAX_IHostServices* gHostServices = nullptr;
