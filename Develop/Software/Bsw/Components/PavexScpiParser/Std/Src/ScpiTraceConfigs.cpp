#include "CEScpiCommandHandler.h"

BT_TRACE_CONFIG_NAMES(ScpiCommandHandler, "Execute", "ChannelChanged")
