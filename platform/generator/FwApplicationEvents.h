#pragma once
// How the platform switches a component's application on and off during start-up and shut-down. Methods
// stand in slot order.

#include "com/Unknown.h"

struct IBTFwApplicationEventControl : IUnknown {
    virtual HRESULT Initialize() = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT Run() = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT Uninitialize() = 0;

protected:
    ~IBTFwApplicationEventControl() = default;
};

inline constexpr IID IID_IBTFwApplicationEventControl = com::guid("{2CA26616-9587-11D7-8259-00B0D0D4F3D0}");
