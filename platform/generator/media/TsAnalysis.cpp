/*
 * Reads the head of a transport stream once and turns it into a TsDescription. CScan::Run pulls
 * packets from a CTsPacketReader, and OnPacket routes them by PID: table packets go to section
 * assemblers whose handlers feed m_tables, while other PIDs leave a few samples of their
 * elementary stream. Clock references are gathered alongside and become the data rate once reading
 * ends. Finish has to follow Run, since it joins the packet counts and kept samples with the
 * streams that the tables listed.
 */
#include "generator/media/TsAnalysis.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "generator/media/MediaFile.h"
#include "generator/media/TsSection.h"
#include "generator/media/TsStreamKind.h"
#include "generator/media/TsTables.h"

namespace {

constexpr std::size_t kPidCount = 8192;
constexpr double kClockHz = 27000000.0;
constexpr std::uint64_t kClockWrap = (1ULL << 33) * 300;
// A step between two references of one PID longer than this is a jump, not elapsed time.
constexpr std::uint64_t kMaxClockStep = 10 * 27000000ULL;
constexpr std::size_t kMaxTrackedPids = 64;
constexpr std::size_t kElementaryProbeBytes = 184;
// PES packets whose start is kept per PID: a frame header need not follow the first one's header.
constexpr std::size_t kElementaryStarts = 4;

// The clock references of one PID: the stretches without a jump, added up.
struct ClockTrack {
    bool started = false;
    std::uint64_t lastOffset = 0, lastClock = 0;
    std::uint64_t bytes = 0, ticks = 0;

    // Adds the distance from the previous reference when it is plausible. The new reference
    // becomes the base either way, so counting resumes after a jump. The modulo carries a step
    // over the clock's wrap: from kClockWrap - 100 to 200 gives 300 ticks. A clock that steps
    // slightly back comes out as a huge step and is dropped by the limit.
    void Add(std::uint64_t offset, std::uint64_t clock, bool discontinuity) {
        if (started && !discontinuity) {
            const std::uint64_t step = (clock + kClockWrap - lastClock) % kClockWrap;
            if (step > 0 && step <= kMaxClockStep && offset > lastOffset) {
                bytes += offset - lastOffset;
                ticks += step;
            }
        }
        started = true;
        lastOffset = offset;
        lastClock = clock;
    }
};

bool readClock(const TsPacketHeader& packet, std::uint64_t& clock, bool& discontinuity) {
    // The flags take one byte and the reference six, so a shorter field cannot hold one.
    if (packet.adaptation == nullptr || packet.adaptationLength < 7) return false;
    const std::uint8_t* a = packet.adaptation;
    if ((a[0] & 0x10) == 0) return false;
    discontinuity = (a[0] & 0x80) != 0;
    // A 33-bit base in units of 300 ticks, then a 9-bit remainder whose top bit is the lowest bit
    // of a[5]. With a[1] to a[4] zero, a[5] = 0x80 and a[6] = 5, the base is 1 and the clock 305.
    const std::uint64_t base = (std::uint64_t{a[1]} << 25) | (std::uint64_t{a[2]} << 17) | (std::uint64_t{a[3]} << 9) |
                               (std::uint64_t{a[4]} << 1) | (a[5] >> 7);
    const std::uint64_t extension = ((a[5] & 0x01U) << 8) | a[6];
    clock = base * 300 + extension;
    return true;
}

// The bytes of an elementary stream after the header of the PES packet that begins in this payload.
// Seen in the packet itself; empty when there is none.
std::span<const std::uint8_t> elementaryStart(const TsPacketHeader& packet) {
    const std::uint8_t* p = packet.payload;
    const std::size_t n = packet.payloadLength;
    if (n < 9 || p[0] != 0 || p[1] != 0 || p[2] != 1) return {};
    // Byte 8 gives the length of the optional fields behind the nine fixed bytes. With p[8] = 5
    // and a payload of 184 bytes the stream begins at 14, and 170 bytes are returned.
    const std::size_t start = 9 + std::size_t{p[8]};
    if (start >= n) return {};
    return {p + start, std::min(n - start, kElementaryProbeBytes)};
}

class CScan {
public:
    explicit CScan(TsDescription& description) : m_description(description), m_tables(description), m_counts(kPidCount) {}

    void Run(const CMediaFile& file, const TsPacketLayout& layout);
    bool Described() const {
        const auto& services = m_description.services;
        return m_tables.HasPat() && std::any_of(services.begin(), services.end(), [](const TsService& s) { return s.described; });
    }
    void Finish();

private:
    void OnPacket(const TsPacketHeader& packet, std::uint64_t offset);
    CTsSectionAssembler& PmtAssembler(std::uint16_t pid);

