/*
 * Edits a polygon as a list of corners and keeps a second, expanded list, the outline, in which
 * each pair of locus points is joined by the run between them. Additions are tried on a copy of
 * the outline and committed only when every point is accepted. Edits, deletions and loaded files
 * change m_points first, then RebuildOutline replays them all, and the handler puts back its saved
 * copies if that fails. The graph and the list control are redrawn from these two vectors, and row
 * i of the list is m_points[i].
 */
#include "COptionalToleranceDlg.h"

#include <algorithm>
#include <cerrno>

#include "COptionalToleEditPointDlg.h"
#include "ChromaticityExchange.h"
#include "OptionalToleranceFile.h"
#include "OptionalToleranceIds.h"
#include "com/ui/DispatchMap.h"
#include "com/ui/InvokeHelper.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CFileDialog.h"
#include "mfc/CFileException.h"
#include "mfc/CHeaderCtrl.h"
#include "mfc/MessageMap.h"
#include "mfc/ResourceHandle.h"
#include "win32/CommonControls.h"
#include "win32/ControlStyles.h"
#include "win32/FileOperations.h"
#include "win32/Locale.h"
#include "win32/Module.h"

using namespace OptionalToleranceIds;

// The four list notifications share one handler, because a click, a key or a changed item can each
// alter what is selected and so which buttons apply.
BEGIN_MESSAGE_MAP(COptionalToleranceDlg, CDialog)
    ON_BN_CLICKED(kSaveButton, OnSaveFile)
    ON_BN_CLICKED(kOpenButton, OnOpenFile)
    ON_BN_CLICKED(kAddPointButton, OnAddPoint)
    ON_BN_CLICKED(kAddLocusButton, OnAddLocusPoints)
    ON_BN_CLICKED(kDeleteButton, OnDeletePoints)
    ON_BN_CLICKED(kEditButton, OnEditPoint)
    ON_NOTIFY(NM_RELEASEDCAPTURE, kPointList, OnListNotify)
    ON_NOTIFY(NM_CLICK, kPointList, OnListNotify)
    ON_NOTIFY(LVN_KEYDOWN, kPointList, OnListNotify)
    ON_NOTIFY(LVN_ITEMCHANGED, kPointList, OnListNotify)
END_MESSAGE_MAP()

COptionalToleranceDlg::COptionalToleranceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void COptionalToleranceDlg::SetObserver(int observer) {
    m_nObserver = observer;
    m_geometry.SetObserver(observer);
}

// Bit k becomes check box k as 0 or 1: flags 5 gives {1, 0, 1, 0, 0}. Bits above the fifth are
// dropped.
void COptionalToleranceDlg::SetGroupFlags(int flags) {
    for (std::size_t k = 0; k < m_nGroupFlag.size(); ++k) m_nGroupFlag[k] = (flags >> k) & 1;
}

int COptionalToleranceDlg::GetGroupFlags() const {
    int flags = 0;
    for (std::size_t k = 0; k < m_nGroupFlag.size(); ++k)
        if (m_nGroupFlag[k] != 0) flags |= 1 << k;
    return flags;
}

// The index matters only when it is 0, which starts a new list; any other value appends at the
// end. Callers therefore have to pass the points in ascending order from 0, and call SetPointCount
// beforehand if the reservation is to be of use.
void COptionalToleranceDlg::AddPoint(int index, double x, double y, int wavelength) {
    if (index == 0) {
        m_points.clear();
        m_points.reserve(static_cast<std::size_t>(std::max(m_nPointCount, 0)));
    }
    m_points.push_back({x, y, wavelength});
}

// An index outside the list, negative ones included, makes at() throw std::out_of_range.
void COptionalToleranceDlg::GetPoint(int index, double& x, double& y, int& wavelength) const {
    const OptionalTolerancePoint& point = m_points.at(static_cast<std::size_t>(index));
    x = point.x;
    y = point.y;
    wavelength = point.wavelength;
}

// Sets the observer again before building, so that the locus positions fit m_nObserver even when
// no window was ever opened.
void COptionalToleranceDlg::BuildOutline(Points& points, Points& outline) {
    m_geometry.SetObserver(m_nObserver);
    m_geometry.BuildOutline(points, outline);
}

