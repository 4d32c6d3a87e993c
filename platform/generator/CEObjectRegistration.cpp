/*
 * Holds the six method names, in the order of the wrapper's indexes, and the shared data object
 * for tracing IBTObjectRegistration.
 */
#include "generator/CEObjectRegistration.h"

const char* const CETraceConfig_ObjectRegistration::kMethodNames[kMethodCount] = {
    "RegisterObject", "UnregisterObject", "GetObject", "GetObjectData", "GetObjectCount", "EnumObject",
};

CTraceConfigData& CETraceConfig_ObjectRegistration::StaticData() {
    static CTraceConfigData data;
    return data;
}
