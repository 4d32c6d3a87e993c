// The document's data from construction to destruction, its modified flag and the objects of its sheets.

#include "CLumetraDocBase.h"

#include "ApplicationValues.h"
#include "CDrawObj.h"
#include "CalculateColorControl.h"
#include "MainWindowDisplay.h"
#include "mfc/CWinApp.h"

// Builds the document's data in order of dependence and takes it down again. The calculator comes
// first because the list manager and the conditions use it, and the bank gets its listeners once
// the rest is set up. Objects added to the two sheets or the outline list belong to the document,
// which deletes those still there at the end. The methods with empty bodies are virtual, so a
// document with windows can fill them in.
CLumetraDocBase::CLumetraDocBase() {
    EnableCompoundFile(FALSE);
    m_pCalculator = std::make_unique<CalculateColorControl>();
    m_pCalculator->setBrightnessUnit(ProfileInt("OptionBrightnessUnit", 0));
    m_listManager.SetCalculateColorControl(m_pCalculator.get());

    m_observers.Clear();
    m_illuminants.Clear();
    SelectCondition(m_observers, m_pCalculator->getObserverList(), ProfileInt("Observer", 2));
    CString illuminantEntry;
    illuminantEntry.Format("Illuminant - %02d", 1);
    SelectCondition(m_illuminants, m_pCalculator->getIlluminantList(), ProfileInt(illuminantEntry, 2));
    m_pCalculator->setObserverAndIlluminant(&m_observers, &m_illuminants);
    ApplyObserverAndIlluminant();
    UpdateConditionText(false);

    FillFixedColumns();
    std::vector<ItemMap> items;
    MakeDefaultItemList(1, items);
    m_settings.SetItemList(items);

    m_bank.Attach(&m_bankWatcher);
    m_bank.Attach(&m_settings);
    m_bank.Attach(&m_listManager);
}

CLumetraDocBase::~CLumetraDocBase() {
    // Nothing else frees the objects still on the sheets.
    for (DrawObjList& sheet : m_sheetObjects) {
        while (!sheet.IsEmpty()) delete sheet.RemoveHead();
    }
    while (!m_outlineObjects.IsEmpty()) delete m_outlineObjects.RemoveHead();
    // The list manager lets go of the calculator before it is destroyed, so it never holds a dead
    // pointer.
    m_listManager.SetCalculateColorControl(nullptr);
    m_pCalculator.reset();
    // The bank is declared before its three listeners and so is destroyed after them; detaching
    // keeps it from holding pointers to destroyed members.
    m_bank.Detach(&m_listManager);
    m_bank.Detach(&m_settings);
    m_bank.Detach(&m_bankWatcher);
}

Devolux* CLumetraDocBase::InstrumentControl() { return GetInstrumentControl(); }

// Without a running application the default is returned, so a document can be built outside one.
int CLumetraDocBase::ProfileInt(LPCTSTR entry, int defaultValue) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? static_cast<int>(app->GetProfileInt(kApplicationSection, entry, defaultValue)) : defaultValue;
}

void CLumetraDocBase::WriteProfileInt(LPCTSTR entry, int value) {
    if (CWinApp* app = AfxGetApp()) app->WriteProfileInt(kApplicationSection, entry, value);
}

BOOL CLumetraDocBase::IsModified() { return m_bModified; }

void CLumetraDocBase::SetModifiedFlag(BOOL bModified) { m_bModified = bModified; }

void CLumetraDocBase::EditShapeProperties(CDrawRect&) {}

void CLumetraDocBase::ForgetSheetObject(CDrawObj*) {}

void CLumetraDocBase::RefreshListPanel() {}

void CLumetraDocBase::UpdatePageSize() {}

void CLumetraDocBase::ApplyEditModeToolBar() {
    MainWindowDisplay* display = GetMainWindowDisplay();
    if (ProfileInt("ViewEditMode", 0) == 1) {
        if (display != nullptr) display->ShowDrawObjToolBar(m_settings.IsEditMode());
        return;
    }
    // Until the profile holds 1, the toolbar is hidden whatever the edit mode says. This call
    // stores the 1, and later calls follow the settings.
    WriteProfileInt("ViewEditMode", 1);
    if (display != nullptr) display->ShowDrawObjToolBar(false);
}

// Without windows the caption is only kept.
void CLumetraDocBase::ShowConditionText(const CString&) {}

void CLumetraDocBase::GetBank(int& bank) const {
    // Asking the bank itself would set bank 1 on a document that has none.
    bank = m_bank.HasBank() ? const_cast<Bank&>(m_bank).GetBank() : 0;
}

int CLumetraDocBase::GetSignificantFigure(int code) { return m_pCalculator->getSignificantFigure(code); }

void CLumetraDocBase::AddDrawObject(CDrawObj* object, int list) {
    if (object == nullptr) return;
    switch (list) {
    case 0:
    case 1: m_sheetObjects[list].AddTail(object); break;
    case 2: m_outlineObjects.AddTail(object); break;
    // The object is not taken over for any other list number: it stays with the caller and the
    // document is not marked as modified.
    default: return;
    }
    object->SetDocument(this);
    SetModifiedFlag();
}

CDrawObj* CLumetraDocBase::ObjectAt(const CPoint& point, int sheet) {
    // One unit wide and high, since a rectangle without area intersects nothing: point (10, 20)
    // becomes 10, 20, 11, 21.
    const CRect hit(point.x, point.y, point.x + 1, point.y + 1);
    DrawObjList& objects = GetSheetObjects(sheet);
    // Runs from the tail because objects are added there. GetPrev returns the current object and
    // moves the position on, to null after the head.
    for (POSITION pos = objects.GetTailPosition(); pos != nullptr;) {
        CDrawObj* object = objects.GetPrev(pos);
        if (object->Intersects(hit)) return object;
    }
    return nullptr;
}

void CLumetraDocBase::RefreshSheetCaptions() {
    // Covers the two sheets only; the outline copies keep their captions.
    for (DrawObjList& sheet : m_sheetObjects) {
        for (POSITION pos = sheet.GetHeadPosition(); pos != nullptr;) sheet.GetNext(pos)->RefreshCaption();
    }
}
