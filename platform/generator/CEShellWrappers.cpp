/*
 * Supplies the method names for the five trace configurations declared in the header; their order
 * must match the indexes in the wrappers, and their number the count given there, such as 5 for
 * DebugControl.
 */
#include "generator/CEShellWrappers.h"

BT_TRACE_CONFIG_NAMES(CoClassInfo, "GetIdentification", "QueryAllInterfaces", "QueryLinkageList",
                      "QueryReferenceList", "QueryCallStackList", "QueryOutgoingCatIdList", "GetImageName",
                      "GetComponentInfo")
BT_TRACE_CONFIG_NAMES(DispatchProperties, "GetTypeInfoCount", "GetTypeInfo", "GetIDsOfNames", "Invoke")
BT_TRACE_CONFIG_NAMES(DebugControl, "SetDebugTool", "GetDebugTool", "SetBreakPoint", "EnableInterfaceLeakDetection",
                      "GetAdditionalInfo")
BT_TRACE_CONFIG_NAMES(TraceControl, "SetTracepoint", "SetStaticTraceConfiguration")
BT_TRACE_CONFIG_NAMES(TestControl, "SetConstraintCheck", "GetConstraintCheck", "SetTestProtocol")