bool COptionalToleranceDlg::IsInside(const double point[2], const Points& outline) const {
    return OptionalToleranceGeometry::IsInside(point, outline);
}

// Each DDV call has to follow the DDX call of its own value, because a failed check puts the focus
// back on the control exchanged last. The handlers that change or accept the polygon from typed
// values stop when UpdateData returns false here.
void COptionalToleranceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Chromaticity(pDX, kXEdit, m_dX);
    DDX_Chromaticity(pDX, kYEdit, m_dY);
    DDX_Text(pDX, kWavelength1Edit, m_nWavelength1);
    DDV_MinMaxInt(pDX, m_nWavelength1, OptionalToleranceGeometry::kFirstWavelength,
                  OptionalToleranceGeometry::kLastWavelength);
    DDX_Text(pDX, kWavelength2Edit, m_nWavelength2);
    DDV_MinMaxInt(pDX, m_nWavelength2, OptionalToleranceGeometry::kFirstWavelength,
                  OptionalToleranceGeometry::kLastWavelength);
    DDX_Control(pDX, kSpin1, m_spin1);
    DDX_Control(pDX, kSpin2, m_spin2);
    DDX_Control(pDX, kPointList, m_listPoints);
    DDX_Control(pDX, kGraph, m_graph);
    DDX_Text(pDX, kNameEdit, m_strName);
    DDV_MaxChars(pDX, m_strName, 64);
    for (std::size_t k = 0; k < m_nGroupFlag.size(); ++k)
        DDX_Check(pDX, kFirstGroupCheck + static_cast<int>(k), m_nGroupFlag[k]);
}

// The base call comes first because its data exchange attaches the graph, the spins and the list
// to their windows. The locus is computed before RebuildOutline asks for runs along it, and the
// list gets its columns before rows are inserted.
BOOL COptionalToleranceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_geometry.SetObserver(m_nObserver);
    m_geometry.ComputeLocus();
    GraphSetUp();
    // Any observer other than 10 is passed on as the two-degree one.
    GraphSetObserver(m_nObserver != 10);
    m_spin1.SetRange(OptionalToleranceGeometry::kFirstWavelength, OptionalToleranceGeometry::kLastWavelength);
    m_spin2.SetRange(OptionalToleranceGeometry::kFirstWavelength, OptionalToleranceGeometry::kLastWavelength);
    EnableGroupChecks();
    SetupPointList();
    RebuildOutline();
    GetDlgItem(kDeleteButton)->EnableWindow(FALSE);
    GetDlgItem(kEditButton)->EnableWindow(FALSE);
    // The base call has already shown the group flags once; this second pass shows those that
    // EnableGroupChecks has cleared since.
    UpdateData(FALSE);
    return TRUE;
}

// Picks the groups that the measurement type allows and clears the flags of the others, so a
// disabled box does not stay checked. With type 5 and all flags set (31), the first two go and
// GetGroupFlags returns 28.
void COptionalToleranceDlg::EnableGroupChecks() {
    std::array<bool, 5> enabled{};
    switch (m_nMeasurementType) {
    case 4: enabled = {true, true, false, false, false}; break;
    case 5: enabled = {false, false, true, true, true}; break;
    case 6: enabled = {true, true, true, true, true}; break;
    default: enabled = {true, false, false, false, false}; break;
    }
    for (std::size_t k = 0; k < enabled.size(); ++k) {
        GetDlgItem(kFirstGroupCheck + static_cast<int>(k))->EnableWindow(enabled[k] ? TRUE : FALSE);
        if (!enabled[k]) m_nGroupFlag[k] = 0;
    }
}

