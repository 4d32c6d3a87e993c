#pragma once
// Dialog descriptions compiled into modules. A library's descriptions (generated from its res/dialogs.txt
// by lumetra_add_dialogs, cmake/LumetraDialogs.cmake) register themselves under the library's own module
// handle when it is loaded, so a dialog is found by module and id as Windows finds a dialog resource.
// Positions and sizes are in dialog units.

#include <cstddef>
#include <vector>

#include "win32/WinTypes.h"

struct DialogItemTemplate {
    const char* className;
    int id;
    const char* text;
    DWORD style;
    DWORD exStyle;
    short x;
    short y;
    short cx;
    short cy;
};

struct DialogTemplate {
    UINT id;
    const char* title;
    DWORD style;
    DWORD exStyle;
    short x;
    short y;
    short cx;
    short cy;
    const char* fontName;
    WORD fontSize;
    const DialogItemTemplate* items;
    std::size_t itemCount;
};

class DialogTemplateRegistration {
public:
    // `templates` living as long as the module (the generated descriptions are static data).
    DialogTemplateRegistration(const DialogTemplate* templates, std::size_t count);
    ~DialogTemplateRegistration();
    DialogTemplateRegistration(const DialogTemplateRegistration&) = delete;
    DialogTemplateRegistration& operator=(const DialogTemplateRegistration&) = delete;

    const DialogTemplate* find(UINT id) const;
    const DialogTemplate* templates() const { return m_templates; }
    std::size_t count() const { return m_count; }

private:
    HMODULE m_module;
    const DialogTemplate* m_templates;
    std::size_t m_count;
};

// The description of dialog `id` in the module; null when it has none. A null module stands for the
// program.
const DialogTemplate* findModuleDialog(HMODULE module, UINT id);
// Every dialog description of the module, as EnumResourceNames lists a module's dialogs.
std::vector<const DialogTemplate*> moduleDialogs(HMODULE module);
// The modules loaded now that hold dialog descriptions, each once.
std::vector<HMODULE> modulesWithDialogs();
