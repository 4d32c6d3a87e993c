/*
 * Edits the beep switch and three sound file paths, kept by row so that one handler serves the
 * same button of every row. The beep check enables the rows, and a row's clear and play buttons
 * also need a path. Playing locks the page down to the one button that stops the sound, and
 * s_playing remembers which row that is. Apply and cancel both stop the sound, and only apply
 * writes the settings and passes the beep state to the main frame.
 */
#include "COptionSoundPage.h"

#include "CLumetraApp.h"
#include "CMainFrame.h"
#include "mfc/CDataExchange.h"
#include "mfc/CFileDialog.h"
#include "mfc/MessageMap.h"
#include "win32/MediaFolder.h"
#include "win32/PlaySound.h"

namespace {

// Pairs of shown text and pattern, parted by "|" and closed by "||".
constexpr const char* kSoundFilter = "*.wav(*.wav)|*.wav||";
constexpr const char* kBeepCheckValue = "OptionBeepCheck";
// In row order, as OnApply pairs them with m_strPaths by index.
constexpr std::array<const char*, 3> kSoundValues = {"OptionBeepDefault", "OptionBeepOK", "OptionBeepNG"};
constexpr const char* kAutoAverageCheck = "OptionAutoAverageCheck";
constexpr const char* kAutoAverageTimes = "OptionAutoAverageTimes";
constexpr int kDefaultAutoAverageTimes = 2;

// Turns a button's id into its row by its place in the array: 5210 in kBrowseButtons gives row 1.
// An id not in the array gives -1, on which the handlers return.
int RowOf(const std::array<int, 3>& ids, UINT nID) {
    for (std::size_t row = 0; row < ids.size(); ++row)
        if (static_cast<UINT>(ids[row]) == nID) return static_cast<int>(row);
    return -1;
}

}  // namespace

// Static because StopSound, itself static, clears it, so the marks outlast a single page object.
std::array<BYTE, 3> COptionSoundPage::s_playing = {0, 0, 0};

COptionSoundPage::COptionSoundPage() : CPropertyPage(IDD) {}

// The ranges are written as plain numbers and have to agree with kBrowseButtons, kClearButtons and
// kPlayButtons, whose ids must stay consecutive.
BEGIN_MESSAGE_MAP(COptionSoundPage, CPropertyPage)
    ON_BN_CLICKED(kBeepCheck, OnClickedBeep)
    ON_COMMAND_RANGE(5209, 5211, OnClickedBrowse)
    ON_COMMAND_RANGE(5212, 5214, OnClickedClear)
    ON_COMMAND_RANGE(5215, 5217, OnClickedPlay)
END_MESSAGE_MAP()

void COptionSoundPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, kBeepCheck, m_nBeep);
    for (std::size_t row = 0; row < kRows; ++row) DDX_Text(pDX, kPathEdits[row], m_strPaths[row]);
}

BOOL COptionSoundPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (std::size_t row = 0; row < kRows; ++row) {
        m_toolTips.Start(this, kPathEdits[row], m_strPaths[row]);
        m_playButtons[row].AttachButton(kPlayButtons[row], SECBitmapButton::Al_Center, kPlayBitmap, this);
    }
    // With beeping off the controls keep the state the dialog template gave them.
    if (m_nBeep != 0) {
        EnableRows(TRUE);
        EnableFilledRows();
    }
    // The system's sound folder stands in for the Windows folder's "Media".
    m_strMediaPath = win32::mediaFolder().c_str();
    return TRUE;
}

