#pragma once
// A control for the tests of the embedded-control item and object: it writes down every call that reaches
// it with the arguments as they arrive, answers a few fixed results, and keeps one persisted property.
// Its dispatch interface holds a restricted method, a read-only and a writable property.

#include <string>
#include <vector>

#include "com/ui/COleControl.h"
#include "com/ui/COleControlModule.h"

namespace layout_test {

inline constexpr IID IID_DRecordingCtrl = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B01}");
inline constexpr IID IID_DRecordingCtrlEvents = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B02}");
inline constexpr CLSID CLSID_RecordingCtrl = com::guid("{7A41C2E0-5B3D-4E8F-9C21-0D6E5F4A3B03}");

// What reached the control: the member, and each argument's type and value in declaration order.
struct RecordedCall {
    std::string name;
    std::vector<VARTYPE> types;
    std::vector<double> values;
    std::vector<std::string> texts;
};

class CRecordingCtrl : public COleControl {
    DECLARE_DYNCREATE(CRecordingCtrl)
    BEGIN_OLEFACTORY(CRecordingCtrl)
    END_OLEFACTORY(CRecordingCtrl)
public:
    CRecordingCtrl();
    void DoPropExchange(CPropExchange* pPX) override;

    void addData(const VARIANT& first, const VARIANT& second, const VARIANT& third, const VARIANT& colour,
                 const VARIANT& active, const VARIANT& index);
    void setItemNames(const VARIANT& first, const VARIANT& second, const VARIANT& third);
    // Declares one parameter where the objects pass six.
    void setTarget(const VARIANT& value);
    void enableGrid(const VARIANT& on);
    BOOL getHasGrid();
    BOOL getTrue();
    long getFortyTwo();
    BSTR getText();
    void hiddenReset();
    void fail();
    long GetVersion();
    void SetNotSupported() {}

    CString m_caption;
    BOOL m_grid = FALSE;

    // Every call of every control of this class, in order.
    static std::vector<RecordedCall> s_calls;

    DECLARE_DISPATCH_MAP()
};

}  // namespace layout_test
