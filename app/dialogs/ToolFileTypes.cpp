/*
 * Walks a fixed table of extensions and registers each with the framework, fetching its display
 * name by text id at the time of the call; a new type needs only a row.
 */
#include "ToolFileTypes.h"

#include "CLumetraApp.h"
#include "FileDialogStrings.h"
#include "mfc/FileTypes.h"
#include "win32/WinTypes.h"

namespace {

struct ToolType {
    const char* extension;
    UINT nameId;
};

constexpr ToolType kToolTypes[] = {
    {"otr", FileDialogStrings::kTolerancePolygonFiles},
    {"lrv", FileDialogStrings::kLightSpectrumFiles},
    {"wcb", FileDialogStrings::kReflectanceSpectrumFiles},
};

}  // namespace

void RegisterToolFileTypes() {
    for (const ToolType& type : kToolTypes) AfxRegisterFileType(type.extension, LoadAppString(type.nameId));
}
