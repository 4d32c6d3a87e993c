#pragma once
// The tables of a transport stream that name its services and streams: program association (PID 0),
// program map, service description (PID 0x11) and the ATSC virtual channel tables (PID 0x1FFB).

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "generator/media/TsDescription.h"

inline constexpr std::uint16_t kPatPid = 0x0000;
inline constexpr std::uint16_t kSdtPid = 0x0011;
inline constexpr std::uint16_t kPsipPid = 0x1FFB;

class CTsTables {
public:
    explicit CTsTables(TsDescription& description) : m_description(description) {}

    // Whole sections, their CRC checked.
    void OnPat(std::span<const std::uint8_t> section);
    void OnPmt(std::uint16_t pid, std::span<const std::uint8_t> section);
    void OnSdt(std::span<const std::uint8_t> section);
    void OnPsip(std::span<const std::uint8_t> section);

    bool HasPat() const { return m_hasPat; }
    // Puts the names found into the services: the virtual channel's short name when the stream is
    // ATSC, else the service description's name.
    void Finish();

private:
    TsDescription& m_description;
    bool m_hasPat = false;
    std::map<std::uint16_t, std::string> m_sdtNames;
    std::map<std::uint16_t, std::string> m_channelNames;
};

// A DVB text (its character table selector dropped, control codes removed) as 8-bit text.
std::string TsDvbText(std::span<const std::uint8_t> text);
