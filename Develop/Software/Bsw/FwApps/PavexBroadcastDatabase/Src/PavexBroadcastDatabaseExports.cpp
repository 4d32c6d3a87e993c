// The functions PavexBroadcastDatabase exports, and its registration.

#include "PluginExports.h"
#include "PluginServer.h"

const PavexPluginIdentity kPavexPluginIdentity = {
    "Brantel.FunctionalDll.PavexBroadcastDatabase",
    "BTPavexBroadcastDatabase Class",
    com::guid("{3F05BD19-A837-406f-A7A4-4432D988990D}"),
};

PAVEX_DEFINE_SHARED_EXPORTS()
