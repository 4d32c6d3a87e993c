/*
 * One macro list of methods is expanded several times, with a different set of four macros each
 * time: into a table of names, into the implementations with their hooks, and into the traced
 * wrappers. The four macros stand for the four argument shapes: none, a BSTR, a server id pointer
 * and two LONGs. Because the table comes from the same list, a wrapper can find its trace slot by
 * its own name while compiling. Adding a method therefore shifts the slots of the methods after it
 * without further edits.
 */
#pragma once
// IBTLogicalInstrumentEventControl: the base implementation CBLogicalInstrumentEventControl, whose every
// method calls its virtual hook Do<Method> with the method's arguments and answers S_OK (all hooks empty),
// and the traced wrapper. Both are generated from the one method list of the interface, so a method is a
// line there, not a hand-copied body. AdjustSelectItem has no wrapper: its implementation is entered
// directly. A wrapper's error names the line of the method list.

#include <string_view>

#include "generator/EventInterfaces.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

// This count is written by hand and has to grow with the method list; the static_assert below
// stops the build when they differ.
BT_TRACE_CONFIG_CLASS(LogicalInstrumentEventControl, 42)

#define BT_LIEC_NAME(name) #name,
inline constexpr const char* kLogicalInstrumentEventMethods[] = {
    BT_LOGICAL_INSTRUMENT_EVENT_METHODS(BT_LIEC_NAME, BT_LIEC_NAME, BT_LIEC_NAME, BT_LIEC_NAME)};
#undef BT_LIEC_NAME
// Compares the length of the generated name table with the 42 declared above, so a method added to
// the list alone does not compile.
static_assert(std::size(kLogicalInstrumentEventMethods) == CETraceConfig_LogicalInstrumentEventControl::kMethodCount);

// The slot of a method after IUnknown; -1 for no method of that name.
constexpr int LogicalInstrumentEventMethodIndex(std::string_view name) {
    // A linear search is enough because the wrappers evaluate it at compile time. The first name
    // gives 0, the second 1, and names are compared with regard to case.
    for (std::size_t i = 0; i < std::size(kLogicalInstrumentEventMethods); ++i)
        if (name == kLogicalInstrumentEventMethods[i]) return static_cast<int>(i);
    return -1;
}

// Each of these four macros makes a pair: the interface method, which fixes the result to S_OK,
// and an empty virtual hook taking the same arguments. A component overrides the hook to react, or
// the method itself to choose the HRESULT.
#define BT_LIEC_IMPL_0(name)                   \
    HRESULT name() override {                  \
        Do##name();                            \
        return S_OK;                           \
    }                                          \
    virtual void Do##name() {}
#define BT_LIEC_IMPL_S(name)                   \
    HRESULT name(BSTR bsContextName) override { \
        Do##name(bsContextName);               \
        return S_OK;                           \
    }                                          \
    virtual void Do##name(BSTR) {}
// The pointer reaches the hook unchecked, so an override that reads the server id has to deal with
// null itself.
#define BT_LIEC_IMPL_P(name)                           \
    HRESULT name(BT_SERVER_ID* pidServerId) override { \
        Do##name(pidServerId);                         \
        return S_OK;                                   \
    }                                                  \
    virtual void Do##name(BT_SERVER_ID*) {}
#define BT_LIEC_IMPL_2(name)                             \
    HRESULT name(LONG iFirst, LONG iSecond) override {   \
        Do##name(iFirst, iSecond);                       \
        return S_OK;                                     \
    }                                                    \
    virtual void Do##name(LONG, LONG) {}

class CBLogicalInstrumentEventControl : public IBTLogicalInstrumentEventControl, public CObjectDataReference {
public:
    // The order of the four macros is the contract with the list: no argument, BSTR, server id,
    // two LONGs. The wrapper class below must keep the same order.
    BT_LOGICAL_INSTRUMENT_EVENT_METHODS(BT_LIEC_IMPL_0, BT_LIEC_IMPL_S, BT_LIEC_IMPL_P, BT_LIEC_IMPL_2)
};

// The constexpr variable forces the name lookup into the compiler, so a call costs no search. No
// parameters are described, hence the null map.
#define BT_LIEC_WRAP_0(name)                                                                         \
    HRESULT name() override {                                                                        \
        constexpr int kIndex = LogicalInstrumentEventMethodIndex(#name);                             \
        return tracedLogicalInstrumentEventControl(kIndex, nullptr, __LINE__, [&] { return Base::name(); }); \
    }
// The map stores the address of the parameter, not a copy of the text, and TraceMapEnd closes the
// array, which is passed without a length.
#define BT_LIEC_WRAP_S(name)                                                                           \
    HRESULT name(BSTR bsContextName) override {                                                        \
        constexpr int kIndex = LogicalInstrumentEventMethodIndex(#name);                               \
        const CTraceVariantMapEntry parameters[] = {{"(VT_BSTR) bsContextName", VT_BSTR, &bsContextName}, \
                                                    TraceMapEnd()};                                    \
        return tracedLogicalInstrumentEventControl(kIndex, parameters, __LINE__,                       \
                                                   [&] { return Base::name(bsContextName); });         \
    }
// The structure is described field by field between a begin and an end entry. For a null
// pidServerId both field entries carry a null address, so building the map does not dereference
// it, and the null still goes on to the base method.
#define BT_LIEC_WRAP_P(name)                                                                            \
    HRESULT name(BT_SERVER_ID* pidServerId) override {                                                  \
        constexpr int kIndex = LogicalInstrumentEventMethodIndex(#name);                                \
        const CTraceVariantMapEntry parameters[] = {                                                    \
            TraceStructBegin("(struct)pidServerId"),                                                    \
            {"(GUID) (pidServerId)->guidId", VT_CLSID, pidServerId ? &pidServerId->guidId : nullptr},   \
            {"(VT_I4) (pidServerId)->iIndex", VT_I4, pidServerId ? &pidServerId->iIndex : nullptr},     \
            TraceStructEnd(),                                                                           \
            TraceMapEnd(),                                                                              \
        };                                                                                              \
        return tracedLogicalInstrumentEventControl(kIndex, parameters, __LINE__,                        \
                                                   [&] { return Base::name(pidServerId); });            \
    }
// Expands to nothing, so the method inherited from Base stays in place. Its name is still in the
// table and keeps its slot, which leaves the numbers of the other methods unchanged.
#define BT_LIEC_NO_WRAPPER(name)

template <class Base>
class CELogicalInstrumentEventControl : public Base {
    BT_TRACED_WRAPPER(LogicalInstrumentEventControl, IID_IBTLogicalInstrumentEventControl,
                      "CELogicalInstrumentEventControl")

public:
    BT_LOGICAL_INSTRUMENT_EVENT_METHODS(BT_LIEC_WRAP_0, BT_LIEC_WRAP_S, BT_LIEC_WRAP_P, BT_LIEC_NO_WRAPPER)
};
