#pragma once
// The document of one document window: its data and file (CLumetraDocBase, with the document's data)
// and what a person does with it in the application: commands, windows, dialogs, measuring. At most 20
// documents are open at once.
//
// Sources: CLumetraDoc.cpp (life cycle, page size, toolbar, grid export), CLumetraDocOpen.cpp (opening
// documents and packages), CLumetraDocSave.cpp (saving), CLumetraDocLists.cpp (the operations that reach
// the lists, the settings and the bank), CLumetraDocTransfer.cpp (drag and drop between documents),
// CLumetraDocSheets.cpp (drawing objects in the views), CLumetraDocData.cpp (the tree and the grids kept in step, new data added, judged
// and sounded), CLumetraDocMeasure.cpp (measuring into the document), CLumetraDocRemote.cpp (the remote
// measurement following the active document).

#include <memory>
#include <vector>

#include "FormatMap.h"
#include "ListItemIterator.h"
#include "MeasData.h"
#include "com/Guid.h"
#include "CLumetraDocBase.h"
#include "com/ui/DispatchMap.h"
#include "mfc/CObList.h"
#include "mfc/CTypedPtrList.h"
#include "win32/Geometry.h"

class CArchive;
class CBaseData;
class CException;
class CCmdUI;
class CChildFrame;
class CDC;
class CDrawObj;
class CDrawRect;
class CLumetraView;
class CTreeListDlg;
class CalculateColorControl;
class Devolux;
class ItemComposite;
struct LoadDataPack;
struct MeasurementRecord;
struct DataTransferInfo;

class CLumetraDoc : public CLumetraDocBase {
    DECLARE_DYNCREATE(CLumetraDoc)
public:
    static constexpr int kMaxOpenDocuments = 20;
    // The page of a new document, 1/100 inch.
    static constexpr int kDefaultPageWidth = 850;
    static constexpr int kDefaultPageHeight = 1100;

    CLumetraDoc();
    ~CLumetraDoc() override;

    // ---- life cycle ----
    BOOL OnNewDocument() override;
    void OnCloseDocument() override;
    // Nor does a changed control mark it when the document closes.
    void UpdateModifiedFlag() override {}

    // ---- automation (CLumetraDocAutomation.cpp) ----
    // ILumetra, the document's dispatch interface; it has no methods or properties.
    static const IID& GetLumetraInterfaceId();
    DECLARE_DISPATCH_MAP()
    DECLARE_INTERFACE_MAP()

