#pragma once
// A database plug-in: a library loaded by its bare name from the program's folder, and its exports.

#include <string>

#include "win32/Module.h"

class CDbPlugin {
public:
    CDbPlugin() = default;
    ~CDbPlugin();
    CDbPlugin(const CDbPlugin&) = delete;
    CDbPlugin& operator=(const CDbPlugin&) = delete;

    // A name with a folder part is refused: plug-ins come only from the program's folder.
    bool Load(const std::string& name, std::string& error);
    // The export of that name, or null.
    FARPROC Export(const std::string& exportName) const;
    // The export as the function type the caller knows it by.
    template <class Function>
    Function ExportAs(const std::string& exportName) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(Export(exportName)));
    }

private:
    HMODULE m_module = nullptr;
};
