// The functions PavexBroadcastDatabase exports, and its registration.

#include "DepAVPlayerCheckSettings.h"
#include "DepAVPlayerInterfaceSettings.h"
#include "DepBroadcastFileHistorySelect.h"
#include "DepGenerator.h"
#include "DepWindowSoftKeys.h"
#include "PluginExports.h"
#include "PluginServer.h"

const PavexPluginIdentity kPavexPluginIdentity = {
    "Brantel.FunctionalDll.PavexBroadcastDatabase",
    "BTPavexBroadcastDatabase Class",
    com::guid("{3F05BD19-A837-406f-A7A4-4432D988990D}"),
};

PAVEX_DEFINE_SHARED_EXPORTS()
PAVEX_EXPORT_FUNCTION(DepAVPlayerCheckSettings)
PAVEX_EXPORT_FUNCTION(DepAVPlayerInterfaceSettings)
PAVEX_EXPORT_FUNCTION(DepBroadcastFileHistorySelect)
PAVEX_EXPORT_FUNCTION(DepGenerator)
PAVEX_EXPORT_FUNCTION(DepWindowSoftKeys)
