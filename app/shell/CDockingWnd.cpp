// The instrument status window: creation, the groups and the lines the instrument control fills.

#include "CDockingWnd.h"

#include "CLumetraApp.h"
#include "Devolux.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/StockObjects.h"
#include "mfc/ResourceHandle.h"

IMPLEMENT_DYNAMIC(CDockingWnd, SECControlBar)

BEGIN_MESSAGE_MAP(CDockingWnd, SECControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// Pixels of this colour in the image strip become transparent.
constexpr COLORREF kImageMask = RGB(0, 0, 255);
constexpr int kImageSize = 16;

// Group roots: text and image.
constexpr struct {
    UINT text;
    int image;
} kRoots[CDockingWnd::kGroupCount] = {{12000, 1}, {12001, 2}, {12002, 4}, {12003, 5}, {12004, 6}};
// These tables hold the texts the lines start with. Their order fixes the line numbers by which
// GetLine finds the lines later, counted from 1.
constexpr UINT kConnectionLines[] = {12013, 12024, 12040};
// The order has to agree with kAverageLine, kIntervalLine, kCountLine and kRemoteLine, which the
// settings methods pass to GetLine.
constexpr UINT kSettingsLines[] = {12054, 12055, 12051, 12050};
constexpr UINT kPortLabels[CDockingWnd::kPortLines] = {12100, 12101, 12102, 12103, 12104};
constexpr UINT kMeasurementLines[] = {12013, 12113};
constexpr int kPropertyIds[CDockingWnd::kPropertyLines] = {2000, 2002, 2003, 2011, 2030, 2014, 2016,
                                                            2017, 2020, 2021, 2022, 2036, 2037};

// Texts.
constexpr UINT kNoInstrument = 12013;
constexpr UINT kReady = 12010;
constexpr UINT kBlackCalibrationDue = 12011;
constexpr UINT kWhiteCalibrationDue = 12012;
constexpr UINT kNoMessage = 12024;
constexpr UINT kRemoteAvailable = 12026;
constexpr UINT kNoError = 12040;
constexpr UINT kRemoteLabel = 12050;
constexpr UINT kCountLabel = 12051;
constexpr UINT kTimesUnit = 12053;
constexpr UINT kAverageLabel = 12054;
constexpr UINT kIntervalLabel = 12055;
constexpr UINT kDemoConnection = 12105;
constexpr UINT kMeasuring = 12110;
constexpr UINT kStandingBy = 12111;
constexpr UINT kMeasurementError = 12112;
constexpr UINT kNoMeasurementError = 12113;
constexpr UINT kInstrumentLost = 11205;

// Images.
constexpr int kPlain = 0;
constexpr int kBlackImage = 7;
constexpr int kWhiteImage = 8;
constexpr int kReadyImage = 9;
constexpr int kBusyImage = 10;
constexpr int kErrorImage = 11;
constexpr int kOnImage = 12;
constexpr int kNoInstrumentMeasureImage = 16;
constexpr int kStandingByImage = 17;
constexpr int kMessageImage = 18;
constexpr int kStateImage = 19;
constexpr int kErrorStateImage = 20;

// Positions in the instrument's state list, counted from 1 as Entry expects. kPortEntry is the
// first of a run with one entry for each port line.
constexpr int kBlackEntry = 1;
constexpr int kWhiteEntry = 2;
constexpr int kMessageEntry = 4;
constexpr int kErrorEntry = 5;
constexpr int kKindEntry = 6;
constexpr int kPortEntry = 7;
constexpr int kSerialKinds[] = {2, 3};
constexpr int kReportedErrorAbove = 200;
constexpr int kNotCalibrated = 2;
constexpr const char* kNoInstrumentName = "NONE";

// One of the application's texts; false when the library has none.
bool Load(UINT id, CString& text) {
    const CResourceScope resources(GetAppResourceHandle());
    return text.LoadString(id) != FALSE;
}

// Entry n (from 1) of the state list, or an empty one past its end.
ItemMap Entry(const std::vector<ItemMap>& states, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= states.size() ? states[static_cast<std::size_t>(n - 1)] : ItemMap{};
}

bool IsSerial(int kind) {
    for (const int serial : kSerialKinds) {
        if (kind == serial) return true;
    }
    return false;
}

}  // namespace

CDockingWnd::CDockingWnd() = default;

CDockingWnd::~CDockingWnd() = default;