    // ---- the document file ----
    // Documents and packages (".lmx", unpacked beside the package first).
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // After a file of the earlier product line was read through its conversion, the path the document is
    // given is that of the converted document, whichever command opened it: the earlier file is never
    // written.
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    // A path ending in ".lmx" writes a package of the document and its pictures. The file of another open
    // document is not written (FALSE, without a word: the automation and the auto-save come here directly).
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // A failed save shows one message and leaves the path, the modified flag and the old file as they were.
    // The save dialog refuses the file of another open document and stays open (message 11084); a path
    // given of such a file is refused with that message.
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    BOOL DoFileSave() override;
    void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) override;
    // The file the last open actually read, when it was not the one asked for (the document of a package).
    const CString& GetLoadedFilePath() const { return m_loadedFilePath; }

    // ---- name counters ----
    void InitNameCounters();
    int GetNextSampleNumber() const { return m_nextSampleNumber; }
    int GetNextTargetNumber() const { return m_nextTargetNumber; }

    // ---- transfers between documents (the application drives them) ----
    // Source: copies of the dragged entries' records; false when the person refused to move targets.
    bool CopyDraggedData(DataTransferInfo& transfer);
    // Destination: takes the bank and measurement type of the entries and inserts them.
    bool DropData(DataTransferInfo& transfer);
    void DiscardDragCopies(DataTransferInfo& transfer);
    void DeleteDraggedEntries(DataTransferInfo& transfer);
    // Within one document; true when anything moved.
    bool MoveDroppedData(DataTransferInfo& transfer);

    // ---- lists, settings, bank, calculator ----
    void GetListNames(std::vector<ListNameEntry>& names);
    CListManager::EntryList* GetCurrentSampleList();
    CListManager::EntryList* GetAllSampleList();
    CListManager::EntryList* GetCurrentTargetList();
    CListManager::EntryList* GetAllTargetList();
    void GetCurrentListKey(CString& key, int& index) const;
    // Makes the list current; a changed key updates all views; the main frame refills its group combo.
    void SetCurrentList(const CString& key, int index);
    void SelectRows(const std::vector<int>& rows, bool targetList);
    void GetSelectedItems(CListManager::EntryList& entries);
    void GetTargetAndSamples(CListManager::EntryList& targets, CListManager::EntryList& samples);
    int CountSelectedItems();
    bool HasSelectedItems();
    void GetUnlinkedTargets(CListManager::EntryList& targets);
    const std::vector<int>& GetItemIds() const;
    // Update handler of command 10501: a group list with entries is current.
    void IsGroupListWithEntries(CCmdUI* pCmdUI);
    bool CanDeleteData();
    // False after message 11103 (targets) or 11104 (samples) when an entry of the class has the name.
    bool CheckNameUnique(int dataClass, const CString& name);
    COLORREF GetSheetBackColor(int sheet) const;
    COLORREF GetSheetGridColor(int sheet) const;
    bool IsSheetGridShown(int sheet) const;
    // The text of a value for automation: entry (row of the current list), bank (child of the entry,
    // 0 .. the bank value) and column (1 .. the length of the item list). False outside those bounds.
    bool GetItem(int entry, int bank, int column, CString& text);
    void GetListAndItemCounts(int& entries, int& items);

    // ---- templates (read and written by CLumetraDocBase) ----
    // CLumetraDocTemplateCommands.cpp. Command 10022: the document saved as a template under a name the
    // person chooses; the document itself is not changed.
    void OnSaveTemplate();
    // Command 10021: a template the person chooses applied to the document (11005 for another kind of file).
    void OnLoadTemplate();
    void OnUpdateTemplateCommand(CCmdUI* pCmdUI);
    // CLumetraDocSendMail.cpp. Command 57612: saved under a chosen name (a package when records have
    // pictures), then given to the mail program; the modified flag stays as it was.
    void OnFileSendMail();
    // The mail program attaches the file; without one a message says where the file is.
    void SendSavedFile(const CString& path);
    // "Lumetra" and "Template" in the parent folder of the program's folder, with a trailing separator.
    static CString DefaultTemplateFolder();

    // ---- the tree, the grids and new data ----
    // "TREE_ALLTARGET", "TREE_ALLSAMPLE" or a list name (the text of "TREE_ABS" for that key) made
    // current and selected in the active tree; false, nothing changed, for a name no list has.
    bool SelectListByName(const CString& name);
    // The current key; without raw the three fixed keys as their tree texts.
    CString GetCurrentListName(bool raw);
    // The current list selected in the active tree and its grid brought up to date.
    void RefreshCurrentList(int targetFlag);
    // Before a copy or cut of the list's entries: the visible grid of the active panel (the list grid for
    // the all-targets and all-samples lists, the group grid for a group) goes to the first selected row.
    void SyncListGridSelection();
    // The tree's list items after a transfer or deletion: -6 targets, -5 samples.
    void RefreshTreeGroups(int index, CChildFrame* frame, const std::vector<CString>& removedNames);
    void FinishDrop(DataTransferInfo& transfer);
    // Room for so many more targets (flag 1) or samples; else message 11072 or 11073 and false.
    bool CheckCapacity(int targetFlag, int adding = 1);
    // Measured or entered data as records of one new entry named with the new-data name and comment. Kind
    // -100: decided by the data format and the demonstration mode, and the new entry is judged. Colour
    // values measured under another observer or illuminant than the document's add nothing (11034).
    void AddMeasurements(int targetFlag, const std::vector<MeasData>& measurements, const FormatMap& format, int kind);
    void RecalculateAll(CChildFrame* frame);
    // The judgement of the entry just added (0 for a target), and its sound when sounds are on and not
    // quiet: 1 pass, -1 fail, 2 warning, 0 not judged.
    int JudgeAndSound(int isTarget, int quiet);

    // ---- measuring ----
    // Commands 10305 and 10306: a target when the all-targets list is current, else a sample.
    void OnMeasure(UINT nID);
    // 0, 10 (refused or cancelled) or the instrument control's result (-10: the instrument was lost).
    int RunMeasurement(int command, std::vector<MeasData>& data);
    // Message 1526 through the main window: one finished measurement of the instrument control.
    int ReceiveIntervalMeasurement();
    // Message 5000 through the main window: the instrument's own key measured.
    void ReceiveRemoteMeasurement();
    int MeasureRemoteAndAdd(int command, std::vector<MeasData>& data);
    // The remote measurement of the second toggle (10315) follows this document: on for a one-point
    // document of kind 2, off otherwise.
    int SyncRemoteMeasure();
    // The name and comment the next added entry receives.
    const CString& GetNewDataName() const { return m_newDataName; }
    const CString& GetNewDataComment() const { return m_newDataComment; }
    void SetNewDataName(const CString& name, const CString& comment);

    // ---- drawing objects ----
    // The shapes' property sheets of the layout (ShapePropertySheet).
    void EditShapeProperties(CDrawRect& shape) override;
    // Takes the object out of the sheet's list (it is not deleted); the document is modified in any case.
    void RemoveDrawObject(CDrawObj* object, int sheet);
    // The sheet's objects in drawing order with the view's selection marks; in edit mode the outlines last.
    void DrawSheet(CDC* pDC, CLumetraView* pView, int sheet);

    // ---- page, toolbar ----
    // The page of the default printer, 850 x 1100 without one; the views take a changed size.
    void UpdatePageSize() override;
    CSize GetPageSize() const { return m_pageSize; }
    // When a layout view of the document becomes active: the toolbar is shown for a document in edit mode
    // while "ViewEditMode" is 1, hidden otherwise.
    void UpdateDrawObjToolBar();

    // ---- conditions and item lists ----

    // ---- where the document is shown ----
    // The list panel of the active child frame; null without one.
    static CTreeListDlg* GetActiveTreeList();

    // ---- instrument commands and the measuring dialogs ----
    // CLumetraDocInstrument.cpp (calibration, remote toggles), CLumetraDocInstrumentUpdate.cpp (the
    // update handlers), CLumetraDocDownload.cpp, CLumetraDocUpload.cpp, CLumetraDocMeasureDialogs.cpp
    // (multi-point and attribute measurement), CLumetraDocMeasureAverage.cpp, CLumetraDocMeasureOptions.cpp.
    void OnCalibration();
    // Command 10314 (target) and 10315 (sample): at most one of the two toggles is on; pressing the other
    // takes over the running remote measurement.
    void OnRemoteMeasureTarget();
    void OnRemoteMeasureSample();
    void OnDownloadTargets();
    void OnUploadTargets();
    void OnUploadSamples();
    void OnMeasureSelected();
    void OnMeasureAverage(UINT nID);
    void OnMeasurementOptions();
    void OnUpdateCalibration(CCmdUI* pCmdUI);
    void OnUpdateMeasure(CCmdUI* pCmdUI);
    void OnUpdateMeasureSelected(CCmdUI* pCmdUI);
    void OnUpdateMeasureAverage(CCmdUI* pCmdUI);
    void OnUpdateRemoteMeasureTarget(CCmdUI* pCmdUI);
    void OnUpdateRemoteMeasureSample(CCmdUI* pCmdUI);
    void OnUpdateUpload(CCmdUI* pCmdUI);
    void OnUpdateDownloadTargets(CCmdUI* pCmdUI);
    void OnUpdateWhiteCalibrationData(CCmdUI* pCmdUI);
    void OnUpdateEditSpectrum(CCmdUI* pCmdUI);
    // One target's records as the instrument stores them: one measurement and 14 tolerance words each.
    LoadDataPack MakeDownloadPack(ItemComposite& target) const;

    // ---- editing and view commands ----
    // CLumetraDocEditCommands.cpp (deleting, named lists, target link, copying to targets, sorting, data
    // properties), CLumetraDocViewCommands.cpp (list panel, zoom, screen settings, edit mode),
    // CLumetraDocSettingCommands.cpp (judgement, tolerances, naming, items, display digits),
    // CLumetraDocTargetInput.cpp (targets from values and spectra, calculated spectra),
    // CLumetraDocAverageData.cpp (averaging entries), CLumetraDocObserverIlluminant.cpp.
    // Command 10101 from the list panel: the selected entries after confirmation; the counters follow.
    void DeleteSelectedData();
    void OnToggleTreeList();
    void OnUpdateToggleTreeList(CCmdUI* pCmdUI);
    void OnZoomIn();
    void OnZoomOut();
    // Back to the settings' zoom; not a change of the document.
    void OnZoomReset();
    // The zoom handlers keep the grid's present zoom as the current list zoom.
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnUpdateZoomReset(CCmdUI* pCmdUI);
    void OnJudgeSetting();
    void OnToleranceSetting();
    void OnUpdateToleranceSetting(CCmdUI* pCmdUI);
    void OnDefaultTolerance();
    void OnAutoNaming();
    void OnInputTarget();
    void OnObserverIlluminant();
    void OnSelectItems();
    void OnSignificantFigures();
    void OnDataProperty();
    void OnUpdateDataProperty(CCmdUI* pCmdUI);
    void OnCreateFolder();
    void OnRenameFolder();
    void OnDeleteFolder();
    void OnUpdateFolderCommand(CCmdUI* pCmdUI);
    void OnSelectTarget();
    void OnCopyToTargets();
    void OnUpdateCopyToTargets(CCmdUI* pCmdUI);
    void OnAverageData();
    void OnUpdateAverage(CCmdUI* pCmdUI);
    void OnSort();
    void OnUpdateSort(CCmdUI* pCmdUI);
    void OnScreenSetting();
    void OnToggleEditMode();
    void OnUpdateToggleEditMode(CCmdUI* pCmdUI);
    // Command 10405 passes 0, 0, 0, 0 and the dialog asks. With given not 0 nothing is shown and the values
    // are refused: false. Otherwise true when the dialog was cancelled or a target was added, false when
    // the name prompt was cancelled.
    bool InputTargetValues(int given, int value1, int value2, int colourSpace);
    void OnInputTargetSpectrum();
    void OnEditSpectrum();
    // True when the dialog ended with OK and the data allowed the change.
    bool SelectObserverAndIlluminant();

