/*
 * Keeps a process-wide register of dialog descriptions, grouped by the module whose memory holds
 * them. A registration object enters itself on construction and leaves on destruction, and lookups
 * walk the entries of one module. One mutex guards the register, but the pointers handed out are
 * used after it is released, so they are good only while the module's descriptions exist.
 */
#include "win32/DialogTemplate.h"

#include <map>
#include <mutex>

#include "win32/Module.h"

namespace {

std::mutex& registryMutex() {
    // Made on first use, so registrations built during static initialization find it ready
    // whatever the order of files.
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: descriptions of libraries unloaded at exit leave after this file's statics would be gone.
std::multimap<HMODULE, const DialogTemplateRegistration*>& registrations() {
    static auto* registered = new std::multimap<HMODULE, const DialogTemplateRegistration*>;
    return *registered;
}

}  // namespace

DialogTemplateRegistration::DialogTemplateRegistration(const DialogTemplate* templates, std::size_t count)
    : m_module(moduleOfAddress(templates)), m_templates(templates), m_count(count) {
    std::lock_guard lock(registryMutex());
    // The register holds this object's address, so the object must stay where it was built.
    registrations().emplace(m_module, this);
}

DialogTemplateRegistration::~DialogTemplateRegistration() {
    std::lock_guard lock(registryMutex());
    auto [first, last] = registrations().equal_range(m_module);
    for (auto it = first; it != last; ++it) {
        // A module may have several registrations under the same key, so only the entry for this
        // object is removed.
        if (it->second == this) {
            registrations().erase(it);
            break;
        }
    }
}

const DialogTemplate* DialogTemplateRegistration::find(UINT id) const {
    for (std::size_t i = 0; i < m_count; ++i) {
        if (m_templates[i].id == id) {
            return &m_templates[i];
        }
    }
    return nullptr;
}

const DialogTemplate* findModuleDialog(HMODULE module, UINT id) {
    if (module == nullptr) {
        module = GetModuleHandle(nullptr);
    }
    std::lock_guard lock(registryMutex());
    auto [first, last] = registrations().equal_range(module);
    // Entries of one module keep their order of insertion, so the earliest registration wins when
    // an id occurs twice.
    for (auto it = first; it != last; ++it) {
        if (const DialogTemplate* found = it->second->find(id)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<const DialogTemplate*> moduleDialogs(HMODULE module) {
    if (module == nullptr) {
        module = GetModuleHandle(nullptr);
    }
    std::vector<const DialogTemplate*> found;
    std::lock_guard lock(registryMutex());
    auto [first, last] = registrations().equal_range(module);
    for (auto it = first; it != last; ++it) {
        for (std::size_t i = 0; i < it->second->count(); ++i) found.push_back(&it->second->templates()[i]);
    }
    return found;
}

std::vector<HMODULE> modulesWithDialogs() {
    std::vector<HMODULE> modules;
    std::lock_guard lock(registryMutex());
    for (const auto& [module, registration] : registrations())
        if (modules.empty() || modules.back() != module) modules.push_back(module);
    return modules;
}
