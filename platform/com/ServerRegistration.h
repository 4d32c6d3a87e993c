#pragma once
// The entries that an in-process server writes to HKEY_CLASSES_ROOT when it registers itself, and removes
// when it unregisters: its classes ("CLSID\{...}" and the ProgID key), its type library ("TypeLib\{...}")
// and its component categories. They describe the server for tools and people; nothing here reads them
// back to load anything.

#include <string>
#include <utility>
#include <vector>

#include "com/Guid.h"
#include "com/HResults.h"
#include "win32/Locale.h"

namespace com {

struct ServerClassInfo {
    std::string typeName;               // default value of the class's key and of its ProgID key
    std::string threadingModel = "Apartment";   // empty: no "ThreadingModel" value
    bool control = false;               // writes "Control"
    bool insertable = false;            // writes "Insertable" under both keys
    DWORD miscStatus = 0;               // "MiscStatus\1" (content aspect) when not 0
    int toolboxBitmapId = 0;            // "ToolboxBitmap32" = "<library>, <id>" when not 0
    GUID typeLibId{};                   // "TypeLib" when not GUID_NULL
    std::string typeLibVersion;         // "Version", e.g. "1.0"
    // Names `progId` as its current version ("CurVer") and is named by the class when not empty.
    std::string versionIndependentProgId;
    bool programmable = false;                 // writes "Programmable"
    std::string image;                         // "Image" when not empty
    std::vector<GUID> implementedCategories;   // "Implemented Categories\{catid}"
    // Informational keys below the class's key, each with its empty subkeys.
    std::vector<std::pair<std::string, std::vector<std::string>>> markerKeys;
};

// Writes the class's entries with `modulePath` as the in-process server. Existing values are replaced.
HRESULT registerServerClass(REFCLSID clsid, const std::string& progId, const ServerClassInfo& info,
                            const std::string& modulePath);
// Removes the class's key and its ProgID keys with everything this module wrote below them.
HRESULT unregisterServerClass(REFCLSID clsid, const std::string& progId,
                              const std::string& versionIndependentProgId = {});

struct TypeLibInterface {
    IID iid;
    std::string name;
};

struct TypeLibInfo {
    GUID libId;
    std::string name;
    WORD majorVersion = 1;
    WORD minorVersion = 0;
    std::string helpFile;               // written as "HELPDIR" (its folder)
    std::vector<TypeLibInterface> interfaces;   // "Interface\{...}" of each dispinterface
};

HRESULT registerTypeLib(const TypeLibInfo& info, const std::string& modulePath);
HRESULT unregisterTypeLib(const GUID& libId, WORD majorVersion, WORD minorVersion, const std::vector<TypeLibInterface>& interfaces);

// "Component Categories\{catid}\<lcid in hex>" = description (at most 127 characters kept).
HRESULT registerComponentCategory(const GUID& catId, LCID lcid, const std::string& description);
// "CLSID\{clsid}\Implemented Categories\{catid}".
HRESULT registerClassImplementedCategory(REFCLSID clsid, const GUID& catId);

// A value of HKEY_CLASSES_ROOT as text; false when the key or value is missing (an empty value name is
// the key's default value).
bool readClassesRootValue(const std::string& keyPath, const std::string& valueName, std::string& value);

}  // namespace com
