#pragma once
// Inside the platform only: the wrapper objects that stand for handles. An object that owns a handle is
// known by it (the permanent map); FromHandle of any other handle makes a temporary wrapper, kept until its
// handle is gone and then deleted without touching the handle.

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>

namespace gdi::detail {

template <class Base>
class WrapperMaps {
public:
    using HandleOf = void* (*)(Base*);
    using Alive = bool (*)(void*);

    void add(void* handle, Base* object) {
        std::lock_guard lock(m_mutex);
        m_permanent[handle] = object;
    }
    void remove(void* handle, Base* object) {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_permanent.find(handle); it != m_permanent.end() && it->second == object) m_permanent.erase(it);
    }

    // `set(object, handle)` puts the handle into a new temporary wrapper without making it owned;
    // `release(object)` lets go of the handle without deleting it before a temporary wrapper is deleted.
    template <class T>
    T* fromHandle(void* handle, Alive alive, void (*set)(Base&, void*), void (*release)(Base*)) {
        if (!handle) return nullptr;
        std::lock_guard lock(m_mutex);
        if (const auto it = m_permanent.find(handle); it != m_permanent.end()) return static_cast<T*>(it->second);
        auto& slot = m_temporary[{handle, std::type_index(typeid(T))}];
        if (!slot) {
            pruneLocked(alive, release);
            auto made = std::make_unique<T>();
            set(*made, handle);
            slot = std::move(made);
        }
        return static_cast<T*>(slot.get());
    }

private:
    void pruneLocked(Alive alive, void (*release)(Base*)) {
        if (m_temporary.size() < kPruneAt) return;
        for (auto it = m_temporary.begin(); it != m_temporary.end();) {
            if (alive(it->first.first)) {
                ++it;
                continue;
            }
            release(it->second.get());
            it = m_temporary.erase(it);
        }
    }

    static constexpr std::size_t kPruneAt = 64;
    std::mutex m_mutex;
    std::map<void*, Base*> m_permanent;
    std::map<std::pair<void*, std::type_index>, std::unique_ptr<Base>> m_temporary;
};

}  // namespace gdi::detail
