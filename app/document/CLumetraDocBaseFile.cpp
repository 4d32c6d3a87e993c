// The document file: after the application's header the conditions, the bank, the multi-point count, the
// environment settings, the lists with every record, the objects of the two layout sheets and the
// embedded items.

#include "CDrawObj.h"
#include "CLumetraDocBase.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "DocumentFileHeader.h"
#include "DrawObjListArchive.h"
#include "MainWindowDisplay.h"
#include "mfc/CArchive.h"

// The application's header is handled first in both directions; then the archive's mode chooses
// StoreFile or LoadFile. The two walk the same blocks in the same order, so a change to one needs
// its counterpart in the other.
void CLumetraDocBase::Serialize(CArchive& ar) {
    SerializeDocumentFileHeader(ar);
    if (ar.IsStoring()) {
        StoreFile(ar);
    } else {
        LoadFile(ar);
    }
}

void CLumetraDocBase::StoreFile(CArchive& ar) {
    WriteConditions(ar);
    m_bank.Serialize(ar, false);
    ar << kMultiPointFollows << m_multiPoint << 0;
    m_settings.Serialize(ar, m_pCalculator.get());
    m_listManager.Serialize(ar, &m_settings, -1);
    WriteDrawObjects(ar, m_sheetObjects[0]);
    WriteDrawObjects(ar, m_sheetObjects[1]);
    COleDocument::Serialize(ar);
}

// Each block prepares the next: conditions and bank set up the calculator, the settings then get
// their captions, and the records are read with those settings.
void CLumetraDocBase::LoadFile(CArchive& ar) {
    MainWindowDisplay* display = GetMainWindowDisplay();
    Devolux* control = InstrumentControl();
    // With compare false the conditions are not checked against the document, so the call cannot
    // refuse them and its result is not needed.
    ReadConditions(ar, false);
    m_bank.Serialize(ar, false);
    const int type = m_bank.GetMeasurementType();
    SetMeasurementType(type);
    if (control != nullptr) control->setMeasurementType(static_cast<enumBANK>(type));
    // ReadConditions has already applied the conditions, but before the bank was read. The
    // illuminant part of the caption depends on the measurement type, so they are applied again.
    ApplyConditions();

    int flag = 0;
    int reserved = 0;
    ar >> flag;
    // With the marker the file holds marker, count and a reserved number; without it the count is
    // absent and becomes 1. The reserved number is read in both cases to keep the archive in step.
    if (flag == kMultiPointFollows) {
        ar >> m_multiPoint;
    } else {
        m_multiPoint = 1;
    }
    ar >> reserved;
    if (display != nullptr) display->ShowStatusAverage(m_multiPoint);

    m_settings.Serialize(ar, m_pCalculator.get());
    TakeLoadedSettings();

    int bank = 0;
    GetBank(bank);
    // A bank of 0 is passed on as -1, the value StoreFile uses.
    m_listManager.Serialize(ar, &m_settings, bank != 0 ? bank : -1);
    ReadLayout(ar);
}

// Shared by document and template loading, to be called right after the settings are read.
void CLumetraDocBase::TakeLoadedSettings() {
    MainWindowDisplay* display = GetMainWindowDisplay();
    Devolux* control = InstrumentControl();
    m_settings.RebuildOptionalOutlines(GetObserver());
    if (display != nullptr) {
        int averageTimes = m_settings.GetAverageTimes();
        display->ShowStatusCountItem(control, 0, m_settings.IsAverageMeasure(), averageTimes,
                                     ProfileInt("OptionBeepCheck", -1) == 1);
        display->ShowStatusInterval(control, m_settings.IsIntervalMeasure(), m_settings.GetIntervalTimes(),
                                    m_settings.GetIntervalHour(), m_settings.GetIntervalMinute(),
                                    m_settings.GetIntervalSecond());
    }
    std::vector<ItemMap> items = m_settings.GetItemList();
    // Captions stored with the settings are replaced by current ones. This comes before the
    // catalogue is rebuilt, because the catalogue's choices copy these entries.
    for (ItemMap& item : items) item.name = GetColumnCaption(item.id);
    m_settings.SetItemList(items);
    RebuildItemCatalogue();
    // A template's or file's orientation turns the page the layout shows.
    UpdatePageSize();
}
