#pragma once
// The data of a document and its file: the colour calculator, the bank, the lists with every target and
// sample, the environment settings, the observer and illuminant selection, the item lists and the
// drawing objects of the two layout sheets. The application's document (CLumetraDoc) adds the commands,
// the windows and the dialogs; this part reads and writes the whole file without them, reaching the
// running application only through its values (ApplicationValues.h) and the main window's display.
//
// Sources: CLumetraDocBase.cpp (construction from the profile, the sheets' objects),
// CLumetraDocBaseFile.cpp (the file), CLumetraDocBaseConditions.cpp (observer, illuminants, measurement
// type, captions), CLumetraDocBaseConditionsBlock.cpp (the conditions block of the file),
// CLumetraDocBaseItems.cpp (item lists, names and choices), CLumetraDocBaseEmbedded.cpp (the layout),
// CLumetraDocBaseTemplate.cpp (templates).

#include <memory>
#include <vector>

#include "Bank.h"
#include "BankWatcher.h"
#include "CListManager.h"
#include "CSerializeData.h"
#include "CSheetDocument.h"
#include "ListItemIterator.h"
#include "mfc/CObList.h"
#include "mfc/CTypedPtrList.h"
#include "win32/Geometry.h"

class CArchive;
class CDrawObj;
class CalculateColorControl;
class Devolux;

class CLumetraDocBase : public CSheetDocument {
public:
    using DrawObjList = CTypedPtrList<CObList, CDrawObj*>;
    // Hint of UpdateAllViews when list data changed: the views' objects take the current lists again.
    static constexpr LPARAM kHintListData = 5;

    // The calculator and the conditions from the profile, the default item list.
    CLumetraDocBase();
    ~CLumetraDocBase() override;

    // The document's own flag: a change inside an embedded control does not make the document modified.
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;

    // ---- the document file ----
    // The whole file: the application's header, conditions, bank, multi-point count, settings, lists, the
    // objects of both layout sheets (embedded controls with their items) and the embedded items again as
    // a count and references to the items already stored.
    void Serialize(CArchive& ar) override;
    // The conditions block of the file: the observer and three illuminant slots (code 0 for an empty
    // slot). Reading replaces the document's conditions; with compare set it refuses (false, nothing
    // changed) conditions other than the document's while the data cannot be recomputed.
    void WriteConditions(CArchive& ar);
    bool ReadConditions(CArchive& ar, bool compare);

    // ---- lists, settings, bank, calculator ----
    CSerializeData& GetSerializeData() override { return m_settings; }
    CListManager& GetListManager() { return m_listManager; }
    void GetBankName(int bankValue, CString& name) const override { m_bank.GetBankName(bankValue, name); }
    // The bank value, or 0 while none is set.
    void GetBank(int& bank) const;
    bool HasBank() const { return m_bank.HasBank(); }
    int GetMeasurementType() const { return m_bank.GetMeasurementType(); }
    int GetSignificantFigure(int code) override;
    // Without the application's windows no property sheet is shown.
    void EditShapeProperties(CDrawRect& shape) override;
    CalculateColorControl* GetCalculator() const { return m_pCalculator.get(); }
    int GetMultiPoint() const { return m_multiPoint; }
    void SetMultiPoint(int count) { m_multiPoint = count; }

    // ---- drawing objects ----
    // List 0 or 1: a layout sheet; 2: the outline copies of objects being moved. Null changes nothing.
    void AddDrawObject(CDrawObj* object, int list) override;
    // The object drawn last that meets the point; null when none does.
    CDrawObj* ObjectAt(const CPoint& point, int sheet);
    DrawObjList& GetSheetObjects(int sheet) { return m_sheetObjects[sheet != 0 ? 1 : 0]; }
    DrawObjList& GetOutlineObjects() { return m_outlineObjects; }

    // ---- conditions and item lists ----
    void MakeDefaultItemList(int measurementType, std::vector<ItemMap>& list);
    void RebuildItemCatalogue();
    const std::vector<ItemMap>& GetItemCatalogue() const { return m_itemCatalogue; }
    const std::vector<ItemMap>& GetFixedColumns() const { return m_fixedColumns; }
    const std::vector<ItemMap>& GetItemList() const { return m_settings.GetItemList(); }
    // Leaves the name as it is when nothing matches the code.
    void GetItemName(int code, CString& name) override;
    void GetGroupChoices(std::vector<ItemMap>& out);
    void GetItemChoices(std::vector<ItemMap>& out);
    void GetLabelItemChoices(int mode, std::vector<ItemMap>& out);
    void SetMeasurementType(int measurementType);
    void UpdateConditionText(bool show);
    const CString& GetConditionText() const { return m_conditionCaption; }
    // -1 when no observer is selected.
    int GetObserver() const override;
    const ListItemIterator& GetObserverSelection() const { return m_observers; }
    const ListItemIterator& GetIlluminantSelection() const { return m_illuminants; }
    CString GetColumnCaption(int code);
    void ApplyObserverAndIlluminant();

