/*
 * Tells transport streams from AV files and describes either, behind the ITsrelo interface. Open
 * fills a record with name, size and kind, and the caller passes that record to GetInfo or
 * GetAvInfo, which open the file again by the name in it. The reader has no members, so the record
 * is the only link between calls. Each call clears its output before the work starts, once the
 * pointers are known to be valid. Readers are made by CreateITsrelo, or by a factory set in its
 * place, and deleted by ReleaseITsrelo.
 */
#include "generator/media/Tsrelo.h"

#include <atomic>
#include <cstring>
#include <new>
#include <string>

#include "generator/media/AvFileHeader.h"
#include "generator/media/MediaFile.h"
#include "generator/media/TsAnalysis.h"
#include "generator/media/TsInfoBlock.h"
#include "generator/media/TsPacketReader.h"

namespace {

// A length of 188 falls to the default, along with anything else that is not 204 or 208.
std::int32_t subKindOf(std::uint32_t packetLength) {
    switch (packetLength) {
    case 204: return TSRELO_TS_204;
    case 208: return TSRELO_TS_208;
    default: return TSRELO_TS_188;
    }
}

// The record's name as a text; false when it has no terminator within its field.
bool recordName(const TSRELO_FILE_RECORD& record, std::string& name) {
    // The record comes from the caller, so the search stays within the field; a string function
    // could run on into the sizes behind it.
    const void* end = std::memchr(record.szName, 0, sizeof record.szName);
    if (end == nullptr) return false;
    name.assign(record.szName, static_cast<const char*>(end));
    return true;
}

class CTsrelo final : public ITsrelo {
public:
    std::int32_t Open(const char* pszPath, TSRELO_FILE_RECORD* pRecord) override;
    std::int32_t GetInfo(TSRELO_FILE_RECORD record, TSRELO_TS_INFO* pInfo) override;
    std::int32_t GetAvInfo(TSRELO_FILE_RECORD record, TSRELO_AV_INFO* pInfo) override;
    std::int32_t GetLoopTime(std::uint32_t dwSizeLow, std::uint32_t dwSizeHigh, double dDataRate,
                             double* pdLoopTimeMs) override;
};

std::int32_t CTsrelo::Open(const char* pszPath, TSRELO_FILE_RECORD* pRecord) {
    if (pszPath == nullptr || pRecord == nullptr) return TSRELO_ERR_BAD_ARGUMENT;
    std::memset(pRecord, 0, sizeof *pRecord);
    const std::size_t length = std::strlen(pszPath);
    // The record and the play control hand the name on in 260 characters; a longer one is refused
    // rather than cut to the name of another file.
    if (length >= sizeof pRecord->szName) return TSRELO_ERR_CANNOT_OPEN;
    CMediaFile file;
    if (!file.Open(pszPath)) return TSRELO_ERR_CANNOT_OPEN;

    std::memcpy(pRecord->szName, pszPath, length);
    // The cast keeps the low 32 bits. A file of 5,000,000,000 bytes gives low 705,032,704 and high
    // 1.
    pRecord->dwSizeLow = static_cast<std::uint32_t>(file.Size());
    pRecord->dwSizeHigh = static_cast<std::uint32_t>(file.Size() >> 32);
    pRecord->dwLastWriteLow = static_cast<std::uint32_t>(file.LastWriteFileTime());
    pRecord->dwLastWriteHigh = static_cast<std::uint32_t>(file.LastWriteFileTime() >> 32);
    // The AV mark is tested first, so a file that has it is not searched for packets. The packet
    // fields stay 0 for it.
    if (HasAvFileMagic(file)) {
        pRecord->iFileType = TSRELO_FILE_AV;
        return 0;
    }
    const auto layout = FindTsPackets(file);
    if (!layout) {
        // Name, size and time are already filled in by now; clearing them again makes this failure
        // leave an empty record like the others.
        std::memset(pRecord, 0, sizeof *pRecord);
        return TSRELO_ERR_NOT_TS;
    }
    pRecord->iFileType = TSRELO_FILE_TS;
    pRecord->iSubKind = subKindOf(layout->packetLength);
    pRecord->dwPacketLength = layout->packetLength;
    pRecord->dwFirstPacket = static_cast<std::uint32_t>(layout->firstPacket);
    return 0;
}

std::int32_t CTsrelo::GetInfo(TSRELO_FILE_RECORD record, TSRELO_TS_INFO* pInfo) {
    if (pInfo == nullptr) return TSRELO_ERR_BAD_ARGUMENT;
    // Done before anything can fail, so a caller that ignores the result finds zeros and not old
    // data.
    std::memset(pInfo->abData, 0, sizeof pInfo->abData);
    std::string name;
    CMediaFile file;
    if (!recordName(record, name) || !file.Open(name)) return TSRELO_ERR_UNREADABLE;
    // The layout is found again: the record may be stale or made up.
    const auto layout = FindTsPackets(file);
    if (!layout) return TSRELO_ERR_UNREADABLE;
    TsDescription description;
    if (!AnalyzeTransportStream(file, *layout, description)) return TSRELO_ERR_NO_TABLES;
    WriteTsInfoBlock(description, *pInfo);
    return 0;
}

std::int32_t CTsrelo::GetAvInfo(TSRELO_FILE_RECORD record, TSRELO_AV_INFO* pInfo) {
    if (pInfo == nullptr) return TSRELO_ERR_BAD_ARGUMENT;
    *pInfo = TSRELO_AV_INFO{0.0, 0.0};
    std::string name;
    CMediaFile file;
    if (!recordName(record, name) || !file.Open(name)) return TSRELO_ERR_UNREADABLE;
    AvFileHeader header;
    switch (ReadAvFileHeader(file, header)) {
    // A file that has the AV mark but fails the header check is a damaged AV file, hence
    // unreadable; without the mark it is another kind of file.
    case AvFileCheck::NotAvFile: return HasAvFileMagic(file) ? TSRELO_ERR_UNREADABLE : TSRELO_ERR_NOT_TS;
    case AvFileCheck::OtherVersion: return TSRELO_ERR_AV_LAYOUT;
    case AvFileCheck::Valid: break;
    }
    // The numerator and the seconds are divided by below, and any of the three being 0 would make
    // one of them 0.
    if (header.frameCount == 0 || header.rateNumerator == 0 || header.rateDenominator == 0)
        return TSRELO_ERR_NO_LOOP_TIME;
    // The cast comes first so that the product is formed in floating point and cannot overflow an
    // integer. Three frames at 25/1 give 0.12 s, so 120 ms; with 3488 bytes of video and audio the
    // rate is about 232,533 bit/s.
    const double seconds = static_cast<double>(header.frameCount) * header.rateDenominator / header.rateNumerator;
    pInfo->dLoopTimeMs = seconds * 1000.0;
    pInfo->dDataRate = static_cast<double>(header.videoSize() + header.audioSize) * 8.0 / seconds;
    return 0;
}

std::int32_t CTsrelo::GetLoopTime(std::uint32_t dwSizeLow, std::uint32_t dwSizeHigh, double dDataRate,
                                  double* pdLoopTimeMs) {
    if (pdLoopTimeMs == nullptr) return TSRELO_ERR_BAD_ARGUMENT;
    *pdLoopTimeMs = 0;
    // Written as a negation so that NaN is refused too; dDataRate <= 0 would let it through.
    if (!(dDataRate > 0)) return TSRELO_ERR_BAD_ARGUMENT;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
    // size of 1,000,000 bytes at 8,000,000 bit/s takes 1000 ms.
    const double bytes = static_cast<double>((std::uint64_t{dwSizeHigh} << 32) | dwSizeLow);
    *pdLoopTimeMs = bytes * 8.0 / dDataRate * 1000.0;
    return 0;
}

}  // namespace

namespace {
// Atomic, so that setting the factory while another thread creates a reader is no data race.
std::atomic<TsreloCreateFunction> g_pfnCreateTsrelo{nullptr};
}  // namespace

void SetTsreloFactory(TsreloCreateFunction pfnCreate) {
    g_pfnCreateTsrelo = pfnCreate;
}

void CreateITsrelo(ITsrelo** ppReader) {
    if (ppReader == nullptr) return;
    // Loaded once into a local, so the pointer tested is the one called even if the factory
    // changes in between.
    if (const TsreloCreateFunction create = g_pfnCreateTsrelo.load()) {
        create(ppReader);
        return;
    }
    *ppReader = new (std::nothrow) CTsrelo();
}

// A friend of ITsrelo, whose destructor is protected, so clients cannot delete a reader directly.
// The pointer is cleared afterwards, which makes a second release do nothing.
void ReleaseITsrelo(ITsrelo** ppReader) {
    if (ppReader == nullptr || *ppReader == nullptr) return;
    delete *ppReader;
    *ppReader = nullptr;
}
