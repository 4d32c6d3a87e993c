#pragma once
// The option sheet's sound page: whether the application beeps, and the sound files played for a
// measurement, a pass and a fail. Each row can be browsed for, cleared and played; a playing row loops its
// file until its play button is pressed again or the sheet applies or cancels, and while it plays the
// other rows' buttons rest.

#include <array>

#include "COptionPageToolTips.h"
#include "grid/SECBitmapButton.h"
#include "mfc/CPropertyPage.h"
#include "mfc/CString.h"

class COptionSoundPage : public CPropertyPage {
public:
    enum { IDD = 5201 };
    static constexpr int kBeepCheck = 5202;
    // By row: default, pass (OK), fail (NG).
    static constexpr std::array<int, 3> kLabels = {5203, 5204, 5205};
    static constexpr std::array<int, 3> kPathEdits = {5206, 5207, 5208};
    static constexpr std::array<int, 3> kBrowseButtons = {5209, 5210, 5211};
    static constexpr std::array<int, 3> kClearButtons = {5212, 5213, 5214};
    static constexpr std::array<int, 3> kPlayButtons = {5215, 5216, 5217};
    static constexpr UINT kPlayBitmap = 10802;
    static constexpr UINT kStopBitmap = 10801;

    COptionSoundPage();

    void SetBeep(int beep) { m_nBeep = beep; }
    void SetDefaultSound(const CString& path) { m_strPaths[0] = path; }
    void SetOkSound(const CString& path) { m_strPaths[1] = path; }
    void SetNgSound(const CString& path) { m_strPaths[2] = path; }
    CString GetDefaultSound() const { return m_strPaths[0]; }
    CString GetOkSound() const { return m_strPaths[1]; }
    CString GetNgSound() const { return m_strPaths[2]; }

    // Where the file dialog starts for an empty row.
    CString GetMediaPath() const { return m_strMediaPath; }
    // Whether the row's sound plays; shared by every page.
    static bool IsPlaying(int row) { return s_playing[static_cast<std::size_t>(row)] != 0; }
    UINT GetPlayBitmap(int row) const { return m_playButtons[static_cast<std::size_t>(row)].GetBitmapID(); }
    const COptionPageToolTips& GetToolTips() const { return m_toolTips; }

    BOOL OnApply() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickedBeep();
    void OnClickedBrowse(UINT nID);
    void OnClickedClear(UINT nID);
    void OnClickedPlay(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kRows = 3;
    // Labels, browse buttons and path edits of every row.
    void EnableRows(BOOL enable);
    // The clear and play buttons of the rows whose path is not empty (the others are disabled).
    void EnableFilledRows();
    void EnableRowButtons(int row, BOOL enable);
    void EnableItem(int id, BOOL enable);
    // Stops the sound and clears the marks of every row.
    static void StopSound();

    static std::array<BYTE, 3> s_playing;

    int m_nBeep = 0;
    std::array<CString, 3> m_strPaths;
    CString m_strMediaPath;
    std::array<SECBitmapButton, 3> m_playButtons;
    COptionPageToolTips m_toolTips;
};
