/*
 * Carries a progress call in three steps: the traced wrapper notes the parameters, the base's
 * method runs inside the trace, and that calls the Do-hook. A component that overrides a hook
 * therefore stays traced, while one that overrides the interface method itself, as
 * CBTPavexMMIStartup does for value and text, takes the call before the wrapper sees it.
 */
#pragma once
// IBTStartupAnimation, through which the platform reports the progress of its start-up: the default
// implementation CBStartupAnimation (each method calls its Do-hook, all answer S_OK) and the traced
// wrapper.

#include "com/Bstr.h"
#include "com/Guid.h"
#include "com/Unknown.h"
#include "generator/ObjectData.h"
#include "generator/TraceConfigClass.h"

inline constexpr IID IID_IBTStartupAnimation = com::guid("{2AA998E0-AB36-11D5-9AA4-00C04F306F62}");

struct IBTStartupAnimation : IUnknown {
    virtual HRESULT SetProgressValue(CLSID clsidCaller, double fProgressValue) = 0;
    virtual HRESULT SetProgressText(CLSID clsidCaller, LONG iInfoHierarchy, BSTR bsProgressText) = 0;
    virtual HRESULT RestoreDone() = 0;

protected:
    // Protected and not virtual: nobody can delete through the interface, only Release() ends the
    // object's life.
    ~IBTStartupAnimation() = default;
};

// The 3 covers the method numbers 0 to 2 used below, which must follow the order of the names in
// BT_TRACE_CONFIG_NAMES.
BT_TRACE_CONFIG_CLASS(StartupAnimation, 3)

class CBStartupAnimation : public IBTStartupAnimation, public CObjectDataReference {
public:
    HRESULT SetProgressValue(CLSID clsidCaller, double fProgressValue) override {
        return DoSetProgressValue(clsidCaller, fProgressValue);
    }
    HRESULT SetProgressText(CLSID clsidCaller, LONG iInfoHierarchy, BSTR bsProgressText) override {
        return DoSetProgressText(clsidCaller, iInfoHierarchy, bsProgressText);
    }
    HRESULT RestoreDone() override { return DoRestoreDone(); }

    // Hooks for a component to override; left alone, they ignore the report and answer S_OK.
    virtual HRESULT DoSetProgressValue(CLSID, double) { return S_OK; }
    virtual HRESULT DoSetProgressText(CLSID, LONG, BSTR) { return S_OK; }
    virtual HRESULT DoRestoreDone() { return S_OK; }
};

template <class Base>
class CEStartupAnimation : public Base {
    BT_TRACED_WRAPPER(StartupAnimation, IID_IBTStartupAnimation, "CEStartupAnimation")

public:
    HRESULT SetProgressValue(CLSID clsidCaller, double fProgressValue) override {
        // The entries hold the addresses of this call's own parameters, so they are good only
        // until it returns. TraceMapEnd() closes the list, as no length is passed.
        const CTraceVariantMapEntry parameters[] = {
            {"(GUID) clsidCaller", VT_CLSID, &clsidCaller},
            {"(VT_R8) fProgressValue", VT_R8, &fProgressValue},
            TraceMapEnd(),
        };
        // Base:: makes the call non-virtual. A virtual one would come back to this wrapper without
        // end.
        return tracedStartupAnimation(0, parameters, __LINE__,
                                      [&] { return Base::SetProgressValue(clsidCaller, fProgressValue); });
    }
    HRESULT SetProgressText(CLSID clsidCaller, LONG iInfoHierarchy, BSTR bsProgressText) override {
        const CTraceVariantMapEntry parameters[] = {
            {"(GUID) clsidCaller", VT_CLSID, &clsidCaller},
            {"(VT_I4) iInfoHierarchy", VT_I4, &iInfoHierarchy},
            {"(VT_BSTR) bsProgressText", VT_BSTR, &bsProgressText},
            TraceMapEnd(),
        };
        return tracedStartupAnimation(1, parameters, __LINE__, [&] {
            return Base::SetProgressText(clsidCaller, iInfoHierarchy, bsProgressText);
        });
    }
    HRESULT RestoreDone() override {
        // No parameters, hence null in place of a map.
        return tracedStartupAnimation(2, nullptr, __LINE__, [&] { return Base::RestoreDone(); });
    }
};
