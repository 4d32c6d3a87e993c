#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "TsLibraryTree.h"

// The services of a transport stream and their elementary streams, as the AV player shows them.

constexpr std::size_t kMaxDescriptionText = 99;  // a 100-byte field with its terminator

// The text cut to `length` characters, its last three replaced by "..." when there is room; a
// negative length or one not below the text's length gives the whole text.
std::string ShortenedText(const std::string& text, int length);

struct StreamDescription {
    std::uint16_t pid = 0xFFFF;
    std::uint32_t streamType = 1;
    std::int32_t dataRate = -1;   // bit/s
    std::int32_t frequency = -1;  // Hz
    std::string text = "No ES available.";
    bool video = false;
    bool audio = false;

    void reset() { *this = StreamDescription{}; }
    // An unknown type is stored but keeps the previous text and flags.
    void SetType(std::uint32_t type);
    void BuildFrom(const TsLibStream& stream);
    std::string GetText(int length) const { return ShortenedText(text, length); }
    bool operator==(const StreamDescription&) const = default;
};

struct ServiceDescription {
    std::uint16_t serviceNumber = 0;
    std::string name;  // at most kMaxDescriptionText characters
    std::uint16_t pmtPid = 0xFFFF;
    std::vector<StreamDescription> streams;
    std::string text = "No Service available.";

    void reset() { *this = ServiceDescription{}; }
    void clear() { reset(); }
    void BuildFrom(const TsLibService& service);
    std::string GetText(int length) const { return ShortenedText(text, length); }
    bool operator==(const ServiceDescription&) const = default;
};

struct ServiceTree {
    std::vector<ServiceDescription> services;

    void reset() { services.clear(); }
    void clear() { services.clear(); }
    // A null tree builds an empty one.
    void BuildFrom(const TsLibTree* tree);
    bool operator==(const ServiceTree&) const = default;
};

// The analyzer's tree with its lock, name and modification count.
class ServiceTreeHolder {
public:
    static constexpr std::size_t kMaxName = 259;

    void clear();
    // Null or empty equals an empty stored name.
    bool NameEquals(const char* name) const;
    // Null changes nothing.
    void SetName(const char* name);
    // Replaces the stored tree when the library's differs; answers whether it did.
    bool UpdateFromLibrary(const TsLibTree* tree);

    ServiceTree Tree() const;
    std::uint32_t ModificationCount() const;
    bool liveAnalysis() const;
    void setLiveAnalysis(bool live);
    std::string Name() const;

private:
    void incrementCount();

    mutable std::mutex m_lock;
    ServiceTree m_tree;
    bool m_liveAnalysis = false;
    std::uint32_t m_modificationCount = 0;
    std::string m_name;
};
