#pragma once
// OLE class factories of MFC: COleObjectFactory makes objects of a CCmdTarget class for CoCreateInstance
// and writes the class's registry entries; COleTemplateServer makes documents of a document template. A
// factory is a static object of the library that defines its class, so it joins the in-process class
// registry when the library is loaded and leaves it when the library goes. Also AfxOleInit and the
// application lock that keeps a server running while its objects live.

#include <memory>

#include "com/ClassRegistry.h"
#include "mfc/CCmdTarget.h"
#include "mfc/CString.h"

class CDocTemplate;

class COleObjectFactory : public CCmdTarget {
    DECLARE_DYNAMIC(COleObjectFactory)
public:
    // lpszProgID may be null (no ProgID). bMultiInstance is kept for the callers' sake: every object of an
    // in-process class lives in this process anyway.
    COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance, LPCTSTR lpszProgID);
    ~COleObjectFactory() override;

    REFCLSID GetClassID() const { return m_clsid; }
    LPCTSTR GetProgID() const { return m_strProgID.IsEmpty() ? nullptr : m_strProgID.GetString(); }
    // Kept for start-up code: factories are known from the moment their library is loaded.
    BOOL Register();
    static BOOL RegisterAll();
    static void RevokeAll();
    // Writes (or removes) the class's entries in HKEY_CLASSES_ROOT.
    virtual BOOL UpdateRegistry(BOOL bRegister = TRUE);
    // Every factory of the library that holds `module`'s address (null: all).
    static BOOL UpdateRegistryAll(BOOL bRegister = TRUE, HMODULE module = nullptr);

    // A new object with one reference; null when it cannot be made.
    virtual CCmdTarget* OnCreateObject();
    HRESULT createInstance(REFIID iid, void** ppv);
    // The factory's IClassFactory.
    HRESULT getClassFactory(REFIID iid, void** ppv);

protected:
    HMODULE m_hModule;
    CLSID m_clsid;
    CRuntimeClass* m_pRuntimeClass;
    BOOL m_bMultiInstance;
    CString m_strProgID;

private:
    struct Registration;
    std::unique_ptr<Registration> m_registration;
};

class COleTemplateServer : public COleObjectFactory {
public:
    COleTemplateServer();
    // Creating an object of `clsid` opens a new document of the template.
    void ConnectTemplate(REFCLSID clsid, CDocTemplate* pDocTemplate, BOOL bMultiInstance);
    CCmdTarget* OnCreateObject() override;
    // The document class's entries, its ProgID and type name from the template's document strings.
    BOOL UpdateRegistry(BOOL bRegister = TRUE) override;

private:
    CDocTemplate* m_pDocTemplate = nullptr;
    std::unique_ptr<com::ClassRegistrar> m_connection;
};

#define DECLARE_OLECREATE(class_name)     \
public:                                   \
    static COleObjectFactory factory;     \
    static const GUID guid;

#define IMPLEMENT_OLECREATE(class_name, external_name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)              \
    const GUID class_name::guid = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};                                 \
    COleObjectFactory class_name::factory(class_name::guid, RUNTIME_CLASS(class_name), FALSE, external_name);

BOOL AfxOleInit();
void AfxOleTerm();
// The application lock: a server keeps running while it is above zero.
void AfxOleLockApp();
void AfxOleUnlockApp();
BOOL AfxOleCanExitApp();
LONG AfxOleGetLockCount();

// The ActiveX control entries (class, ProgID, type name from string idTypeName of hInstance, misc status,
// toolbox bitmap, threading model, type library and version).
constexpr UINT afxRegApartmentThreading = 0x0002;
constexpr UINT afxRegInsertable = 0x0001;
BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID, UINT idTypeName,
                                UINT idBitmap, int nRegFlags, DWORD dwMiscStatus, REFGUID tlid, WORD wVerMajor,
                                WORD wVerMinor);
BOOL AfxOleRegisterPropertyPageClass(HINSTANCE hInstance, REFCLSID clsid, UINT idTypeName, int nRegFlags);
BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID);
