#pragma once
// Trace switches. A CTraceConfigData holds three switches per method of an interface (log the call, its
// in-parameters, its out-parameters); a CTraceConfig, the base of every interface's configuration object,
// owns the optional per-instance data beside the interface's static data shared by all instances, and
// knows the interface's method names in slot order.

#include <memory>
#include <mutex>
#include <vector>

#include "com/Variant.h"

class CCoClassData;

class CTraceConfigData {
public:
    CTraceConfigData() = default;
    CTraceConfigData(const CTraceConfigData&) = delete;
    CTraceConfigData& operator=(const CTraceConfigData&) = delete;

    // Every switch of methodCount methods off (at most kMaxMethods; a negative count counts as 0).
    void Init(int methodCount);
    bool IsInitialized() const;
    int GetMethodCount() const;

    // A method index outside the initialised range changes nothing and reads as off.
    void SetLogMethodCalls(int methodIndex, bool bOn);
    void SetLogInParameters(int methodIndex, bool bOn);
    void SetLogOutParameters(int methodIndex, bool bOn);
    bool GetLogMethodCalls(int methodIndex) const;
    bool GetLogInParameters(int methodIndex) const;
    bool GetLogOutParameters(int methodIndex) const;

    static constexpr int kMaxMethods = 256;

private:
    void set(int methodIndex, unsigned bit, bool bOn);
    bool get(int methodIndex, unsigned bit) const;

    mutable std::mutex m_lock;
    bool m_bInitialized = false;
    std::vector<unsigned char> m_switches;
};

// The three switches of SetMethodTraceConfig.
struct TraceConfiguration {
    VARIANT_BOOL bLogMethodCalls;
    VARIANT_BOOL bLogInParameters;
    VARIANT_BOOL bLogOutParameters;
};

class CTraceConfig {
public:
    // methodNames: the interface's methods in slot order (0 is the first after IUnknown), living as long
    // as the program; staticData: the interface's configuration shared by all instances.
    CTraceConfig(const char* const* methodNames, int methodCount, CTraceConfigData& staticData);
    virtual ~CTraceConfig();
    CTraceConfig(const CTraceConfig&) = delete;
    CTraceConfig& operator=(const CTraceConfig&) = delete;

    // Switches the method of that name (exact, case-sensitive) in the static configuration (bStatic) or
    // in the instance's own, initialising the chosen one on first use. A name that matches no method
    // changes nothing. E_POINTER for a null name or configuration.
    HRESULT SetMethodTraceConfig(const OLECHAR* methodName, const TraceConfiguration* traceConfig, bool bStatic);

    // The configuration a call traces with, null when it traces with none. With no class data, or with
    // class data whose use-static flag is set: the static configuration once initialised. Otherwise the
    // instance's own, when it has one.
    CTraceConfigData* SelectConfig(const CCoClassData* pCoClassData);

    int GetMethodCount() const { return m_methodCount; }
    // "?" outside the table.
    const char* GetMethodName(int methodIndex) const;
    CTraceConfigData& GetStaticData() { return m_staticData; }
    CTraceConfigData* GetInstanceData() { return m_instanceData.get(); }

private:
    const char* const* m_methodNames;
    int m_methodCount;
    CTraceConfigData& m_staticData;
    std::mutex m_lock;
    std::unique_ptr<CTraceConfigData> m_instanceData;
};