    // ---- templates: the form of a document without its data (CLumetraDocBaseTemplate.cpp) ----
    // True when the three characters after the path's last "." are "CTP" in any case.
    static bool IsTemplatePath(const CString& path);
    // The template file: the header, the settings, the conditions, the bank, the multi-point count and the
    // objects of both layout sheets; no records. The document's path and modified flag stay.
    void WriteTemplate(CArchive& ar);
    // Message 11005 for a path that is no template; a file error is reported; true once written.
    bool SaveTemplateFile(const CString& path);
    // Reading from the file's start: 0 applicable (also for a storing archive), 1 the observer or 2 an
    // illuminant differs while data without spectra are held, 3 no settings block, 4 no thumbnail.
    int CheckTemplateFile(CArchive& ar);
    // The template's settings, conditions and sheet objects replace the document's; records, bank,
    // measurement type and multi-point count stay. The whole file is read before anything is applied: a
    // template that cannot be applied shows 11036 or 11009 and changes nothing. True when applied.
    bool LoadTemplateDocument(const CString& path);
    // Storing: both sheet lists. Loading: both lists emptied and filled from the archive.
    void SerializeSheetObjects(CArchive& ar);
    // On new, open and template load: the drawing-object toolbar follows the settings' edit mode.
    void ApplyEditModeToolBar();
    // Before an object of a sheet is taken away: the views showing the document drop it from their
    // selections. Without views nothing holds it.
    virtual void ForgetSheetObject(CDrawObj* object);

protected:
    // In document and template files: marks that a multi-point count follows; older files have two other
    // values in its place.
    static constexpr int kMultiPointFollows = 1;

    static Devolux* InstrumentControl();
    static int ProfileInt(LPCTSTR entry, int defaultValue);
    static void WriteProfileInt(LPCTSTR entry, int value);
    // Where the document is shown, the condition caption is the title of the active list panel.
    virtual void ShowConditionText(const CString& text);
    // After a template was applied, where the document's lists are shown; nothing without windows.
    virtual void RefreshListPanel();
    // The views take the page the settings' orientation gives on the printer; nothing without views.
    virtual void UpdatePageSize();
    void FillFixedColumns();
    // The selections' code and name as the calculator lists them.
    void SelectCondition(ListItemIterator& selection, const std::vector<ItemMap>& list, int code);
    // An entry of a colour item (item code without slot, slot offset signed like the item).
    ItemMap MakeColourEntry(int itemCode, int slotOffset);
    // The entry of the settings' item list with the code; null when none.
    const ItemMap* FindInItemList(int code) const;
    void RefreshSheetCaptions();
    // The calculator, the instrument control, the caption and the status lines take the selections.
    void ApplyConditions();
    void StoreFile(CArchive& ar);
    void LoadFile(CArchive& ar);
    // After settings were read: the optional outlines for the observer, the status of averaging and
    // interval measurement, the item list's captions, the item catalogue and the page.
    void TakeLoadedSettings();
    // The count and references of the embedded items, each stored before with its drawing object.
    void ReadEmbeddedItems(CArchive& ar);
    // Both sheets' objects and the embedded items. A layout that cannot be read ends there with message
    // 11038: the sheets keep the lists read in full, and the records and settings read before stay. The
    // same message tells of controls that could not be made from what was stored.
    void ReadLayout(CArchive& ar);

    CString m_conditionCaption;
    DrawObjList m_sheetObjects[2];
    DrawObjList m_outlineObjects{10};
    int m_multiPoint = 1;
    std::unique_ptr<CalculateColorControl> m_pCalculator;
    Bank m_bank;
    BankWatcher m_bankWatcher;
    ListItemIterator m_observers;
    ListItemIterator m_illuminants;
    std::vector<ItemMap> m_fixedColumns;
    std::vector<ItemMap> m_itemCatalogue;
    CListManager m_listManager;
    CSerializeData m_settings;
};