    TsDescription& m_description;
    CTsTables m_tables;
    std::vector<std::uint64_t> m_counts;
    std::map<std::uint16_t, ClockTrack> m_clocks;
    std::map<std::uint16_t, std::vector<std::vector<std::uint8_t>>> m_elementary;
    std::map<std::uint16_t, std::unique_ptr<CTsSectionAssembler>> m_pmtAssemblers;
    std::vector<bool> m_pmtPids = std::vector<bool>(kPidCount);
    // The marks are set after OnPat so that they cover the services it has just listed; a mark
    // once set stays set. Program map packets that come before the first association table are not
    // assembled, because their PID is still unmarked.
    CTsSectionAssembler m_pat{[this](std::span<const std::uint8_t> s) {
        m_tables.OnPat(s);
        for (const TsService& service : m_description.services) m_pmtPids[service.pmtPid] = true;
    }};
    CTsSectionAssembler m_sdt{[this](std::span<const std::uint8_t> s) { m_tables.OnSdt(s); }};
    CTsSectionAssembler m_psip{[this](std::span<const std::uint8_t> s) { m_tables.OnPsip(s); }};
};

CTsSectionAssembler& CScan::PmtAssembler(std::uint16_t pid) {
    auto& slot = m_pmtAssemblers[pid];
    // One assembler per PID, made on first use: sections of different PIDs interleave in the file,
    // and continuity is counted per PID.
    if (!slot) slot = std::make_unique<CTsSectionAssembler>([this, pid](std::span<const std::uint8_t> s) { m_tables.OnPmt(pid, s); });
    return *slot;
}

void CScan::OnPacket(const TsPacketHeader& packet, std::uint64_t offset) {
    // Counted before the payload check, so packets with nothing but an adaptation field are
    // included. The 13-bit PID keeps the index below kPidCount.
    ++m_counts[packet.pid];
    std::uint64_t clock = 0;
    bool discontinuity = false;
    if (readClock(packet, clock, discontinuity)) {
        // The cap stops new PIDs from growing the map; one already tracked goes on being updated.
        if (m_clocks.size() < kMaxTrackedPids || m_clocks.contains(packet.pid))
            m_clocks[packet.pid].Add(offset, clock, discontinuity);
    }
    if (packet.payload == nullptr) return;
    switch (packet.pid) {
    case kPatPid: m_pat.Add(packet); return;
    case kSdtPid: m_sdt.Add(packet); return;
    case kPsipPid: m_psip.Add(packet); return;
    default: break;
    }
    if (m_pmtPids[packet.pid]) {
        PmtAssembler(packet.pid).Add(packet);
        return;
    }
    if (!packet.unitStart || (!m_elementary.contains(packet.pid) && m_elementary.size() >= kMaxTrackedPids)) return;
    auto& starts = m_elementary[packet.pid];
    if (starts.size() >= kElementaryStarts) return;
    const std::span<const std::uint8_t> start = elementaryStart(packet);
    // Copied, because the span points into the reader's buffer, which a later refill overwrites.
    if (!start.empty()) starts.emplace_back(start.begin(), start.end());
}

void CScan::Run(const CMediaFile& file, const TsPacketLayout& layout) {
    CTsPacketReader reader(file, layout, layout.firstPacket + kTsScanLimit);
    const std::uint8_t* packet = nullptr;
    std::uint64_t offset = 0;
    TsPacketHeader header;
    while (reader.Next(packet, offset)) {
        // Packets refused here are still part of PacketsRead but not of m_counts.
        if (ParseTsPacket(packet, header)) OnPacket(header, offset);
    }
    m_description.packetLength = layout.packetLength;
    m_description.packetsRead = reader.PacketsRead();

    // The clock of the first described service that has one, else the PID whose references span the longest time.
    const ClockTrack* clock = nullptr;
    for (const TsService& service : m_description.services) {
        const auto found = m_clocks.find(service.pcrPid);
        if (service.described && found != m_clocks.end() && found->second.ticks > 0) {
            clock = &found->second;
            break;
        }
    }
    if (clock == nullptr) {
        for (const auto& [pid, track] : m_clocks) {
            if (track.ticks > 0 && (clock == nullptr || track.ticks > clock->ticks)) clock = &track;
        }
    }
    if (clock != nullptr && clock->ticks > 0 && clock->bytes > 0) {
        // Offsets span packets as stored, so bytes beyond the first 188 count too. 2,500,000 bytes
        // in 27,000,000 ticks, which is one second, give 20,000,000 bit/s.
        m_description.dataRate = static_cast<double>(clock->bytes) * 8.0 * kClockHz / static_cast<double>(clock->ticks);
        const std::uint64_t packets = (file.Size() - layout.firstPacket) / layout.packetLength;
        // Extends the measured rate to the whole packets of the entire file, not just the stretch
        // scanned: 1,000,000 packets of 188 bytes at 15,040,000 bit/s last 100 s, stored as
        // 100,000,000.
        m_description.loopTimeUs = static_cast<double>(packets * layout.packetLength) * 8.0 / m_description.dataRate * 1e6;
    }
}

void CScan::Finish() {
    m_tables.Finish();
    for (TsService& service : m_description.services) {
        for (TsStream& stream : service.streams) {
            stream.packets = m_counts[stream.pid];
            const TsStreamClass type = ClassifyTsStream(stream);
            if (type.kind != TsStreamKind::Audio) continue;
            const auto found = m_elementary.find(stream.pid);
            if (found == m_elementary.end()) continue;
            // The kept starts are tried in file order until one yields a rate; if none does, the
            // rate stays 0 for unknown.
            for (const auto& start : found->second) {
                stream.sampleRate = TsAudioSampleRate(type.audio, start);
                if (stream.sampleRate != 0) break;
            }
        }
    }
}

}  // namespace

bool AnalyzeTransportStream(const CMediaFile& file, const TsPacketLayout& layout, TsDescription& description) {
    // Cleared before the scan binds to it, so nothing of an earlier result remains.
    description = TsDescription{};
    CScan scan(description);
    scan.Run(file, layout);
    scan.Finish();
    return scan.Described();
}