// Builds from the outside in: the tab window, the tree as its child, the lines, and then the tab
// that shows the tree. Returning -1 makes the creation of the window fail.
int CDockingWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
    if (SECControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    {
        const CResourceScope resources(GetAppResourceHandle());
        // If the bitmap cannot be loaded, an empty list of the same image size stands in, so the
        // tree still has a list to refer to.
        if (!m_images.Create(kImageBitmap, kImageSize, 1, kImageMask))
            m_images.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 0, 1);
    }
    if (!m_tabs.Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return -1;
    m_tree.Create(WS_CHILD | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS,
                  CRect(0, 0, 0, 0), &m_tabs, kTreeId);
    // The tree refers to the list without owning it, so the list is a member and has to outlive
    // the tree's use of it.
    m_tree.SetImageList(m_images.GetSafeHandle(), TVSIL_NORMAL);
    BuildGroups();
    CString caption;
    Load(kTabCaption, caption);
    m_tabs.AddTab(&m_tree, caption);
    {
        const CResourceScope resources(GetAppResourceHandle());
        m_tabs.SetTabIcon(0, kTabIcon, kImageSize, kImageSize);
    }
    // A stock font, which nobody has to delete.
    CFont* font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    m_tabs.SetFontActiveTab(font);
    m_tabs.SetFontInactiveTab(font);
    m_tabs.ActivateTab(0);
    return 0;
}

void CDockingWnd::OnSize(UINT nType, int cx, int cy) {
    SECControlBar::OnSize(nType, cx, cy);
    // A size message can arrive before OnCreate has made the tab window.
    if (m_tabs.m_hWnd == nullptr) return;
    CRect inside;
    GetClientRect(&inside);
    m_tabs.SetWindowPos(nullptr, inside.left, inside.top, inside.Width(), inside.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
}

// Reports the background as erased without painting it. OnSize stretches the tab window over the
// whole client area, so erasing underneath would only add flicker.
BOOL CDockingWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// Offers each message to the main window first, so its keyboard shortcuts also work while the
// focus is in this bar. The test against this window prevents endless recursion should it be the
// main window itself.
BOOL CDockingWnd::PreTranslateMessage(MSG* pMsg) {
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main != this && main->PreTranslateMessage(pMsg)) return TRUE;
    return SECControlBar::PreTranslateMessage(pMsg);
}

HTREEITEM CDockingWnd::AddLine(HTREEITEM parent, const CString& text, int image) {
    return m_tree.InsertItem(text, image, image, parent, TVI_LAST);
}

// Ignores a null item, so callers can pass the result of GetLine straight on. The selected image
// is set along with the normal one; otherwise the line would change its picture when selected.
void CDockingWnd::SetLine(HTREEITEM item, const CString& text, int image) {
    if (item == nullptr) return;
    m_tree.SetItemText(item, text);
    TVITEM look;
    look.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    look.hItem = item;
    look.iImage = image;
    look.iSelectedImage = image;
    m_tree.SetItem(&look);
}

// Creates every line the Show methods later rewrite. Lines are appended in table order, which is
// what makes the numbering of GetLine hold, so a new line in the middle of a group shifts the
// numbers after it.
void CDockingWnd::BuildGroups() {
    for (int group = 0; group < kGroupCount; ++group) {
        CString text;
        Load(kRoots[group].text, text);
        m_roots[static_cast<std::size_t>(group)] = AddLine(TVI_ROOT, text, kRoots[group].image);
    }
    const auto addLabels = [&](HTREEITEM root, const auto& labels) {
        for (const UINT id : labels) {
            CString text;
            Load(id, text);
            AddLine(root, text, kPlain);
        }
    };
    addLabels(m_roots[kConnection], kConnectionLines);
    addLabels(m_roots[kSettings], kSettingsLines);
    CString communication;
    Load(kRoots[kCommunication].text, communication);
    // The group's own text serves as a placeholder until ShowPortLines writes the kind of
    // connection here. The port labels hang below this line, one level deeper than the lines of
    // other groups.
    const HTREEITEM portLine = AddLine(m_roots[kCommunication], communication, kPlain);
    addLabels(portLine, kPortLabels);
    m_tree.Expand(portLine, TVE_EXPAND);
    addLabels(m_roots[kMeasurement], kMeasurementLines);
    // Blank lines reserve the places that ShowPropertyLines fills.
    for (int i = 0; i < kPropertyLines; ++i) AddLine(m_roots[kProperties], CString(), kPlain);
    // Expanding comes last because an item without children cannot be expanded.
    for (const HTREEITEM root : m_roots) m_tree.Expand(root, TVE_EXPAND);
}

