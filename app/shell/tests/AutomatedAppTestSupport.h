#pragma once
// The application started for automation in this process, as `lumetra --script` starts it: a private
// data folder, the batch operator, and a client's automation object made through the class registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "CMainFrame.h"
#include "TempHome.h"
#include "com/BstrCodePage.h"
#include "com/ClassRegistry.h"
#include "com/Dispatch.h"
#include "mfc/AfxMessageBox.h"
#include "ui/DefaultOperator.h"
#include "win32/Messages.h"

namespace shell_test {

// A variant argument of a call.
inline VARIANT Int(int value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
inline VARIANT Str(const char* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = com::bstrFromAnsi(text);
    return v;
}
inline VARIANT RefTo(VARIANT* target) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = target;
    return v;
}

class AutomatedAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = std::make_unique<testing_support::TempHome>("lumetra-shell");
        AfxSetOperator(&person);
        AfxClearMessageBoxRecords();
        app = std::make_unique<CLumetraApp>();
        PrepareProfile();
        app->SetArguments({"/Automation"});
        ASSERT_TRUE(app->InitInstance());
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(u"Lumetra.Application", &clsid), S_OK);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK);
    }
    void TearDown() override {
        if (object != nullptr) object->Release();
        Pump();
        app->ExitInstance();
        app.reset();
        AfxSetOperator(nullptr);
        AfxClearMessageBoxRecords();
        m_home.reset();
    }
    // Profile values a test wants before start-up; the registry key is the application's.
    virtual void PrepareProfile() {
        app->SetRegistryKey("Lumetra");
        app->WriteProfileInt(CLumetraApp::kSection, "ConnectFlag", 0);
    }

    // Calls the method by name with the arguments in declaration order; the arguments are cleared after.
    VARIANT Call(const char* method, std::vector<VARIANT> args = {}, HRESULT* hr = nullptr) {
        VARIANT result;
        VariantInit(&result);
        const HRESULT called = com::invokeByName(object, method, DISPATCH_METHOD, args.data(),
                                                 static_cast<UINT>(args.size()), &result);
        if (hr != nullptr) *hr = called;
        for (VARIANT& a : args) {
            if ((a.vt & VT_BYREF) == 0) VariantClear(&a);
        }
        return result;
    }
    // The VT_INT result of a call; -12345 when the result is not a VT_INT.
    int IntCall(const char* method, std::vector<VARIANT> args = {}) {
        VARIANT result = Call(method, std::move(args));
        const int value = result.vt == VT_INT ? result.intVal : -12345;
        VariantClear(&result);
        return value;
    }
    CLumetraDoc* ActiveDocument() const { return app->GetActiveDocument(); }
    static void Pump() {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            DispatchMessage(&msg);
        }
    }
    const testing_support::TempHome& Home() const { return *m_home; }

    ui::DefaultOperator person;
    std::unique_ptr<CLumetraApp> app;
    IDispatch* object = nullptr;

private:
    std::unique_ptr<testing_support::TempHome> m_home;
};

}  // namespace shell_test
