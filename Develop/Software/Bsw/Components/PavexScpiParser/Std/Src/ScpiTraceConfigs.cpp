/*
 * Names the trace configurations of the command handler and the device handler, one list for each.
 */
#include "CEScpiCommandHandler.h"
#include "CEScpiDeviceHandler.h"

BT_TRACE_CONFIG_NAMES(ScpiCommandHandler, "Execute", "ChannelChanged")
BT_TRACE_CONFIG_NAMES(ScpiDeviceHandler, "GotoLocal", "GotoRemote", "LocalLockout", "DeviceClear", "Trigger", "Reset",
                      "SystemPreset", "Calibrate", "Selftest", "GetDeviceOptions", "GetFirmwareLevel")
