/*
 * Writes, removes and reads the entries under HKEY_CLASSES_ROOT through which COM finds classes,
 * type libraries and component categories. The public functions build key paths from guidText and
 * pass them to a few small helpers that open and close a key on each call, so no handle or other
 * state is kept between calls. Registering stops writing at the first failure, while unregistering
 * goes on and reports failure at the end. The results are folded into a single HRESULT, so the
 * registry's own error code does not reach the caller.
 */
#include "com/ServerRegistration.h"

#include <cstdio>

#include "win32/Registry.h"

namespace com {

namespace {

// Creates the key with any missing parents, or opens it if it is there, so registering again
// overwrites the value. A null valueName sets the key's default value.
LONG setText(const std::string& keyPath, const char* valueName, const std::string& text) {
    HKEY key = nullptr;
    LONG rc = RegCreateKeyEx(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                             nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS) return rc;
    // The size counts the terminating NUL, as REG_SZ data should.
    rc = RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
    return rc;
}

// For entries whose mere presence is the information; no value is written.
LONG makeKey(const std::string& keyPath) {
    HKEY key = nullptr;
    const LONG rc = RegCreateKeyEx(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                   nullptr, &key, nullptr);
    if (rc == ERROR_SUCCESS) RegCloseKey(key);
    return rc;
}

// Removing what is already gone is no failure.
bool removeTree(const std::string& keyPath) {
    const LONG rc = RegDeleteTree(HKEY_CLASSES_ROOT, keyPath.c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

// Keeps the trailing separator: "C:\dir\a.ocx" gives "C:\dir\", and a bare file name gives an
// empty string.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Both parts are hexadecimal without leading zeros, so version 1.10 becomes "1.a". Registering and
// unregistering must both use this form to reach the same key.
std::string versionKey(WORD major, WORD minor) {
    char text[32];
    std::snprintf(text, sizeof text, "%x.%x", major, minor);
    return text;
}

}  // namespace

// Each step runs only while ok is still true, so the first failure skips the remaining writes.
// Keys written before it stay in place. Empty strings, zero numbers and a null type library id in
// info mean that the entry is left out.
HRESULT registerServerClass(REFCLSID clsid, const std::string& progId, const ServerClassInfo& info,
                            const std::string& modulePath) {
    const std::string clsidText = guidText(clsid);
    const std::string classKey = "CLSID\\" + clsidText;
    bool ok = setText(classKey, nullptr, info.typeName) == ERROR_SUCCESS;
    ok = ok && setText(classKey + "\\InprocServer32", nullptr, modulePath) == ERROR_SUCCESS;
    if (!info.threadingModel.empty()) {
        ok = ok && setText(classKey + "\\InprocServer32", "ThreadingModel", info.threadingModel) == ERROR_SUCCESS;
    }
    if (!progId.empty()) {
        ok = ok && setText(classKey + "\\ProgID", nullptr, progId) == ERROR_SUCCESS;
        ok = ok && setText(progId, nullptr, info.typeName) == ERROR_SUCCESS;
        ok = ok && setText(progId + "\\CLSID", nullptr, clsidText) == ERROR_SUCCESS;
        if (info.insertable) ok = ok && makeKey(progId + "\\Insertable") == ERROR_SUCCESS;
    }
    if (info.insertable) ok = ok && makeKey(classKey + "\\Insertable") == ERROR_SUCCESS;
    if (info.control) ok = ok && makeKey(classKey + "\\Control") == ERROR_SUCCESS;
    // The flags go in decimal under the subkey "1", while the parent key's default value is "0".
    if (info.miscStatus != 0) {
        ok = ok && setText(classKey + "\\MiscStatus", nullptr, "0") == ERROR_SUCCESS;
        ok = ok && setText(classKey + "\\MiscStatus\\1", nullptr, std::to_string(info.miscStatus)) == ERROR_SUCCESS;
    }
    if (info.toolboxBitmapId != 0) {
        // Module path and resource id share one value, so id 101 in "C:\a.ocx" is stored as
        // "C:\a.ocx, 101".
        ok = ok && setText(classKey + "\\ToolboxBitmap32", nullptr,
                           modulePath + ", " + std::to_string(info.toolboxBitmapId)) == ERROR_SUCCESS;
    }
    if (!(info.typeLibId == GUID_NULL)) {
        ok = ok && setText(classKey + "\\TypeLib", nullptr, guidText(info.typeLibId)) == ERROR_SUCCESS;
    }
    if (!info.typeLibVersion.empty()) {
        ok = ok && setText(classKey + "\\Version", nullptr, info.typeLibVersion) == ERROR_SUCCESS;
    }
    const std::string& independent = info.versionIndependentProgId;
    if (!independent.empty()) {
        ok = ok && setText(classKey + "\\VersionIndependentProgID", nullptr, independent) == ERROR_SUCCESS;
        ok = ok && setText(independent, nullptr, info.typeName) == ERROR_SUCCESS;
        ok = ok && setText(independent + "\\CLSID", nullptr, clsidText) == ERROR_SUCCESS;
        // CurVer leads from the version-independent name to the versioned one, so it needs a
        // progId.
        if (!progId.empty()) ok = ok && setText(independent + "\\CurVer", nullptr, progId) == ERROR_SUCCESS;
    }
    if (info.programmable) ok = ok && makeKey(classKey + "\\Programmable") == ERROR_SUCCESS;
    if (!info.image.empty()) ok = ok && setText(classKey + "\\Image", nullptr, info.image) == ERROR_SUCCESS;
    for (const GUID& category : info.implementedCategories) {
        ok = ok && SUCCEEDED(registerClassImplementedCategory(clsid, category));
    }
    // Marker keys go one level deep: each name becomes a key under the class, and its subkeys
    // become keys below that.
    for (const auto& [name, subkeys] : info.markerKeys) {
        ok = ok && makeKey(classKey + "\\" + name) == ERROR_SUCCESS;
        for (const std::string& subkey : subkeys) {
            ok = ok && makeKey(classKey + "\\" + name + "\\" + subkey) == ERROR_SUCCESS;
        }
    }
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT unregisterServerClass(REFCLSID clsid, const std::string& progId, const std::string& versionIndependentProgId) {
    bool ok = removeTree("CLSID\\" + guidText(clsid));
    // removeTree stands left of && so that it runs even after an earlier failure. The test for an
    // empty name matters because an empty path would mean HKEY_CLASSES_ROOT itself and not a key
    // below it.
    if (!progId.empty()) ok = removeTree(progId) && ok;
    if (!versionIndependentProgId.empty()) ok = removeTree(versionIndependentProgId) && ok;
    return ok ? S_OK : SELFREG_E_CLASS;
}

// Writes the library under its id and version, then one Interface key per entry that points back
// to the library by id and version. As with classes, the first failure skips the later writes.
HRESULT registerTypeLib(const TypeLibInfo& info, const std::string& modulePath) {
    const std::string libKey = "TypeLib\\" + guidText(info.libId) + "\\" + versionKey(info.majorVersion, info.minorVersion);
    bool ok = setText(libKey, nullptr, info.name) == ERROR_SUCCESS;
    ok = ok && setText(libKey + "\\0\\win32", nullptr, modulePath) == ERROR_SUCCESS;
    ok = ok && setText(libKey + "\\FLAGS", nullptr, "0") == ERROR_SUCCESS;
    // The help file's folder is used when one is given, otherwise the module's own folder.
    const std::string helpDir = info.helpFile.empty() ? folderOf(modulePath) : folderOf(info.helpFile);
    ok = ok && setText(libKey + "\\HELPDIR", nullptr, helpDir) == ERROR_SUCCESS;
    for (const TypeLibInterface& itf : info.interfaces) {
        const std::string key = "Interface\\" + guidText(itf.iid);
        ok = ok && setText(key, nullptr, itf.name) == ERROR_SUCCESS;
        ok = ok && setText(key + "\\TypeLib", nullptr, guidText(info.libId)) == ERROR_SUCCESS;
        ok = ok && setText(key + "\\TypeLib", "Version", versionKey(info.majorVersion, info.minorVersion)) == ERROR_SUCCESS;
    }
    return ok ? S_OK : SELFREG_E_TYPELIB;
}

// Removes a single version, then the library key if nothing else is below it, then the listed
// interfaces. The version numbers must match those given to registerTypeLib, since they form the
// key name.
HRESULT unregisterTypeLib(const GUID& libId, WORD majorVersion, WORD minorVersion,
                          const std::vector<TypeLibInterface>& interfaces) {
    const std::string libKey = "TypeLib\\" + guidText(libId);
    bool ok = removeTree(libKey + "\\" + versionKey(majorVersion, minorVersion));
    // The library's key goes with its last version.
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        // RegDeleteKey does not delete a key that still has subkeys. Access denied is therefore
        // accepted as the sign that another version is registered. If the key could not be opened,
        // this step is skipped.
        const LONG rc = RegDeleteKey(HKEY_CLASSES_ROOT, libKey.c_str());
        ok = ok && (rc == ERROR_SUCCESS || rc == ERROR_ACCESS_DENIED);
    }
    for (const TypeLibInterface& itf : interfaces) ok = removeTree("Interface\\" + guidText(itf.iid)) && ok;
    return ok ? S_OK : SELFREG_E_TYPELIB;
}

// The description is stored under a value named after the locale in hexadecimal, so lcid 1033 uses
// the name "409". Descriptions for several locales can share one category key.
HRESULT registerComponentCategory(const GUID& catId, LCID lcid, const std::string& description) {
    char lcidText[16];
    std::snprintf(lcidText, sizeof lcidText, "%x", static_cast<unsigned>(lcid));
    // Cut to 127 characters, which makes 128 with the NUL.
    const std::string text = description.substr(0, 127);
    return setText("Component Categories\\" + guidText(catId), lcidText, text) == ERROR_SUCCESS ? S_OK : E_FAIL;
}

// The category's id is itself the key name, so a key without a value is enough.
// registerServerClass calls this for each category of a class.
HRESULT registerClassImplementedCategory(REFCLSID clsid, const GUID& catId) {
    const std::string key = "CLSID\\" + guidText(clsid) + "\\Implemented Categories\\" + guidText(catId);
    return makeKey(key) == ERROR_SUCCESS ? S_OK : E_FAIL;
}

// Asks for the size first and then reads into a buffer of that size. On failure value is left as
// it was; a REG_SZ value with no data succeeds and gives an empty string.
bool readClassesRootValue(const std::string& keyPath, const std::string& valueName, std::string& value) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    DWORD type = 0;
    DWORD size = 0;
    // A null name selects the key's default value.
    const char* name = valueName.empty() ? nullptr : valueName.c_str();
    LONG rc = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size);
    std::string data(size, '\0');
    if (rc == ERROR_SUCCESS && size > 0) {
        rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    }
    RegCloseKey(key);
    // Only plain REG_SZ is accepted; other types, REG_EXPAND_SZ among them, count as failure.
    if (rc != ERROR_SUCCESS || type != REG_SZ) return false;
    // The second query may report fewer bytes than the first. The stored size normally includes
    // the NUL, which the loop below strips so that it does not end up inside the string.
    data.resize(size);
    while (!data.empty() && data.back() == '\0') data.pop_back();
    value = data;
    return true;
}

}  // namespace com
