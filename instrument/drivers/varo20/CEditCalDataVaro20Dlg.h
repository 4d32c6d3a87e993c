#pragma once
// Dialog 1201 "User Calibration": the 21 calibration channels of the instrument with their ID, mode and
// observer. The user edits a channel's ID, deletes one or all channels, runs a single or matrix user
// calibration, saves a channel into a channel file and writes one back after a confirmation. The lower
// group writes lens and ND corrections into the instrument's adapter memories.

#include <array>
#include <map>

#include "AdapterSlots.h"
#include "CorrectionFile.h"
#include "CEditCharCtrl.h"
#include "ChannelRecord.h"
#include "Varo20DisplayTriple.h"
#include "Varo20Ids.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CListCtrl.h"
#include "mfc/CToolTipCtrl.h"

struct NMHDR;
class ZeltVaro20Pro;

namespace zeltvaro20 {

class CEditCalDataVaro20Dlg : public CDialog {
public:
    static constexpr UINT IDD = 1201;
    static constexpr int IDC_LIST = 1202;
    static constexpr int IDC_EDIT_ID = 1203;
    static constexpr int IDC_SINGLE = 1204;
    static constexpr int IDC_MATRIX = 1205;
    static constexpr int IDC_CLEAR = 1206;
    static constexpr int IDC_CLEAR_ALL = 1208;
    static constexpr int IDC_LOAD = 1223;
    static constexpr int IDC_SAVE = 1224;
    // The lens and ND group.
    static constexpr int IDC_LENS_CHECK = 1209;
    static constexpr int IDC_ND_CHECK = 1210;
    static constexpr int IDC_LENS_PATH = 1211;
    static constexpr int IDC_ND_PATH = 1212;
    static constexpr int IDC_LENS_LOAD = 1213;
    static constexpr int IDC_ND_LOAD = 1214;
    static constexpr int IDC_SLOT = 1215;
    static constexpr int IDC_WRITE = 1216;
    static constexpr int IDC_LENS_CLEAR = 1217;
    static constexpr int IDC_ND_CLEAR = 1218;
    static constexpr int IDC_SLOT_CLEAR = 1219;
    static constexpr int IDC_COMMENT = 1220;
    static constexpr int IDC_SLOT_LENS = 1221;
    static constexpr int IDC_SLOT_ND = 1222;

    explicit CEditCalDataVaro20Dlg(CWnd* parent = nullptr);
    ~CEditCalDataVaro20Dlg() override;

    void setSensor(ZeltVaro20Pro* sensor) { m_sensor = sensor; }
    void setColorSpace(int code) { m_colorSpace = code; }
    int getColorSpace() const { return m_colorSpace; }

    void setAdapterSlots(const AdapterSlots& slots) { m_slots = slots; }
    void setLensCheck(int check) { m_lensCheck = check; }
    int getLensCheck() const { return m_lensCheck; }
    void setLensPath(const CString& path) { m_lensPath = path; }
    CString getLensPath() const { return m_lensPath; }
    void setNdCheck(int check) { m_ndCheck = check; }
    int getNdCheck() const { return m_ndCheck; }
    void setNdPath(const CString& path) { m_ndPath = path; }
    CString getNdPath() const { return m_ndPath; }
    void setAdapterSlot(int slot) { m_adapterSlot = slot; }
    int getAdapterSlot() const { return m_adapterSlot; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnEditId();
    void OnSingleCal() { calibrate(false); }
    void OnMatrixCal() { calibrate(true); }
    void OnClear();
    void OnClearAll();
    void OnLoad();
    void OnSave();
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

    void OnCorrectionCheck();
    void OnLensLoad() { loadCorrection(false); }
    void OnNdLoad() { loadCorrection(true); }
    void OnLensClear() { forgetCorrection(false); }
    void OnNdClear() { forgetCorrection(true); }
    void OnSlotChange();
    void OnWrite();
    void OnSlotClear();

    DECLARE_MESSAGE_MAP()

private:
    void setUpList();
    void refreshList();
    void updateButtons();
    // The row of the selection mark, or -1 when it is on no row.
    int markedChannel() const;
    void calibrate(bool matrix);
    // One exchange of the editor; the result of the strategy's exchange.
    int send(const CString& command);
    int send(const CString& command, CString& reply);
    // Sends a deletion after the question; the list is read again when it went through.
    void clearChannels(UINT question, const CString& command);

    // The channel files.
    CString fileDialogStart() const;
    int readChannel(int channel, ChannelRecord& record);
    int writeChannel(int channel, const ChannelRecord& record);
    // True when the file was read whole, whatever the user or the instrument did after.
    bool loadChannelFile(const CString& path, int channel);
    void saveChannelFile(const CString& path, const ChannelRecord& record);

    // The lens and ND group.
    void setUpCorrectionGroup();
    void loadCorrection(bool nd);
    void forgetCorrection(bool nd);
    // A stored path whose file no longer reads is dropped.
    void openStoredCorrection(bool nd);
    void enableCorrection(bool nd, bool enable);
    void showPaths();
    void updateWriteButton();
    // The selected slot from the combo, after the controls were read; false when none is selected.
    bool takeSelectedSlot();
    void showSlot();

    ZeltVaro20Pro* m_sensor = nullptr;
    std::map<int, CString> m_modeNames;
    std::array<int, kChannelCount> m_channelObservers{};
    int m_colorSpace = kSpaceLvxy;
    CListCtrl m_list;

    AdapterSlots m_slots;
    int m_adapterSlot = 0;
    int m_lensCheck = 0;
    CString m_lensPath = " ";
    AdapterValues m_lensValues{};
    int m_ndCheck = 0;
    CString m_ndPath = " ";
    AdapterValues m_ndValues{};
    CToolTipCtrl m_lensTip;
    CToolTipCtrl m_ndTip;
    CEditCharCtrl m_comment{CEditCharCtrl::CharSet::Varo20};
    CComboBox m_slotCombo;
};

}  // namespace zeltvaro20
