/*
 * Supplies the method names for the trace configurations of the wrappers, in slot order: "Run"
 * stands third in its list because its wrapper passes 2. The LogicalInstrumentEventControl names
 * are generated from the method list that also numbers its wrappers, so they cannot drift apart.
 */
#include "CELogicalInstrumentEventControl.h"
#include "CENotificationSinks.h"
#include "CEPciInterruptCallback.h"
#include "CEFSoftCommand.h"
#include "CEFwApplicationEventControl.h"

BT_TRACE_CONFIG_NAMES(NotificationSink, "Execute", "DetachNotificationSink")
BT_TRACE_CONFIG_NAMES(TaNotificationSink, "Execute", "DetachNotificationSink")
BT_TRACE_CONFIG_NAMES(PciInterruptCallback, "ServiceInterrupt")
BT_TRACE_CONFIG_NAMES(FSoftCommand, "SetServerMapper", "Activate", "Deactivate", "Execute", "UpdateStarted",
                      "UpdateFinished", "UpdateDisplay", "Shutdown")
BT_TRACE_CONFIG_NAMES(FwApplicationEventControl, "Initialize", "Activate", "Run", "Stop", "Deactivate", "Uninitialize")

#define BT_LIEC_NAME(name) #name,
BT_TRACE_CONFIG_NAMES(LogicalInstrumentEventControl,
                      BT_LOGICAL_INSTRUMENT_EVENT_METHODS(BT_LIEC_NAME, BT_LIEC_NAME, BT_LIEC_NAME, BT_LIEC_NAME))
