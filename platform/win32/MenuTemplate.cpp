/*
 * Makes the menu and cursor descriptions compiled into a module findable by module and id. A
 * registration object enters its array in the tables of its kind when constructed and takes it out
 * when destroyed. The find functions search those tables and return a pointer into the registered
 * array, so a result is good only as long as that array.
 */
#include "win32/MenuTemplate.h"

#include "win32/Module.h"
#include "win32/ResourceTables.h"

using win32::detail::ResourceKind;

namespace {

template <class Template>
const Template* findIn(ResourceKind kind, HMODULE module, UINT id) {
    // The first match wins: of two entries with the same id in one module, the one met later is
    // never returned.
    for (const auto& table : win32::detail::resourceTablesOf(kind, module)) {
        // The table's entries are untyped, so Template has to be the type that was registered
        // under `kind`.
        const auto* entries = static_cast<const Template*>(table.entries);
        for (std::size_t i = 0; i < table.count; ++i) {
            if (entries[i].id == id) return &entries[i];
        }
    }
    return nullptr;
}

}  // namespace

MenuTemplateRegistration::MenuTemplateRegistration(const MenuTemplate* templates, std::size_t count)
    : m_templates(templates) {
    win32::detail::registerResourceTable(ResourceKind::menu, moduleOfAddress(templates), templates, count);
}

MenuTemplateRegistration::~MenuTemplateRegistration() {
    win32::detail::unregisterResourceTable(ResourceKind::menu, m_templates);
}

CursorTemplateRegistration::CursorTemplateRegistration(const CursorTemplate* templates, std::size_t count)
    : m_templates(templates) {
    win32::detail::registerResourceTable(ResourceKind::cursor, moduleOfAddress(templates), templates, count);
}

CursorTemplateRegistration::~CursorTemplateRegistration() {
    win32::detail::unregisterResourceTable(ResourceKind::cursor, m_templates);
}

const MenuTemplate* findModuleMenu(HMODULE module, UINT id) {
    return findIn<MenuTemplate>(ResourceKind::menu, module, id);
}

const CursorTemplate* findModuleCursor(HMODULE module, UINT id) {
    return findIn<CursorTemplate>(ResourceKind::cursor, module, id);
}