private:
    int MeasureMultiPoint(int averageCount);
    int MeasureAttributes(int command, int averageCount);
    // The results of a measuring dialog replace the entry's records, which are then recalculated.
    void TakeDialogResults(ItemComposite& entry, const std::vector<MeasData>& data,
                           const std::vector<FormatMap>& formats, const std::vector<int>& kinds);
    // An uploaded pack as a new entry with the name and the pack's extra text as comment.
    void AddUploadedPack(int targetFlag, const LoadDataPack& pack, const CString& name);
    // False after message 11034 when the instrument's observer or first two illuminants disagree with the
    // document's (a spectral instrument only).
    bool InstrumentConditionsMatch(Devolux& control, const FormatMap& format) const;
    void AddAveragedResults(int targetFlag, const std::vector<MeasurementRecord>& results, bool singles);

protected:
    // The title of the active child frame's list panel.
    void ShowConditionText(const CString& text) override;
    void ForgetSheetObject(CDrawObj* object) override;
    // The active child frame's list panel reloads its grid and takes the tree colour.
    void RefreshListPanel() override;
    // File Save: refused (message 11014) for a file the document may not write in place.
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    // Command 10020: the visible grid of the active child frame's list panel is saved as text.
    void OnExportGridText();
    void OnUpdateExportGridText(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // After a file was read: the tree's root text and current list, the name counters, the views, the
    // toolbar, the status colour and the page.
    void ShowLoadedDocument(const CString& rootText);
    // The open itself: the file read, converted or unpacked and read.
    BOOL ReadDocumentFile(LPCTSTR lpszPathName);
    // File New itself: refused past the count of open documents.
    BOOL MakeNewDocument();
    // A document that ends up not made or not read leaves the object toolbar of the one shown before.
    static void KeepToolBarOnClose();
    BOOL OpenPackage(LPCTSTR lpszPathName);
    // Whether another open document has the file as its own.
    bool IsOpenElsewhere(const CString& path) const;
    // TRUE, with message 11084, when another open document has the file as its own: saved there, two
    // windows would hold one file.
    BOOL RefusesFileOfOtherDocument(const CString& path) const;
    BOOL SavePackage(LPCTSTR lpszPathName);
    // Every record of the all-samples list, then of the all-targets list.
    std::vector<CBaseData*> AllRecords();
    // After File Save and Save As: the list panel's root names the document's file.
    void TakeDocumentName();
    // Whether saving may write the document's file in place: there is none there yet, or it is the file this
    // document was read from or last written to as a document, whatever its extension. Any other file (one
    // of the earlier product line, or one that came there since) is never written over.
    bool MayWriteInPlace() const;
    // The name prompt of new data with its loop over taken names; false when the person cancelled.
    bool PromptNewDataName(int nameCommand, int counter);
    // After a failed measurement the automatic name counter of the kind gives back the number it gave.
    void StepNameCounterBack();
    // The status text of the instrument panel while an operation runs (empty afterwards).
    void ShowMeasuringStatus(const CString& text, bool lost);
    // The application's disconnect command, after the instrument was lost.
    static void DisconnectLostInstrument();
    // After a command changed the lists: modified, the active grid reloaded, the data transfer cleared and,
    // with updateViews, all views told that list data changed.
    void FinishListCommand(bool updateViews);
    // After a command relinked samples, removed targets or edited entries: every view takes the current list
    // and its target again, whether or not the grid's selection changed with them.
    void ShowNewLinks();
    // The name prompt of new data; after a taken name it asks again as a first try when firstTryAgain is
    // set (automatic naming then proposes its next name). False when the person cancelled.
    bool PromptFreeDataName(int nameCommand, int counter, bool firstTryAgain);
    // False with message 11034 when a colour-value measurement's observer or illuminant is neither
    // unset nor the document's.
    bool ConditionsMatch(const std::vector<MeasData>& measurements) const;

    CString m_loadedFilePath;
    // The file an open read in place of the one asked for (the converted document of an earlier file, the
    // unpacked document of a package), and the file asked for, until the document takes its path.
    CString m_pendingPathName;
    CString m_convertedFrom;
    // The file last read or written as this document (MayWriteInPlace).
    CString m_ownFilePath;
    int m_nextSampleNumber = 1;
    int m_nextTargetNumber = 1;
    CString m_newDataName;
    CString m_newDataComment;
    // 1 while the measurement under way makes a target, 0 for a sample.
    int m_targetFlag = 0;
    CSize m_pageSize{0, 0};
};