BOOL COptionSoundPage::PreTranslateMessage(MSG* pMsg) {
    m_toolTips.Relay(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void COptionSoundPage::EnableItem(int id, BOOL enable) {
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
}

// Leaves out the clear and play buttons, since those depend on each row's path as well; callers
// set them separately.
void COptionSoundPage::EnableRows(BOOL enable) {
    for (std::size_t row = 0; row < kRows; ++row) {
        EnableItem(kLabels[row], enable);
        EnableItem(kBrowseButtons[row], enable);
        EnableItem(kPathEdits[row], enable);
    }
}

void COptionSoundPage::EnableRowButtons(int row, BOOL enable) {
    EnableItem(kClearButtons[static_cast<std::size_t>(row)], enable);
    EnableItem(kPlayButtons[static_cast<std::size_t>(row)], enable);
}

void COptionSoundPage::EnableFilledRows() {
    for (int row = 0; row < kRows; ++row) EnableRowButtons(row, !m_strPaths[static_cast<std::size_t>(row)].IsEmpty());
}

void COptionSoundPage::OnClickedBeep() {
    SetModified();
    // Brings in the new state of the check box, and the paths with it, before the rows are enabled
    // by them.
    UpdateData(TRUE);
    if (m_nBeep != 0) {
        EnableRows(TRUE);
        EnableFilledRows();
    } else {
        EnableRows(FALSE);
        for (int row = 0; row < kRows; ++row) EnableRowButtons(row, FALSE);
    }
}

void COptionSoundPage::OnClickedBrowse(UINT nID) {
    const int row = RowOf(kBrowseButtons, nID);
    if (row < 0) return;
    // A reference to the member, so assigning the chosen file below is all that UpdateData needs
    // to show it.
    CString& path = m_strPaths[static_cast<std::size_t>(row)];
    // No default extension: the filter names the one type there is.
    CFileDialog dialog(TRUE, nullptr, path.IsEmpty() ? nullptr : path.GetString(),
                       OFN_READONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, kSoundFilter, this);
    // A filled row opens at its own file, which is passed as the initial name; only an empty row
    // needs a starting folder.
    if (path.IsEmpty()) dialog.m_ofn.lpstrInitialDir = m_strMediaPath.GetString();
    if (dialog.DoModal() != IDOK) return;
    path = dialog.GetPathName();
    UpdateData(FALSE);
    EnableRowButtons(row, TRUE);
    SetModified();
    m_toolTips.Update(this, kPathEdits[static_cast<std::size_t>(row)], path);
}

void COptionSoundPage::OnClickedClear(UINT nID) {
    const int row = RowOf(kClearButtons, nID);
    if (row < 0) return;
    m_strPaths[static_cast<std::size_t>(row)].Empty();
    // An empty row has nothing to clear or play.
    EnableRowButtons(row, FALSE);
    UpdateData(FALSE);
    SetModified();
    m_toolTips.Update(this, kPathEdits[static_cast<std::size_t>(row)], CString());
}

// Works as a toggle: the first press starts the row's sound and the second stops it, with
// s_playing telling which press this is.
void COptionSoundPage::OnClickedPlay(UINT nID) {
    const int row = RowOf(kPlayButtons, nID);
    if (row < 0) return;
    const auto at = static_cast<std::size_t>(row);
    if (s_playing[at] == 0) {
        m_playButtons[at].SetBitmapID(kStopBitmap);
        EnableItem(kBeepCheck, FALSE);
        for (std::size_t other = 0; other < kRows; ++other) {
            EnableItem(kBrowseButtons[other], FALSE);
            EnableItem(kClearButtons[other], FALSE);
            // The playing row's own button stays enabled, as it is now the stop button.
            if (other != at) EnableItem(kPlayButtons[other], FALSE);
        }
        // SND_ASYNC returns at once so the page stays responsive, and SND_LOOP repeats the file
        // until another PlaySound call ends it.
        PlaySound(m_strPaths[at], nullptr, SND_FILENAME | SND_LOOP | SND_ASYNC);
        s_playing[at] = 1;
        return;
    }
    m_playButtons[at].SetBitmapID(kPlayBitmap);
    EnableItem(kBeepCheck, TRUE);
    // Browsing is open to every row again, but the clear and play buttons come back only for rows
    // with a path.
    for (std::size_t other = 0; other < kRows; ++other) EnableItem(kBrowseButtons[other], TRUE);
    EnableFilledRows();
    // A null sound name stops the sound that is playing.
    PlaySound(nullptr, nullptr, 0);
    s_playing[at] = 0;
}

void COptionSoundPage::StopSound() {
    PlaySound(nullptr, nullptr, 0);
    s_playing = {0, 0, 0};
}

BOOL COptionSoundPage::OnApply() {
    StopSound();
    // The marks were just cleared, so the buttons must show the play picture again. Only buttons
    // attached in OnInitDialog have a window.
    for (SECBitmapButton& button : m_playButtons)
        if (button.m_hWnd) button.SetBitmapID(kPlayBitmap);
    // Undoes what OnClickedPlay disabled. With beeping off this is skipped, so the rows stay as
    // OnClickedBeep left them.
    if (m_nBeep != 0) {
        EnableItem(kBeepCheck, TRUE);
        for (std::size_t row = 0; row < kRows; ++row) EnableItem(kBrowseButtons[row], TRUE);
        EnableFilledRows();
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr) {
        app->WriteProfileInt(CLumetraApp::kSection, kBeepCheckValue, m_nBeep != 0 ? 1 : 0);
        for (std::size_t row = 0; row < kRows; ++row)
            app->WriteProfileString(CLumetraApp::kSection, kSoundValues[row], m_strPaths[row]);
        // The averaging settings are only read here, because the frame's status item takes them
        // together with the new beep state. Averaging counts as on only for a stored value of
        // exactly 1, and the count is 2 if none is stored.
        const bool autoAverage = static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, kAutoAverageCheck, 0)) == 1;
        int times = static_cast<int>(app->GetProfileInt(CLumetraApp::kSection, kAutoAverageTimes, kDefaultAutoAverageTimes));
        CLumetraApp* lumetra = GetLumetraApp();
        if (CMainFrame* frame = lumetra != nullptr ? lumetra->GetMainFrame() : nullptr)
            frame->ShowStatusCountItem(lumetra->m_pDevolux, 0, autoAverage, times, m_nBeep != 0);
    }
    return CPropertyPage::OnApply();
}

// Without the stop, a looping sound would play on after the sheet has closed.
void COptionSoundPage::OnCancel() {
    StopSound();
    CPropertyPage::OnCancel();
}