HTREEITEM CDockingWnd::GetLine(int group, int line) const {
    if (group < 0 || group >= kGroupCount || line < 0 || m_tree.m_hWnd == nullptr) return nullptr;
    HTREEITEM item = m_roots[static_cast<std::size_t>(group)];
    if (line == 0) return item;
    HTREEITEM parent = item;
    if (group == kCommunication && line >= 2) {
        parent = m_tree.GetChildItem(item);
        line -= 1;
    }
    HTREEITEM child = parent != nullptr ? m_tree.GetChildItem(parent) : nullptr;
    for (int n = 1; child != nullptr && n < line; ++n) child = m_tree.GetNextSiblingItem(child);
    return child;
}

CString CDockingWnd::GetLineText(int group, int line) const {
    const HTREEITEM item = GetLine(group, line);
    return item != nullptr ? m_tree.GetItemText(item) : CString();
}

int CDockingWnd::GetLineImage(int group, int line) const {
    const HTREEITEM item = GetLine(group, line);
    int image = -1;
    int selected = -1;
    if (item == nullptr || !m_tree.GetItemImage(item, image, selected)) return -1;
    return image;
}

// Paints pending changes at once instead of waiting for the message loop, so a new state shows
// even while the caller stays busy.
void CDockingWnd::Repaint() {
    if (m_hWnd != nullptr) UpdateWindow();
}

// ---- The lines ----

void CDockingWnd::ShowConnectionLines(const CString& name, const std::vector<ItemMap>& states, const CString& text,
                                      bool connectionOnly) {
    const HTREEITEM first = GetLine(kConnection, 1);
    const HTREEITEM second = GetLine(kConnection, 2);
    const HTREEITEM third = GetLine(kConnection, 3);
    if (first == nullptr || second == nullptr || third == nullptr) return;
    UINT stateId = kReady;
    int stateImage = kReadyImage;
    // The first condition that holds wins: no instrument, then black calibration, then white
    // calibration, then ready. If both calibrations are due, only the black one is shown.
    if (name == kNoInstrumentName) {
        stateId = kNoInstrument;
        stateImage = kStateImage;
    } else if (Entry(states, kBlackEntry).id == kNotCalibrated) {
        stateId = kBlackCalibrationDue;
        stateImage = kBlackImage;
    } else if (Entry(states, kWhiteEntry).id == kNotCalibrated) {
        stateId = kWhiteCalibrationDue;
        stateImage = kWhiteImage;
    }
    CString state;
    CString noMessage;
    CString noError;
    // All texts are loaded before the first line changes, so a missing one leaves the group as it
    // was.
    if (!Load(stateId, state) || !Load(kNoMessage, noMessage) || !Load(kNoError, noError)) return;
    SetLine(first, state, stateImage);
    if (connectionOnly) return;
    // A text from the caller takes precedence over the instrument's own message; without either,
    // the line says that there is no message.
    const CString message = Entry(states, kMessageEntry).name;
    if (!text.IsEmpty()) {
        SetLine(second, text, kBusyImage);
    } else if (!message.IsEmpty()) {
        SetLine(second, message, kStateImage);
    } else {
        SetLine(second, noMessage, kPlain);
    }
    const ItemMap error = Entry(states, kErrorEntry);
    // Only ids above the limit count as errors here: 201 shows the error's name, 200 the text for
    // no error.
    if (error.id > kReportedErrorAbove) {
        SetLine(third, error.name, kErrorImage);
    } else {
        SetLine(third, noError, kPlain);
    }
}

// Writes the kind of connection on the port line and one value on each line below it. Demo mode
// removes the lower lines, and the next call without demo builds them again.
void CDockingWnd::ShowPortLines(bool demo, const std::vector<ItemMap>& states) {
    const HTREEITEM line = GetLine(kCommunication, 1);
    if (line == nullptr) return;
    if (demo) {
        CString text;
        if (!Load(kDemoConnection, text)) return;
        SetLine(line, text, kPlain);
        while (const HTREEITEM sub = m_tree.GetChildItem(line)) m_tree.DeleteItem(sub);
        return;
    }
    std::array<CString, kPortLines> labels;
    for (int i = 0; i < kPortLines; ++i) {
        if (!Load(kPortLabels[i], labels[static_cast<std::size_t>(i)])) return;
    }
    const ItemMap kind = Entry(states, kKindEntry);
    m_tree.SetItemText(line, kind.name);
    // Existing lines are rewritten in place, which keeps their expanded state and the selection.
    // They are added only when the port line has no children, as after demo mode.
    const bool rebuild = m_tree.GetChildItem(line) == nullptr;
    HTREEITEM sub = m_tree.GetChildItem(line);
    for (int i = 0; i < kPortLines; ++i) {
        CString text;
        // Only serial kinds have port values. Line i then reads entry 7 + i, so the third line (i
        // = 2) shows entry 9; for other kinds a dash follows the label.
        if (IsSerial(kind.id)) {
            text.Format("%s : %s", labels[static_cast<std::size_t>(i)].GetString(), Entry(states, kPortEntry + i).name.GetString());
        } else {
            text.Format("%s : -", labels[static_cast<std::size_t>(i)].GetString());
        }
        if (rebuild) {
            AddLine(line, text, kPlain);
        } else if (sub != nullptr) {
            m_tree.SetItemText(sub, text);
            sub = m_tree.GetNextSiblingItem(sub);
        }
    }
    // Rebuilt lines start folded, whereas BuildGroups leaves its own expanded.
    if (rebuild) m_tree.Expand(line, TVE_COLLAPSE);
}

