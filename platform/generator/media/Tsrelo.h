#pragma once
// Tsrelo, the reader of play files for the AV player: it tells a transport stream from an AV file and
// describes either. A transport stream is described in a fixed block (TSRELO_TS_INFO) of services and
// elementary streams taken from its tables, with the data rate its clock references give; an AV file by
// its data rate and loop time. The reader keeps no file open between calls.
//
//   ITsrelo* pReader = nullptr;
//   CreateITsrelo(&pReader);
//   TSRELO_FILE_RECORD record;
//   if (pReader->Open("streams/news.ts", &record) == 0 && record.iFileType == TSRELO_FILE_TS) {
//       auto pInfo = std::make_unique<TSRELO_TS_INFO>();
//       pReader->GetInfo(record, pInfo.get());
//   }
//   ReleaseITsrelo(&pReader);

#include <cstddef>
#include <cstdint>

// Results other than 0.
enum TSRELO_ERROR : std::int32_t {
    TSRELO_ERR_NO_TABLES = 303037,      // GetInfo: no program association or program map table
    TSRELO_ERR_CANNOT_OPEN = 303039,    // Open: the name is refused or the file cannot be read
    TSRELO_ERR_NOT_TS = 303041,         // Open: neither a transport stream nor an AV file
    TSRELO_ERR_NO_LOOP_TIME = 303043,   // GetAvInfo: the AV file has no frames or no frame rate
    TSRELO_ERR_BAD_ARGUMENT = 303044,   // a null pointer, or a data rate of 0 or less
    TSRELO_ERR_UNREADABLE = 303090,     // GetInfo, GetAvInfo: the file cannot be read (again) as opened
    TSRELO_ERR_AV_LAYOUT = 303100,      // GetAvInfo: an AV file of another version
};

// File types.
enum : std::int32_t {
    TSRELO_FILE_NONE = 0,
    TSRELO_FILE_TS = 1,  // a transport stream: GetInfo describes it
    TSRELO_FILE_AV = 2,  // an AV file: GetAvInfo describes it
    // 3 to 11 are kept for further kinds of play files; this reader makes none of them.
};

// Sub-kinds of a transport stream: its packet length.
enum : std::int32_t {
    TSRELO_TS_188 = 1,
    TSRELO_TS_204 = 2,
    TSRELO_TS_208 = 3,  // cannot be put out by the transport-stream output
};

// What Open found; 292 bytes.
struct TSRELO_FILE_RECORD {
    char szName[260];          // the name as given, zero-terminated
    std::uint32_t dwSizeLow;   // file size in bytes, low and high halves
    std::uint32_t dwSizeHigh;
    std::uint32_t dwPacketLength;  // 188, 204 or 208 for a transport stream, else 0
    std::int32_t iFileType;        // byte 272
    std::int32_t iSubKind;         // byte 276
    std::uint32_t dwLastWriteLow;  // time of the last write as a Windows file time
    std::uint32_t dwLastWriteHigh;
    std::uint32_t dwFirstPacket;  // offset of the first packet of a transport stream
};
static_assert(sizeof(TSRELO_FILE_RECORD) == 292);
static_assert(offsetof(TSRELO_FILE_RECORD, iFileType) == 272);
static_assert(offsetof(TSRELO_FILE_RECORD, iSubKind) == 276);

// The description of a transport stream: 325,595 bytes at fixed offsets (TsInfoLayout in
// TsInfoBlock.h), unused bytes zero, texts zero-terminated.
inline constexpr std::size_t kTsreloTsInfoSize = 325595;
struct TSRELO_TS_INFO {
    std::uint8_t abData[kTsreloTsInfoSize];
};

struct TSRELO_AV_INFO {
    double dDataRate;    // bit/s
    double dLoopTimeMs;  // one loop of the frames
};

class ITsrelo {
protected:
    // Declared first: its two entries open the table, so Open is the third.
    virtual ~ITsrelo() = default;
    friend void ReleaseITsrelo(ITsrelo** ppReader);

public:
    // Fills *pRecord for the file a client names (confined to the media folder).
    virtual std::int32_t Open(const char* pszPath, TSRELO_FILE_RECORD* pRecord) = 0;
    // Describes the transport stream of the record: services, streams, data rate (bit/s) and loop time (µs).
    virtual std::int32_t GetInfo(TSRELO_FILE_RECORD record, TSRELO_TS_INFO* pInfo) = 0;
    // Describes the AV file of the record.
    virtual std::int32_t GetAvInfo(TSRELO_FILE_RECORD record, TSRELO_AV_INFO* pInfo) = 0;
    // The time in ms that dwSizeLow/High bytes take at dDataRate bit/s.
    virtual std::int32_t GetLoopTime(std::uint32_t dwSizeLow, std::uint32_t dwSizeHigh, double dDataRate,
                                     double* pdLoopTimeMs) = 0;
};

void CreateITsrelo(ITsrelo** ppReader);

// Tests stand in for the reader factory: while set, CreateITsrelo hands over to it (ReleaseITsrelo
// deletes any reader through its virtual destructor); null restores this library's reader.
using TsreloCreateFunction = void (*)(ITsrelo** ppReader);
void SetTsreloFactory(TsreloCreateFunction pfnCreate);
void ReleaseITsrelo(ITsrelo** ppReader);