void COptionalToleranceDlg::SetupPointList() {
    // The new styles are added to those already set, which a plain assignment would drop.
    m_listPoints.SetExtendedStyle(m_listPoints.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_listPoints.SetBkColor(RGB(192, 192, 192));
    m_listPoints.SetTextBkColor(RGB(210, 210, 210));
    // A disabled header takes no mouse input, so the columns can't be resized by dragging.
    if (CHeaderCtrl* header = m_listPoints.GetHeaderCtrl()) header->EnableWindow(FALSE);
    CString wavelength;
    wavelength.LoadString(kWavelengthColumnText);
    m_listPoints.InsertColumn(0, "", LVCFMT_CENTER, 30);
    m_listPoints.InsertColumn(1, "x", LVCFMT_CENTER, 50);
    m_listPoints.InsertColumn(2, "y", LVCFMT_CENTER, 50);
    m_listPoints.InsertColumn(3, wavelength, LVCFMT_CENTER, 50);
}

void COptionalToleranceDlg::SetItemNames(const CString& first, const CString& second, const CString& third) {
    m_itemNames = {first, second, third};
}

// Sends the fixed settings of the diagram to the control, and does nothing when there is no
// control. In each InvokeHelper call the type string has to match the arguments after it in
// number, order and type, which is why the literals are cast to short or written as float.
void COptionalToleranceDlg::GraphSetUp() {
    if (m_graph.GetControlUnknown() == nullptr) return;
    // What a new chromaticity diagram of the layout takes: 2 and 4 decimals, the plane 0.45 either side of
    // (0.45, 0.45) with units of 0.225 and 0.1125, the xy background with its loci.
    static const BYTE digits[] = VTS_I2 VTS_I2;
    m_graph.InvokeHelper(kDispSetDecimalDigit, DISPATCH_METHOD, VT_EMPTY, nullptr, digits, static_cast<short>(2),
                         static_cast<short>(4));
    static const BYTE plane[] = VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4;
    m_graph.InvokeHelper(kDispSetScdTrdDefaultVal, DISPATCH_METHOD, VT_EMPTY, nullptr, plane, 0.45F, 0.45F, 0.45F,
                         0.225F, 0.1125F);
    static const BYTE number[] = VTS_I4;
    m_graph.InvokeHelper(kDispSetTemplateNo, DISPATCH_METHOD, VT_EMPTY, nullptr, number, 1);
    // A polygon has no first item: the plane alone fills the frame.
    static const BYTE mode[] = VTS_I2;
    m_graph.InvokeHelper(kDispSetGraphMode, DISPATCH_METHOD, VT_EMPTY, nullptr, mode, static_cast<short>(1));
    // The axis names are sent when the second or the third is set; a first name alone is not
    // enough.
    if (m_itemNames[1].IsEmpty() && m_itemNames[2].IsEmpty()) return;
    static const BYTE names[] = VTS_BSTR VTS_BSTR VTS_BSTR;
    m_graph.InvokeHelper(kDispSetItemNames, DISPATCH_METHOD, VT_EMPTY, nullptr, names, m_itemNames[0].GetString(),
                         m_itemNames[1].GetString(), m_itemNames[2].GetString());
}

void COptionalToleranceDlg::GraphClear() {
    if (m_graph.GetControlUnknown() == nullptr) return;
    m_graph.InvokeHelper(kDispClearTolerance, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
}

// Does nothing without a control, so the outline code can call it freely; coordinates are narrowed
// to float only for the graph.
void COptionalToleranceDlg::GraphAdd(double x, double y) {
    if (m_graph.GetControlUnknown() == nullptr) return;
    static const BYTE params[] = VTS_I2 VTS_R4 VTS_R4;
    m_graph.InvokeHelper(kDispAddTolerance, DISPATCH_METHOD, VT_EMPTY, nullptr, params, static_cast<short>(0),
                         static_cast<float>(x), static_cast<float>(y));
}

void COptionalToleranceDlg::GraphSetObserver(bool twoDegree) {
    if (m_graph.GetControlUnknown() == nullptr) return;
    static const BYTE params[] = VTS_BOOL;
    m_graph.InvokeHelper(kDispSetObserver, DISPATCH_METHOD, VT_EMPTY, nullptr, params, twoDegree ? TRUE : FALSE);
}

// The point is drawn before it is tested, so a refused one is visible while the message is open.
// It is not added to the outline, and the caller has to redraw to remove it from the graph.
bool COptionalToleranceDlg::CheckNewPoint(const OptionalTolerancePoint& p, const Points& outline) {
    GraphAdd(p.x, p.y);
    if (OptionalToleranceGeometry::AcceptsNewPoint(p, outline)) return true;
    AfxMessageBox(kCrossingText);
    return false;
}

// Expects the first point of the pair to be in the outline already. Each accepted point is
// appended at once, so that the next is tested against it; after a refusal the outline holds part
// of the run. For this reason callers pass a copy and discard it on false.
bool COptionalToleranceDlg::AppendLocusRun(int w1, int w2, const OptionalTolerancePoint& last, Points& outline) {
    Points run;
    m_geometry.AddLocusPoints(w1, w2, run);
    for (const OptionalTolerancePoint& point : run) {
        if (!CheckNewPoint(point, outline)) return false;
        outline.push_back(point);
    }
    if (!CheckNewPoint(last, outline)) return false;
    outline.push_back(last);
    return true;
}

// Clearing first also removes a refused point that CheckNewPoint has left in the graph.
void COptionalToleranceDlg::DrawOutline() {
    GraphClear();
    for (const OptionalTolerancePoint& point : m_outline) GraphAdd(point.x, point.y);
}

// Replays m_points from the start, filling outline, list and graph again. On a refusal it erases
// the offending point and stops, leaving the later points without rows or outline, so the handlers
// that call it restore their copies and run it once more.
bool COptionalToleranceDlg::RebuildOutline() {
    GraphClear();
    m_listPoints.DeleteAllItems();
    m_outline.clear();
    // Holds the wavelength of a locus point still waiting for its partner, or 0. For the
    // wavelengths 0, 500, 600, 0 the second point sets it to 500, the third adds the run from 500
    // to 600 and resets it, and the last is again a free point.
    int pending = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const OptionalTolerancePoint point = m_points[i];
        if (point.wavelength == 0 || pending == 0) {
            if (!CheckNewPoint(point, m_outline)) {
                m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(i));
                return false;
            }
            m_outline.push_back(point);
            // A free point stores 0 here, which also ends the wait of a locus point that found no
            // partner.
            pending = point.wavelength;
        } else {
            // The run is tried on a copy, so a refusal leaves m_outline ending at the first point
            // of the pair.
            Points trial = m_outline;
            if (!AppendLocusRun(pending, point.wavelength, point, trial)) {
                // The first of the pair stays, as a free point where it is.
                m_points[i - 1].wavelength = 0;
                // The row of the first point was inserted in the previous pass and still shows its
                // wavelength, so it is written again.
                SetListRow(static_cast<int>(i) - 1, m_points[i - 1]);
                m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(i));
                return false;
            }
            m_outline = std::move(trial);
            pending = 0;
        }
        InsertListRow(static_cast<int>(i), point);
    }
    if (!m_points.empty()) DrawOutline();
    return true;
}