// Works out both lines completely and writes them only at the end, so a text that fails to load
// changes neither. A missing instrument takes precedence over a running measurement.
void CDockingWnd::ShowMeasurementLines(const CString& name, const std::vector<ItemMap>& states, bool busy,
                                       const CString& text, bool lost) {
    const HTREEITEM first = GetLine(kMeasurement, 1);
    const HTREEITEM second = GetLine(kMeasurement, 2);
    if (first == nullptr || second == nullptr) return;
    UINT stateId = kStandingBy;
    int stateImage = kStandingByImage;
    if (name == kNoInstrumentName) {
        stateId = kNoInstrument;
        stateImage = kNoInstrumentMeasureImage;
    } else if (busy) {
        stateId = kMeasuring;
        stateImage = kBusyImage;
    }
    CString state;
    if (!Load(stateId, state)) return;
    CString detail;
    int detailImage = kPlain;
    // The instrument's error entry is consulted only when the caller has no text. With a text, the
    // second line stays blank unless the instrument is lost.
    if (text.IsEmpty()) {
        const ItemMap error = Entry(states, kErrorEntry);
        if (error.id < kReportedErrorAbove) {
            if (!Load(kMeasurementError, state)) return;
            stateImage = kErrorStateImage;
            detail = error.name;
            detailImage = kMessageImage;
        } else if (!Load(kNoMeasurementError, detail)) {
            return;
        }
    }
    // Comes last so that the loss replaces whatever detail was chosen above; the state on the
    // first line is kept.
    if (lost) {
        if (!Load(kInstrumentLost, detail)) return;
        detailImage = kMessageImage;
    }
    SetLine(first, state, stateImage);
    SetLine(second, detail, detailImage);
}

// Goes through the fixed lines rather than the properties received, so the order on screen does
// not depend on the instrument. A line whose id is missing from the list is blanked, which removes
// the value of an earlier instrument.
void CDockingWnd::ShowPropertyLines(const std::vector<PropertyMap>& properties) {
    for (int i = 0; i < kPropertyLines; ++i) {
        const HTREEITEM line = GetLine(kProperties, i + 1);
        if (line == nullptr) return;
        CString text;
        for (const PropertyMap& property : properties) {
            if (property.id != kPropertyIds[i]) continue;
            // A property that is present but has no text keeps its caption with a dash, unlike one
            // that is absent. The break below means the first match counts.
            if (property.text.IsEmpty()) {
                text.Format("%s : -", property.caption.GetString());
            } else {
                text.Format("%s : %s", property.caption.GetString(), property.text.GetString());
            }
            break;
        }
        m_tree.SetItemText(line, text);
    }
}

void CDockingWnd::ShowRemoteLine(const CString& name, bool available, bool active, int command) {
    const HTREEITEM line = GetLine(kSettings, kRemoteLine);
    if (line == nullptr) return;
    CString text;
    int image = kPlain;
    if (name == kNoInstrumentName) {
        if (!Load(kRemoteLabel, text)) return;
    } else if (active) {
        // The command id doubles as the id of its text. MFC command texts hold a prompt, a newline
        // and a short tip, and only the part after the newline is shown: "Measure the
        // target\nTarget" gives "Target". A text without a newline is shown whole.
        if (!Load(static_cast<UINT>(command), text)) return;
        const int newline = text.Find('\n');
        if (newline >= 0) text = text.Mid(newline + 1);
        image = kOnImage;
    } else if (!Load(available ? kRemoteAvailable : kRemoteLabel, text)) {
        return;
    }
    SetLine(line, text, image);
    Repaint();
}

