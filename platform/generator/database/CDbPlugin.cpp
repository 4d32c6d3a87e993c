/*
 * Owns one library handle from Load to destruction and looks up exports in it; pointers obtained
 * from Export must not be called after the plug-in object is gone.
 */
#include "CDbPlugin.h"

CDbPlugin::~CDbPlugin() {
    if (m_module != nullptr) FreeLibrary(m_module);
}

bool CDbPlugin::Load(const std::string& name, std::string& error) {
    // The colon is refused too, as it would let a drive prefix through.
    if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") {
        error = "plug-in name \"" + name + "\" is not a bare library name";
        return false;
    }
    m_module = LoadLibrary(name.c_str());
    if (m_module == nullptr) {
        error = "plug-in \"" + name + "\" not found in the program's folder";
        return false;
    }
    return true;
}

FARPROC CDbPlugin::Export(const std::string& exportName) const {
    return m_module == nullptr ? nullptr : GetProcAddress(m_module, exportName.c_str());
}