// Rows are numbered from 1 for the user, while row itself counts from 0 like m_points. Without a
// list window nothing is done.
void COptionalToleranceDlg::InsertListRow(int row, const OptionalTolerancePoint& point) {
    if (m_listPoints.GetSafeHwnd() == nullptr) return;
    CString number;
    number.Format("%d", row + 1);
    m_listPoints.InsertItem(row, number);
    SetListRow(row, point);
}

// Four decimals are shown, but m_points keeps the full values. A free point gets an empty
// wavelength cell instead of 0.
void COptionalToleranceDlg::SetListRow(int row, const OptionalTolerancePoint& point) {
    if (m_listPoints.GetSafeHwnd() == nullptr) return;
    m_listPoints.SetItemText(row, 1, formatInCLocale("%.4lf", point.x).c_str());
    m_listPoints.SetItemText(row, 2, formatInCLocale("%.4lf", point.y).c_str());
    CString wavelength;
    if (point.wavelength != 0) wavelength.Format("%d", point.wavelength);
    m_listPoints.SetItemText(row, 3, wavelength);
}

// Checks everything before changing anything: on a refusal m_points, m_outline and the list stay
// as they were and only the graph is redrawn. Without pair, second is ignored.
void COptionalToleranceDlg::AddPoints(bool pair, const OptionalTolerancePoint& first,
                                      const OptionalTolerancePoint& second) {
    if (!CheckNewPoint(first, m_outline)) {
        DrawOutline();
        return;
    }
    // The first point has to be in this copy before the run is checked, since the run continues
    // from it.
    Points outline = m_outline;
    outline.push_back(first);
    if (pair && !AppendLocusRun(first.wavelength, second.wavelength, second, outline)) {
        DrawOutline();
        return;
    }
    m_points.push_back(first);
    InsertListRow(static_cast<int>(m_points.size()) - 1, first);
    if (pair) {
        m_points.push_back(second);
        InsertListRow(static_cast<int>(m_points.size()) - 1, second);
    }
    m_outline = std::move(outline);
    DrawOutline();
}