// A count of 0 shows the label alone, 1 adds the number but keeps the plain image, and from 2 on
// the line also gets the image for an active setting.
void CDockingWnd::ShowAverageItem(int count) {
    CString label;
    if (!Load(kAverageLabel, label)) return;
    CString text = label;
    if (count != 0) text.Format("%s : %d", label.GetString(), count);
    SetLine(GetLine(kSettings, kAverageLine), text, count >= 2 ? kOnImage : kPlain);
}

void CDockingWnd::ShowIntervalItem(bool on, int times, int hours, int minutes, int seconds) {
    CString label;
    CString unit;
    if (!Load(kIntervalLabel, label) || !Load(kTimesUnit, unit)) return;
    CString text = label;
    // For 5 times at an interval of 1 minute 30 seconds, the label is followed by 5, the unit and
    // 00:01:30.
    if (on) text.Format("%s : %d%s / %02d:%02d:%02d", label.GetString(), times, unit.GetString(), hours, minutes, seconds);
    SetLine(GetLine(kSettings, kIntervalLine), text, on ? kOnImage : kPlain);
}

void CDockingWnd::ShowCountItem(bool on, const int* count) {
    CString label;
    CString unit;
    if (!Load(kCountLabel, label) || !Load(kTimesUnit, unit)) return;
    CString text = label;
    // A null count is treated like a setting that is off, so the pointer is read only when it is
    // valid.
    const bool shown = on && count != nullptr;
    if (shown) text.Format("%s : %d%s", label.GetString(), *count, unit.GetString());
    SetLine(GetLine(kSettings, kCountLine), text, shown ? kOnImage : kPlain);
    Repaint();
}

// A null pointer keeps the present colour. Before the tree exists, the colour is only stored.
void CDockingWnd::SetColor(const COLORREF* color) {
    if (color == nullptr) return;
    m_background = *color;
    if (m_tree.m_hWnd == nullptr) return;
    m_tree.SetBkColor(m_background);
    m_tree.Invalidate();
}

// ---- From the instrument control ----

void CDockingWnd::ShowConnectionState(Devolux* control, const CString& text, bool connectionOnly) {
    if (control == nullptr) return;
    std::vector<ItemMap> states;
    control->getInstrumentState(states);
    ShowConnectionLines(control->getInstrumentName(), states, text, connectionOnly);
}

// Unlike its neighbours, it goes on without a control and passes an empty state list. In demo mode
// the control is not asked at all.
void CDockingWnd::ShowInstrumentState(Devolux* control, bool demo) {
    std::vector<ItemMap> states;
    if (!demo && control != nullptr) control->getInstrumentState(states);
    ShowPortLines(demo, states);
}

void CDockingWnd::ShowMeasurementState(Devolux* control, bool busy, const CString& text, bool lost) {
    if (control == nullptr) return;
    std::vector<ItemMap> states;
    control->getInstrumentState(states);
    ShowMeasurementLines(control->getInstrumentName(), states, busy, text, lost);
}

void CDockingWnd::ShowInstrumentProperties(Devolux* control) {
    if (control == nullptr) return;
    std::vector<PropertyMap> properties;
    control->getInstrumentProperty(properties);
    ShowPropertyLines(properties);
}

void CDockingWnd::ShowRemoteState(Devolux* control, bool active, int command) {
    if (control == nullptr) return;
    // Stays false unless the control sets it, so the line then falls back to its plain label.
    bool available = false;
    control->getRemoteEnable(available);
    ShowRemoteLine(control->getInstrumentName(), available, active, command);
}

// Updates four groups and paints once at the end. The settings group is left out; its lines change
// only through their own methods.
void CDockingWnd::RefreshAll(Devolux* control, const CString& text, bool demo, bool lost, bool connectionOnly) {
    ShowConnectionState(control, text, connectionOnly);
    ShowInstrumentState(control, demo);
    ShowInstrumentProperties(control);
    // A text from the caller means that a measurement is running, except in demo mode, where the
    // line never shows as busy.
    ShowMeasurementState(control, !demo && !text.IsEmpty(), text, lost);
    Repaint();
}

void CDockingWnd::RefreshStates(Devolux* control, const CString& text, bool demo, bool connectionOnly) {
    ShowConnectionState(control, text, connectionOnly);
    // Passes false for the loss, so a notice of a lost instrument shown by RefreshAll disappears
    // with this refresh.
    if (!connectionOnly) ShowMeasurementState(control, !demo && !text.IsEmpty(), text, false);
    Repaint();
}

void CDockingWnd::RefreshProperties(Devolux* control) {
    ShowInstrumentProperties(control);
    Repaint();
}
