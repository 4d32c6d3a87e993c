/*
 * Binds the analyzer DLL at run time and forwards calls to it. Load resolves the whole table or
 * leaves nothing loaded, and the wrappers reach the DLL through call, which returns 0 for an
 * unbound entry. They can therefore be used without the library, with results that mean "not
 * available".
 */
#include "CXpAnalyzerLibrary.h"

#include "win32/LastError.h"

// The order has to match the Entry values: Load stores by position here and call looks up by
// Entry.
const char* const CXpAnalyzerLibrary::kEntryPointNames[kEntryPointCount] = {
    "xpAnalyzerStartup",
    "xpAnalyzerShutdown",
    "xpAnalyzerStartChannel",
    "xpAnalyzerStopChannel",
    "xpAnalyzerConfigureDMAMapping",
    "xpAnalyzerFeedChannelData",
    "xpAnalyzerGetAnalyzerEvent",
    "xpAnalyzerGetSyncParameters",
    "xpAnalyzerGetTsTree",
    "xpAnalyzerFreeTsTree",
    "xpAnalyzerStartAvDecoder",
    "xpAnalyzerGetAvDecoderAvailable",
    "xpAnalyzerUpdateAvDecoderState",
    "xpAnalyzerUpdateAvDecoderUpdateState",
    "xpAnalyzerSetAvDecoderTimingMode",
    "xpAnalyzerSetAnalyzerOptions",
    "xpAnalyzerGetChannelCount",
    "xpAnalyzerGetChannelConfig",
};

bool CXpAnalyzerLibrary::Load() {
    return Load("xpanalyzer.dll");
}

bool CXpAnalyzerLibrary::Load(const char* libraryName) {
    // Gives up an earlier module first, so its reference is not lost.
    Unload();
    m_hModule = LoadLibrary(libraryName);
    if (m_hModule == nullptr) {
        (void)GetLastError();
        return false;
    }
    for (int i = 0; i < kEntryPointCount; ++i) {
        FARPROC proc = GetProcAddress(m_hModule, kEntryPointNames[i]);
        if (proc == nullptr) {
            (void)GetLastError();
            // One missing name rejects the whole library and clears the entries already bound.
            Unload();
            return false;
        }
        m_entryPoints[i] = reinterpret_cast<XpEntryPoint>(reinterpret_cast<void*>(proc));
    }
    m_bLoaded = true;
    return true;
}

void CXpAnalyzerLibrary::Unload() {
    HMODULE module = m_hModule;
    m_bLoaded = false;
    m_hModule = nullptr;
    // Cleared before FreeLibrary, so no entry points into an unloaded module.
    for (XpEntryPoint& entry : m_entryPoints) entry = nullptr;
    if (module != nullptr) FreeLibrary(module);
}

intptr_t CXpAnalyzerLibrary::call(Entry entry, intptr_t first, intptr_t second) const {
    XpEntryPoint function = m_entryPoints[entry];
    return function != nullptr ? function(first, second) : 0;
}

bool CXpAnalyzerLibrary::GetTsTree(std::int32_t channel, const TsLibTree** ppTree) {
    if (ppTree == nullptr) return false;
    *ppTree = nullptr;
    // Without the library the result is false and the tree stays null.
    return call(kGetTsTree, channel, reinterpret_cast<intptr_t>(ppTree)) != 0;
}

void CXpAnalyzerLibrary::FreeTsTree(const TsLibTree* pTree) {
    call(kFreeTsTree, reinterpret_cast<intptr_t>(pTree));
}

void CXpAnalyzerLibrary::StartAvDecoder(const XpDecoderStartRecord* pRecord) {
    call(kStartAvDecoder, reinterpret_cast<intptr_t>(pRecord));
}

void CXpAnalyzerLibrary::GetAvDecoderAvailable(std::int32_t* pAvailable) {
    if (pAvailable == nullptr) return;
    *pAvailable = 0;
    call(kGetAvDecoderAvailable, reinterpret_cast<intptr_t>(pAvailable));
}

void CXpAnalyzerLibrary::UpdateAvDecoderState(std::int32_t* pState) {
    if (pState == nullptr) return;
    // Elements 0 and 8 read as 0 if the library writes nothing; the caller's array needs at least
    // nine elements.
    pState[0] = 0;
    pState[8] = 0;
    call(kUpdateAvDecoderState, reinterpret_cast<intptr_t>(pState));
}

void CXpAnalyzerLibrary::UpdateAvDecoderUpdateState(std::int32_t* pProgress) {
    if (pProgress == nullptr) return;
    // Nothing is preset here, so without the library the caller's values remain.
    call(kUpdateAvDecoderUpdateState, reinterpret_cast<intptr_t>(pProgress));
}

void CXpAnalyzerLibrary::SetAvDecoderTimingMode(std::int32_t timingMode) {
    // Passes the address of the parameter, which is valid only during this call.
    call(kSetAvDecoderTimingMode, reinterpret_cast<intptr_t>(&timingMode));
}