// Wavelength 0 marks the point as free, placed by its coordinates alone.
void COptionalToleranceDlg::OnAddPoint() {
    if (!UpdateData(TRUE)) return;
    m_nPointCount = static_cast<int>(m_points.size());
    AddPoints(false, {m_dX, m_dY, 0}, {});
}

// The two wavelengths are used in the order entered, so 600 and 500 asks for a run from 600 to
// 500. Equal values leave nothing to join: the single point is stored as a free one, because a
// locus wavelength would make RebuildOutline wait for a partner.
void COptionalToleranceDlg::OnAddLocusPoints() {
    if (!UpdateData(TRUE)) return;
    m_nPointCount = static_cast<int>(m_points.size());
    OptionalTolerancePoint first = m_geometry.LocusPoint(m_nWavelength1);
    const OptionalTolerancePoint second = m_geometry.LocusPoint(m_nWavelength2);
    if (m_nWavelength1 == m_nWavelength2) {
        first.wavelength = 0;
        AddPoints(false, first, {});
    } else {
        AddPoints(true, first, second);
    }
}

// The new position can affect the edges on both sides and the checks of all later points, so the
// whole outline is rebuilt rather than patched. Cancelling the dialog leaves the polygon as it
// was.
void COptionalToleranceDlg::OnEditPoint() {
    if (!UpdateData(TRUE)) return;
    const int row = m_listPoints.GetSelectionMark();
    if (row < 0 || row >= static_cast<int>(m_points.size())) return;
    // Copies are needed because a failed RebuildOutline erases a point from m_points itself.
    const Points points = m_points;
    const Points outline = m_outline;
    COptionalToleEditPointDlg dialog;
    dialog.SetPoint(m_points[static_cast<std::size_t>(row)].x, m_points[static_cast<std::size_t>(row)].y);
    if (dialog.DoModal() == IDOK) {
        OptionalTolerancePoint& point = m_points[static_cast<std::size_t>(row)];
        dialog.GetPoint(point.x, point.y);
        // Typed coordinates need not lie on the locus, so the point counts as free from now on.
        point.wavelength = 0;
        if (!RebuildOutline()) {
            m_points = points;
            m_outline = outline;
            RebuildOutline();
        }
    }
    UpdateButtons();
}

// Removes the selected points and turns the remaining half of a broken locus pair into a free
// point at its present position. If the shortened polygon is refused, the saved points return.
void COptionalToleranceDlg::OnDeletePoints() {
    if (!UpdateData(TRUE)) return;
    std::vector<int> rows;
    POSITION position = m_listPoints.GetFirstSelectedItemPosition();
    while (position != nullptr) rows.push_back(m_listPoints.GetNextSelectedItem(position));
    if (rows.empty()) return;
    // Erasing from the highest row down keeps the lower row numbers valid.
    std::sort(rows.begin(), rows.end());
    const Points points = m_points;
    const Points outline = m_outline;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::size_t index = static_cast<std::size_t>(*it);
        if (index >= m_points.size()) continue;
        if (m_points[index].wavelength != 0) {
            // Locus points stand in pairs, so the number of locus points directly after this one
            // tells which half it is. With 500, 600, 520, 580 at indexes 0 to 3, index 2 has one
            // follower and is a first half, so index 3 becomes free; index 1 has two and is a
            // second half, so index 0 becomes free.
            std::size_t following = 0;
            while (index + 1 + following < m_points.size() && m_points[index + 1 + following].wavelength != 0)
                ++following;
            if (following % 2 == 1)
                m_points[index + 1].wavelength = 0;
            else if (index > 0)
                m_points[index - 1].wavelength = 0;
        }
        // When both halves of a pair are selected, the second goes first and frees its partner,
        // which is then erased as an ordinary free point.
        m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (!RebuildOutline()) {
        m_points = points;
        m_outline = outline;
        RebuildOutline();
    }
    UpdateButtons();
}

void COptionalToleranceDlg::OnListNotify(NMHDR*, LRESULT* pResult) {
    UpdateData(TRUE);
    UpdateButtons();
    if (pResult != nullptr) *pResult = 0;
}

