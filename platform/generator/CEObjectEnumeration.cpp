/*
 * Holds the method names, in index order, and the shared data object for tracing
 * IBTObjectEnumeration.
 */
#include "generator/CEObjectEnumeration.h"

const char* const CETraceConfig_ObjectEnumeration::kMethodNames[kMethodCount] = {"Next", "Skip", "Reset", "Clone"};

CTraceConfigData& CETraceConfig_ObjectEnumeration::StaticData() {
    static CTraceConfigData data;
    return data;
}
