#pragma once
// Files of the earlier product line made in a test: binary records put together at the byte offsets of
// their layout, text records line by line, and the reading half run over them in memory.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LegacyFileConverter.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "win32/WinTypes.h"

namespace converter_test {

using FileBytes = std::vector<BYTE>;

struct BinaryFields {
    std::string signature = "LIGH01200BIN";
    std::string name = "S1";
    std::string date = "2004/01/02";
    std::string time = "10:20:30.00";
    std::string comment = "abc";
    WORD mode = 0;
    float integrationTime = 0.5f;
    WORD lens = 0;
    WORD warning = 0;
    WORD correction = 0;
    double valueA = 0.0;
    std::string textA;
    std::string textB;
    double valueB = 0.0;
    std::string textC;
    float level = 1.0f;  // every spectral value
};

// Record sizes and offsets of the binary layout.
constexpr std::size_t kPlainRecordBytes = 1688;
constexpr std::size_t kExtendedRecordBytes = 1802;

template <class T>
void putAt(FileBytes& bytes, std::size_t offset, const T& value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A fixed-width text: its bytes, zero-filled; a text of the full width has no zero.
inline void putText(FileBytes& bytes, std::size_t offset, std::size_t width, const std::string& text) {
    std::memcpy(bytes.data() + offset, text.data(), std::min(width, text.size()));
}

inline FileBytes binaryRecord(const BinaryFields& f, bool extended) {
    FileBytes bytes(extended ? kExtendedRecordBytes : kPlainRecordBytes, 0);
    putText(bytes, 0, 12, f.signature);
    putText(bytes, 12, 16, f.name);
    putText(bytes, 28, 10, f.date);
    putText(bytes, 38, 11, f.time);
    putText(bytes, 49, 25, f.comment);
    putAt(bytes, 74, f.mode);
    putAt(bytes, 76, f.integrationTime);
    putAt(bytes, 80, f.lens);
    putAt(bytes, 82, f.warning);
    std::size_t spectrum = 84;
    if (extended) {
        putAt(bytes, 84, f.correction);
        putAt(bytes, 86, f.valueA);
        putText(bytes, 94, 32, f.textA);
        putText(bytes, 126, 32, f.textB);
        putAt(bytes, 158, f.valueB);
        putText(bytes, 166, 32, f.textC);
        spectrum = 198;
    }
    for (int i = 0; i < 401; ++i) putAt(bytes, spectrum + 4 * static_cast<std::size_t>(i), f.level);
    return bytes;
}

// One text record: lines 1 to 5, line 6, the extended lines when given, then 401 spectral lines.
struct TextRecord {
    std::string signature = "LIGHTSCOLTXT";
    std::string name = "T1";
    std::string settings = "0,0.5,0,0";
    std::vector<std::string> extended;  // lines 7 to 12
    std::string spectralLine = "1.5";
};

inline std::string textRecord(const TextRecord& r, const char* end = "\r\n") {
    std::string text;
    for (const std::string& line : {r.signature, r.name, std::string("2004/01/02"), std::string("10:20:30"),
                                    std::string("comment"), r.settings}) {
        text += line + end;
    }
    for (const std::string& line : r.extended) text += line + end;
    for (int i = 0; i < 401; ++i) text += r.spectralLine + end;
    return text;
}

inline FileBytes bytesOf(const std::string& text) { return FileBytes(text.begin(), text.end()); }

// The reading half over bytes in memory, as a conversion reads its input.
inline std::unique_ptr<LegacyFileConverter> readRecords(const FileBytes& bytes) {
    auto converter = std::make_unique<LegacyFileConverter>(LegacyFileKind{}, std::vector<LegacyRecord>{}, "unused.lmd", 1);
    CMemFile file;
    if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    converter->DetectSignature(file);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 4096);
    converter->Serialize(ar);
    ar.Close();
    return converter;
}

}  // namespace converter_test
