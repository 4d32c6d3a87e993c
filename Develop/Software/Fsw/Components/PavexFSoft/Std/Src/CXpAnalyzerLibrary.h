#pragma once
// The transport-stream analyzer library, loaded by name at run time. Every method does nothing (and
// answers nothing useful) while the library or its entry point is absent, so the component runs without it.

#include <cstdint>

#include "TsLibraryTree.h"
#include "win32/Module.h"

// The decoder's start and stop record, 24 bytes as the library reads it.
struct XpDecoderStartRecord {
    std::uint16_t videoPid;
    std::uint16_t audioPid;
    std::uint16_t pmtPid;
    std::uint16_t reserved1;
    std::uint32_t videoStreamType;
    std::uint32_t audioStreamType;
    std::uint16_t packetLengthWord;
    std::uint16_t reserved2;
    std::uint32_t timingMode;
};
static_assert(sizeof(XpDecoderStartRecord) == 24);

// The library's entry points take pointer-sized arguments and answer a pointer-sized value.
extern "C" {
using XpEntryPoint = intptr_t (*)(intptr_t, intptr_t);
}

class CXpAnalyzerLibrary {
public:
    static constexpr int kEntryPointCount = 18;
    // In resolution order.
    static const char* const kEntryPointNames[kEntryPointCount];

    CXpAnalyzerLibrary() = default;
    ~CXpAnalyzerLibrary() { Unload(); }
    CXpAnalyzerLibrary(const CXpAnalyzerLibrary&) = delete;
    CXpAnalyzerLibrary& operator=(const CXpAnalyzerLibrary&) = delete;

    // Loads "xpanalyzer.dll" (only ever from the program's folder) and resolves every entry point; false,
    // with nothing loaded, when the library or any entry point is missing.
    bool Load();
    // The same for another library name; for libraries built by tests.
    bool Load(const char* libraryName);
    void Unload();
    bool IsLoaded() const { return m_bLoaded; }

    // The tree pointer is null unless the library hands out a tree; it stays the library's until FreeTsTree.
    bool GetTsTree(std::int32_t channel, const TsLibTree** ppTree);
    void FreeTsTree(const TsLibTree* pTree);
    void StartAvDecoder(const XpDecoderStartRecord* pRecord);
    // The flag is 0 unless the library says the decoder can be used.
    void GetAvDecoderAvailable(std::int32_t* pAvailable);
    // The state's video-valid (first) and audio-valid (ninth) words are cleared before the call.
    void UpdateAvDecoderState(std::int32_t* pState);
    // Four numbers {first, second, total, current}.
    void UpdateAvDecoderUpdateState(std::int32_t* pProgress);
    void SetAvDecoderTimingMode(std::int32_t timingMode);

private:
    enum Entry {
        kGetTsTree = 8,
        kFreeTsTree = 9,
        kStartAvDecoder = 10,
        kGetAvDecoderAvailable = 11,
        kUpdateAvDecoderState = 12,
        kUpdateAvDecoderUpdateState = 13,
        kSetAvDecoderTimingMode = 14,
    };
    intptr_t call(Entry entry, intptr_t first, intptr_t second = 0) const;

    bool m_bLoaded = false;
    HMODULE m_hModule = nullptr;
    XpEntryPoint m_entryPoints[kEntryPointCount] = {};
};
