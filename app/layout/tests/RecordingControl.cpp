/*
 * Records automation calls so that tests can read back what a caller sent. The dispatch map routes
 * ids 1 to 10 to methods and ids 11 and 12 to properties. A method appends an entry to the static
 * s_calls, then returns a fixed result, reports or changes the grid flag, or throws. The list is
 * shared by all instances and nothing here empties it, so a test that counts calls has to clear it
 * first. Reads and writes of Caption go straight to m_caption and leave no entry.
 */
#include "RecordingControl.h"

#include "TestControls.h"
#include "com/BstrCodePage.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/CPropExchange.h"

namespace layout_test {

std::vector<RecordedCall> CRecordingCtrl::s_calls;

namespace {

// Builds the entry in argument order, so index i in types, values and texts describes the same
// argument. The pointers are dereferenced at once and not kept, so they only need to live through
// the call, and none may be null.
RecordedCall Record(const char* name, std::initializer_list<const VARIANT*> args) {
    RecordedCall call{name, {}, {}, {}};
    for (const VARIANT* v : args) {
        // The raw type tag is kept beside the converted number, so a float and a double of equal
        // value still differ in the record.
        call.types.push_back(v->vt);
        call.values.push_back(testing_support::variantNumber(*v));
        call.texts.push_back(testing_support::variantText(*v));
    }
    return call;
}

class CRecordingModule : public COleControlModule {
public:
    CRecordingModule() : COleControlModule("Recording control") {}
};
CRecordingModule theRecordingModule;

}  // namespace

// These numbers spell the same GUID as CLSID_RecordingCtrl in the header; the two must change
// together.
IMPLEMENT_TEST_CONTROL(CRecordingCtrl, "LUMETRATEST.RecordingCtrl.1", 0x7A41C2E0, 0x5B3D, 0x4E8F, 0x9C, 0x21, 0x0D, 0x6E,
                       0x5F, 0x4A, 0x3B, 0x03)

BEGIN_DISPATCH_MAP(CRecordingCtrl, COleControl)
    DISP_FUNCTION_ID(CRecordingCtrl, "addData", 1, addData, VT_EMPTY,
                     VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID(CRecordingCtrl, "setItemNames", 2, setItemNames, VT_EMPTY, VTS_VARIANT VTS_VARIANT VTS_VARIANT)
    DISP_FUNCTION_ID_FLAGS(CRecordingCtrl, "hiddenReset", 3, hiddenReset, VT_EMPTY, VTS_NONE, FUNCFLAG_FRESTRICTED,
                           nullptr)
    DISP_FUNCTION_ID(CRecordingCtrl, "setTarget", 4, setTarget, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CRecordingCtrl, "enableGrid", 5, enableGrid, VT_EMPTY, VTS_VARIANT)
    DISP_FUNCTION_ID(CRecordingCtrl, "getHasGrid", 6, getHasGrid, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingCtrl, "getTrue", 7, getTrue, VT_BOOL, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingCtrl, "getFortyTwo", 8, getFortyTwo, VT_I4, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingCtrl, "getText", 9, getText, VT_BSTR, VTS_NONE)
    DISP_FUNCTION_ID(CRecordingCtrl, "fail", 10, fail, VT_EMPTY, VTS_NONE)
    DISP_PROPERTY_ID(CRecordingCtrl, "Caption", 11, m_caption, VT_BSTR)
    DISP_PROPERTY_EX_ID(CRecordingCtrl, "Version", 12, GetVersion, SetNotSupported, VT_I4)
END_DISPATCH_MAP()

CRecordingCtrl::CRecordingCtrl() {
    InitializeIIDs(&IID_DRecordingCtrl, &IID_DRecordingCtrlEvents);
    SetInitialSize(40, 30);
    OnResetState();
}

void CRecordingCtrl::DoPropExchange(CPropExchange* pPX) {
    // The version goes ahead of the properties: major 1 in the high word, minor 0 in the low word.
    ExchangeVersion(pPX, 0x00010000);
    PX_String(pPX, "Caption", m_caption, CString("Recorder"));
    PX_Bool(pPX, "Grid", m_grid, FALSE);
}

void CRecordingCtrl::addData(const VARIANT& first, const VARIANT& second, const VARIANT& third, const VARIANT& colour,
                             const VARIANT& active, const VARIANT& index) {
    s_calls.push_back(Record("addData", {&first, &second, &third, &colour, &active, &index}));
}

void CRecordingCtrl::setItemNames(const VARIANT& first, const VARIANT& second, const VARIANT& third) {
    s_calls.push_back(Record("setItemNames", {&first, &second, &third}));
}

void CRecordingCtrl::setTarget(const VARIANT& value) { s_calls.push_back(Record("setTarget", {&value})); }

void CRecordingCtrl::enableGrid(const VARIANT& on) {
    s_calls.push_back(Record("enableGrid", {&on}));
    // VARIANT_TRUE is -1, so the comparison with zero turns it into a plain 1 for the BOOL.
    m_grid = on.boolVal != 0;
    // A stored setting: the control is modified and its picture changes.
    SetModifiedFlag();
    InvalidateControl();
}

BOOL CRecordingCtrl::getHasGrid() {
    s_calls.push_back({"getHasGrid", {}, {}, {}});
    return m_grid;
}

BOOL CRecordingCtrl::getTrue() {
    s_calls.push_back({"getTrue", {}, {}, {}});
    return TRUE;
}

long CRecordingCtrl::getFortyTwo() {
    s_calls.push_back({"getFortyTwo", {}, {}, {}});
    return 42;
}

BSTR CRecordingCtrl::getText() {
    s_calls.push_back({"getText", {}, {}, {}});
    // By COM convention the returned string belongs to the caller, who frees it.
    return com::bstrFromAnsi("12ab");
}

void CRecordingCtrl::hiddenReset() { s_calls.push_back({"hiddenReset", {}, {}, {}}); }

void CRecordingCtrl::fail() {
    // Recorded before the throw, since nothing after it runs; a failed call therefore still shows
    // in the list.
    s_calls.push_back({"fail", {}, {}, {}});
    AfxThrowOleDispatchException(1001, "The recorder cannot do that.");
}

long CRecordingCtrl::GetVersion() {
    // Logged under the property's name, not the getter's, so tests look for "Version".
    s_calls.push_back({"Version", {}, {}, {}});
    return 3;
}

}  // namespace layout_test
