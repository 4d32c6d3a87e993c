/*
 * Names the traced methods in the order of the numbers 0 to 2 that CEStartupAnimation passes.
 */
#include "CEStartupAnimation.h"

BT_TRACE_CONFIG_NAMES(StartupAnimation, "SetProgressValue", "SetProgressText", "RestoreDone")
