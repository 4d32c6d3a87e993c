/*
 * Stores three trace switches per method as bits of one byte and decides which set of switches a
 * call uses. SetMethodTraceConfig finds the method's slot by name and writes to the static or the
 * instance data; SelectConfig later hands a call one of the two, or null. Each CTraceConfigData
 * guards its bytes with its own lock, while the lock in CTraceConfig guards the creation of the
 * instance data.
 */
#include "generator/TraceConfig.h"

#include <algorithm>

#include "com/Bstr.h"
#include "generator/ObjectData.h"

namespace {

constexpr unsigned kCalls = 1;
constexpr unsigned kIn = 2;
constexpr unsigned kOut = 4;

}  // namespace

void CTraceConfigData::Init(int methodCount) {
    std::lock_guard lock(m_lock);
    // Clears earlier switches as well. A count of 300 gives 256 slots, so set ignores index 256
    // and get reads it as off.
    m_switches.assign(static_cast<std::size_t>(std::clamp(methodCount, 0, kMaxMethods)), 0);
    m_bInitialized = true;
}

bool CTraceConfigData::IsInitialized() const {
    std::lock_guard lock(m_lock);
    return m_bInitialized;
}

int CTraceConfigData::GetMethodCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_switches.size());
}

void CTraceConfigData::set(int methodIndex, unsigned bit, bool bOn) {
    std::lock_guard lock(m_lock);
    if (methodIndex < 0 || static_cast<std::size_t>(methodIndex) >= m_switches.size()) return;
    unsigned char& switches = m_switches[static_cast<std::size_t>(methodIndex)];
    // Changes one bit and keeps the other two: with calls and out on (5), switching calls off
    // leaves 4, and switching in on gives 7.
    switches = static_cast<unsigned char>(bOn ? (switches | bit) : (switches & ~bit));
}

bool CTraceConfigData::get(int methodIndex, unsigned bit) const {
    std::lock_guard lock(m_lock);
    if (methodIndex < 0 || static_cast<std::size_t>(methodIndex) >= m_switches.size()) return false;
    return (m_switches[static_cast<std::size_t>(methodIndex)] & bit) != 0;
}

void CTraceConfigData::SetLogMethodCalls(int methodIndex, bool bOn) { set(methodIndex, kCalls, bOn); }
void CTraceConfigData::SetLogInParameters(int methodIndex, bool bOn) { set(methodIndex, kIn, bOn); }
void CTraceConfigData::SetLogOutParameters(int methodIndex, bool bOn) { set(methodIndex, kOut, bOn); }
bool CTraceConfigData::GetLogMethodCalls(int methodIndex) const { return get(methodIndex, kCalls); }
bool CTraceConfigData::GetLogInParameters(int methodIndex) const { return get(methodIndex, kIn); }
bool CTraceConfigData::GetLogOutParameters(int methodIndex) const { return get(methodIndex, kOut); }

CTraceConfig::CTraceConfig(const char* const* methodNames, int methodCount, CTraceConfigData& staticData)
    : m_methodNames(methodNames), m_methodCount(methodCount), m_staticData(staticData) {}

CTraceConfig::~CTraceConfig() = default;

const char* CTraceConfig::GetMethodName(int methodIndex) const {
    if (m_methodNames == nullptr || methodIndex < 0 || methodIndex >= m_methodCount) return "?";
    return m_methodNames[methodIndex];
}

HRESULT CTraceConfig::SetMethodTraceConfig(const OLECHAR* methodName, const TraceConfiguration* traceConfig,
                                           bool bStatic) {
    if (methodName == nullptr || traceConfig == nullptr) return E_POINTER;
    const std::u16string name(methodName);
    CTraceConfigData* data = nullptr;
    if (bStatic) {
        // The chosen data is set up before the name is looked up, so even an unknown name leaves
        // it initialised with every switch off, and SelectConfig can then return it instead of
        // null.
        if (!m_staticData.IsInitialized()) m_staticData.Init(m_methodCount);
        data = &m_staticData;
    } else {
        std::lock_guard lock(m_lock);
        if (!m_instanceData) {
            m_instanceData = std::make_unique<CTraceConfigData>();
            m_instanceData->Init(m_methodCount);
        }
        // Once created, the instance data is not replaced, so the pointer stays valid after the
        // lock is released, for as long as this object lives.
        data = m_instanceData.get();
    }
    for (int i = 0; i < m_methodCount; ++i) {
        if (com::utf16FromUtf8(m_methodNames[i]) != name) continue;
        // Only VARIANT_TRUE switches on; any other value, 1 included, switches off. All three
        // switches are overwritten, not merged with the earlier ones.
        data->SetLogMethodCalls(i, traceConfig->bLogMethodCalls == VARIANT_TRUE);
        data->SetLogInParameters(i, traceConfig->bLogInParameters == VARIANT_TRUE);
        data->SetLogOutParameters(i, traceConfig->bLogOutParameters == VARIANT_TRUE);
        break;
    }
    return S_OK;
}

CTraceConfigData* CTraceConfig::SelectConfig(const CCoClassData* pCoClassData) {
    const bool useStatic = pCoClassData == nullptr || pCoClassData->m_bUseStaticTraceConfig;
    if (useStatic) return m_staticData.IsInitialized() ? &m_staticData : nullptr;
    // Taken because another thread may be creating the instance data in SetMethodTraceConfig.
    std::lock_guard lock(m_lock);
    return m_instanceData.get();
}
