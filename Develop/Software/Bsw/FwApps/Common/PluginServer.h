#pragma once
// What a plug-in registers so that the platform can find its module: a ProgID (also its version-independent
// ProgID), a class name and a class id. The module serves no class object for it. Each module defines its
// own identity.

#include "com/Guid.h"

struct PavexPluginIdentity {
    const char* progId;
    const char* className;
    GUID clsid;
};

extern const PavexPluginIdentity kPavexPluginIdentity;
