// The functions PavexNativeDatabase exports, and its registration.

#include "DepAbsoluteFileName.h"
#include "DepNativeAudio.h"
#include "DepNativeCurrentFrame.h"
#include "DepNativeFileHistorySelect.h"
#include "DepNativeInterfaceSettings.h"
#include "DepNativePlayer.h"
#include "DepNativeVideo.h"
#include "DepNativeVideoAdjustmentLed.h"
#include "DepNativeVideoAudioInfo.h"
#include "PluginExports.h"
#include "PluginServer.h"

// The fields are filled by position: dotted name, class text, GUID. COM clients find a class by
// its GUID, so a changed one is a different class to them.
const PavexPluginIdentity kPavexPluginIdentity = {
    "Brantel.FunctionalDll.PavexNativeDatabase",
    "BTPavexNativeDatabase Class",
    com::guid("{FE4C3C0F-220A-4538-ACE3-2B2F7760102E}"),
};

// Rule descriptions find a rule by plugin and export name, such as "DepNativeAudio", so a new rule
// class needs its include and a line here, and a renamed one breaks the descriptions that use the
// old name.
PAVEX_DEFINE_SHARED_EXPORTS()
PAVEX_EXPORT_FUNCTION(DepAbsoluteFileName)
PAVEX_EXPORT_FUNCTION(DepNativeAudio)
PAVEX_EXPORT_FUNCTION(DepNativeCurrentFrame)
PAVEX_EXPORT_FUNCTION(DepNativeFileHistorySelect)
PAVEX_EXPORT_FUNCTION(DepNativeInterfaceSettings)
PAVEX_EXPORT_FUNCTION(DepNativePlayer)
PAVEX_EXPORT_FUNCTION(DepNativeVideo)
PAVEX_EXPORT_FUNCTION(DepNativeVideoAdjustmentLed)
PAVEX_EXPORT_FUNCTION(DepNativeVideoAudioInfo)
