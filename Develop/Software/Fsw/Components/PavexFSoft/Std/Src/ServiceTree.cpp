#include "ServiceTree.h"

#include <cstdio>
#include <cstring>

#include "StreamTypeTable.h"

namespace {

constexpr std::size_t kLibraryNameField = 100;

// Formats into a field of kMaxDescriptionText characters.
template <typename... Args>
std::string formatField(const char* format, Args... args) {
    char buffer[kMaxDescriptionText + 1];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

std::string ShortenedText(const std::string& text, int length) {
    if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
        return text;
    }
    std::string shortened = text.substr(0, static_cast<std::size_t>(length));
    if (length >= 4) {
        shortened.replace(shortened.size() - 3, 3, "...");
    }
    return shortened;
}

void StreamDescription::SetType(std::uint32_t type) {
    streamType = type;
    const StreamTypeEntry* entry = FindStreamType(type);
    if (entry == nullptr) {
        return;
    }
    video = entry->kind == StreamKind::Video;
    audio = entry->kind == StreamKind::Audio;
    text = formatField("PID %d %s", static_cast<int>(pid), entry->name);
}

void StreamDescription::BuildFrom(const TsLibStream& stream) {
    reset();
    pid = stream.pid;
    SetType(stream.streamType);
}

void ServiceDescription::BuildFrom(const TsLibService& service) {
    clear();
    serviceNumber = service.serviceNumber;
    // The library's name field need not be terminated; the last byte counts as the terminator.
    name.assign(service.name, strnlen(service.name, kLibraryNameField));
    if (name.size() > kMaxDescriptionText) {
        name.resize(kMaxDescriptionText);
    }
    pmtPid = service.pmtPid;
    if (service.streams != nullptr) {
        streams.resize(service.streamCount);
        for (std::uint32_t i = 0; i < service.streamCount; ++i) {
            streams[i].BuildFrom(service.streams[i]);
        }
    }
    text = formatField("Service %d: %s.", static_cast<int>(serviceNumber), name.c_str());
}

void ServiceTree::BuildFrom(const TsLibTree* tree) {
    services.clear();
    if (tree == nullptr || tree->services == nullptr) {
        return;
    }
    services.resize(tree->serviceCount);
    for (std::uint32_t i = 0; i < tree->serviceCount; ++i) {
        services[i].BuildFrom(tree->services[i]);
    }
}

void ServiceTreeHolder::incrementCount() {
    if (m_modificationCount < 0xFFFFFFFFu - 1) {
        ++m_modificationCount;
    }
}

void ServiceTreeHolder::clear() {
    std::lock_guard lock(m_lock);
    if (!m_tree.services.empty()) {
        m_tree.clear();
        incrementCount();
    }
    m_name.clear();
}

bool ServiceTreeHolder::NameEquals(const char* name) const {
    std::lock_guard lock(m_lock);
    if (name == nullptr || *name == '\0') {
        return m_name.empty();
    }
    return m_name == name;
}

void ServiceTreeHolder::SetName(const char* name) {
    if (name == nullptr) {
        return;
    }
    std::lock_guard lock(m_lock);
    m_name.assign(name, strnlen(name, kMaxName));
}

bool ServiceTreeHolder::UpdateFromLibrary(const TsLibTree* tree) {
    ServiceTree fresh;
    fresh.BuildFrom(tree);
    std::lock_guard lock(m_lock);
    if (fresh == m_tree) {
        return false;
    }
    m_tree = std::move(fresh);
    incrementCount();
    return true;
}

ServiceTree ServiceTreeHolder::Tree() const {
    std::lock_guard lock(m_lock);
    return m_tree;
}

std::uint32_t ServiceTreeHolder::ModificationCount() const {
    std::lock_guard lock(m_lock);
    return m_modificationCount;
}

bool ServiceTreeHolder::liveAnalysis() const {
    std::lock_guard lock(m_lock);
    return m_liveAnalysis;
}

void ServiceTreeHolder::setLiveAnalysis(bool live) {
    std::lock_guard lock(m_lock);
    m_liveAnalysis = live;
}

std::string ServiceTreeHolder::Name() const {
    std::lock_guard lock(m_lock);
    return m_name;
}