// Deleting needs any selection, editing also a free point at the selection mark, because the
// position of a locus point follows from its wavelength. The range check matters when the mark is
// -1 or lies beyond the points.
void COptionalToleranceDlg::UpdateButtons() {
    const bool selected = m_listPoints.GetSelectedCount() > 0;
    const int mark = m_listPoints.GetSelectionMark();
    const bool free = mark >= 0 && mark < static_cast<int>(m_points.size()) &&
                      m_points[static_cast<std::size_t>(mark)].wavelength == 0;
    GetDlgItem(kDeleteButton)->EnableWindow(selected ? TRUE : FALSE);
    GetDlgItem(kEditButton)->EnableWindow(selected && free ? TRUE : FALSE);
}

// Counts the outline and not m_points, so the points of a locus run count as corners too. The
// saving argument changes only the message text.
bool COptionalToleranceDlg::CheckComplete(bool saving) {
    if (m_outline.size() < 3) {
        CString text;
        if (saving)
            AfxFormatString2(text, kTooFewPointsText, "3", "100");
        else
            AfxFormatString1(text, kTooFewPointsText, "3");
        AfxMessageBox(text, MB_OK, kTooFewPointsText);
        return false;
    }
    if (m_strName.IsEmpty()) {
        AfxMessageBox(kNoNameText);
        return false;
    }
    return true;
}

// UpdateData has already run here, so EndDialog closes the dialog directly. The point count is set
// first, so that a caller looping up to GetPointCount reaches every point.
void COptionalToleranceDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nPointCount = static_cast<int>(m_points.size());
    if (!CheckComplete(false)) return;
    EndDialog(IDOK);
}

// Starts the dialog in the program's own folder: "C:\App\x.exe" gives "C:\App\*.otr". The path is
// written only when the user confirms.
bool COptionalToleranceDlg::ChooseFile(BOOL open, CString& path) {
    char program[MAX_PATH] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    // A length equal to the buffer size means the name was cut off; the folder then stays empty
    // and the pattern is just "*.otr".
    std::string folder(program, length < sizeof program ? length : 0);
    const std::size_t slash = folder.find_last_of("/\\");
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    CFileDialog dialog(open, "otr", (folder + "*.otr").c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "*.otr|*.otr||", this);
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    return true;
}

void COptionalToleranceDlg::OnSaveFile() {
    if (!UpdateData(TRUE)) return;
    m_nPointCount = static_cast<int>(m_points.size());
    if (!CheckComplete(true)) return;
    CString path;
    if (ChooseFile(FALSE, path)) SaveToleranceFile(path);
}

bool COptionalToleranceDlg::SaveToleranceFile(const CString& path) {
    // Cleared so that an error left by some earlier call is not reported for this file; if saving
    // fails without setting errno, EIO stands in.
    errno = 0;
    if (OptionalToleranceFile::Save(static_cast<const char*>(path), m_strName, m_points, m_nGroupFlag)) return true;
    const int error = errno != 0 ? errno : EIO;
    CFileException(CFileException::ErrnoToException(error), error, path).ReportError();
    return false;
}

// A file that can't be loaded leaves the polygon untouched. One that loads but whose outline is
// refused has replaced m_points by then, so the earlier points are put back from the copies.
void COptionalToleranceDlg::OnOpenFile() {
    CString path;
    if (!ChooseFile(TRUE, path)) return;
    const Points points = m_points;
    const Points outline = m_outline;
    if (!LoadToleranceFile(path)) {
        AfxMessageBox(kBadFileText);
        return;
    }
    if (!RebuildOutline()) {
        m_points = points;
        m_outline = outline;
        RebuildOutline();
    }
}

// Reads into a local first, so a failed load changes no member. On success the outline and the
// list still belong to the old points until the caller runs RebuildOutline.
bool COptionalToleranceDlg::LoadToleranceFile(const CString& path) {
    OptionalToleranceFileContent content;
    if (!OptionalToleranceFile::Load(static_cast<const char*>(path), content)) return false;
    m_strName = content.name;
    m_nPointCount = content.pointCount;
    m_nGroupFlag = content.groupFlags;
    UpdateData(FALSE);
    m_points = std::move(content.points);
    return true;
}
