/*
 * Holds the method names and the shared data object for tracing IBTComponentManagement; a name's
 * position is the index the wrapper passes, so PutReferences is 0 and SavePropertiesByXMLString is
 * 15.
 */
#include "generator/CEComponentManagement.h"

const char* const CETraceConfig_ComponentManagement::kMethodNames[kMethodCount] = {
    "PutReferences",  "GetRoot",          "GetSupervisor",           "GetIBTLinkage",
    "GetNavigationHandle", "GetLogicalLocation", "GetObjectInfo",    "FinishConstruct",
    "InitializeOperation", "Connect",     "Disconnect",              "ReleaseOperation",
    "StartDestruct",  "ReleaseReferences", "LoadPropertiesByXMLString", "SavePropertiesByXMLString",
};

CTraceConfigData& CETraceConfig_ComponentManagement::StaticData() {
    static CTraceConfigData data;
    return data;
}
