#pragma once
// Menu and cursor descriptions compiled into modules. A library's descriptions (generated from its
// res/menus.txt by lumetra_add_menus, cmake/LumetraMenus.cmake) register themselves under the library's own
// module handle when it is loaded, so LoadMenu and LoadCursor find them by module and id as Windows finds
// a menu or cursor resource.

#include <cstddef>

#include "win32/WinTypes.h"

// One line of a menu description, in order: a pop-up's lines lie between its popup and end lines.
enum class MenuLine : BYTE { item, separator, popup, end };

struct MenuItemTemplate {
    MenuLine line;
    UINT id;
    const char* text;
    // MF_GRAYED, MF_DISABLED, MF_CHECKED.
    UINT flags;
};

struct MenuTemplate {
    UINT id;
    const MenuItemTemplate* items;
    std::size_t itemCount;
};

// A cursor is its hot spot and size; there is no screen to show its picture on.
struct CursorTemplate {
    UINT id;
    const char* name;
    short hotX;
    short hotY;
    short cx;
    short cy;
};

class MenuTemplateRegistration {
public:
    // `templates` living as long as the module (the generated descriptions are static data).
    MenuTemplateRegistration(const MenuTemplate* templates, std::size_t count);
    ~MenuTemplateRegistration();
    MenuTemplateRegistration(const MenuTemplateRegistration&) = delete;
    MenuTemplateRegistration& operator=(const MenuTemplateRegistration&) = delete;

private:
    const MenuTemplate* m_templates;
};

class CursorTemplateRegistration {
public:
    CursorTemplateRegistration(const CursorTemplate* templates, std::size_t count);
    ~CursorTemplateRegistration();
    CursorTemplateRegistration(const CursorTemplateRegistration&) = delete;
    CursorTemplateRegistration& operator=(const CursorTemplateRegistration&) = delete;

private:
    const CursorTemplate* m_templates;
};

// The description of menu or cursor `id` in the module; null when it has none. A null module stands for
// the program.
const MenuTemplate* findModuleMenu(HMODULE module, UINT id);
const CursorTemplate* findModuleCursor(HMODULE module, UINT id);
