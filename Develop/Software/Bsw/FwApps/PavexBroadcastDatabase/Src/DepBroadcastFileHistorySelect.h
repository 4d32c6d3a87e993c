#pragma once
// The AV player's file-history selection: the same rule as the AV generator's.

#include "DepNativeFileHistorySelect.h"

class DepBroadcastFileHistorySelect : public DepNativeFileHistorySelect {};
