#pragma once
// While it lives the process's time zone is the one named (TZ, as "Europe/Berlin"); the previous one comes
// back afterwards. The zone files come from the tzdata package (scripts/setup).

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneScope() {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

    // Whether the zone's rules are installed (without them the C library silently uses UTC).
    static bool installed(const char* zone) { return std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone); }

private:
    std::optional<std::string> m_previous;
};

}  // namespace testing_support
