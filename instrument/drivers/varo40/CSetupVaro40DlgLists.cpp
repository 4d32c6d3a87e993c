// The choices of the settings dialog: the capability lists, narrowed by what the instrument can correct.

#include <charconv>
#include <string>

#include "CSetupVaro40Dlg.h"
#include "CapIterator.h"
#include "SetupCapability.h"
#include "SetupStatus.h"
#include "Varo40Ids.h"
#include "ZeltVaro40.h"

using namespace varo40;

namespace zeltvaro40 {

namespace {

// A channel's list text begins with its calibration mode in two digits; -1 when it does not.
int modeOfEntry(const std::string& text) {
    int mode = -1;
    if (text.size() < 2)
        return mode;
    const auto [end, error] = std::from_chars(text.data(), text.data() + 2, mode);
    return error == std::errc() && end == text.data() + 2 ? mode : -1;
}

}  // namespace

template <typename Offered>
void CSetupVaro40Dlg::fillBox(CComboBox& box, CapIterator* list, int current, Offered offered) {
    box.ResetContent();
    if (list != nullptr) {
        for (list->First(); !list->IsDone();) {
            const ItemMap item = list->Next();
            if (!offered(item.id))
                continue;
            const int index = box.AddString(item.name);
            box.SetItemData(index, static_cast<DWORD_PTR>(item.id));
            if (item.id == current)
                box.SetCurSel(index);
        }
    }
    enableByChoice(box);
}

void CSetupVaro40Dlg::fillBox(CComboBox& box, CapIterator* list, int current) {
    fillBox(box, list, current, [](int) { return true; });
}

void CSetupVaro40Dlg::enableByChoice(CComboBox& box) {
    box.EnableWindow(box.GetCurSel() >= 0 && box.GetCount() > 1 ? TRUE : FALSE);
}

int CSetupVaro40Dlg::selectedCode(const CComboBox& box) {
    const int selected = box.GetCurSel();
    return selected < 0 ? 0 : static_cast<int>(box.GetItemData(selected));
}

void CSetupVaro40Dlg::fillLenses() {
    const int current = m_status->getLens();
    // Without close-up correction data the lens cannot be changed here; "no data" is no failure.
    const bool correctable = m_sensor->checkAdapterLens() == 0;
    fillBox(m_lensBox, m_capability->getListLens(), current,
            [&](int code) { return correctable || code == current; });
}

void CSetupVaro40Dlg::fillNds() {
    const int current = m_status->getNd();
    const bool filter1 = m_sensor->checkAdapterNd(1) == 0;
    const bool filter2 = m_sensor->checkAdapterNd(2) == 0;
    fillBox(m_ndBox, m_capability->getListNd(), current, [&](int code) {
        if (!filter1 && !filter2)
            return code == current;
        return !(code == kNdFilter1 && !filter1) && !(code == kNdFilter2 && !filter2);
    });
}

void CSetupVaro40Dlg::showArea() {
    m_area = m_status->getMeasurementArea();
    CapIterator* areas = m_capability->getListArea();
    m_angleEdit.setText(areas != nullptr ? areas->Search(m_area) : CString());
}

void CSetupVaro40Dlg::fillChannels() {
    m_channelBox.ResetContent();
    m_channelFlags = {};
    const int current = m_status->getCalibrationCh();
    CapIterator* list = m_capability->getListCalList();
    int selected = -1;
    if (list != nullptr) {
        for (list->First(); !list->IsDone();) {
            const ItemMap item = list->Next();
            const std::string text = item.name.str();
            const int mode = modeOfEntry(text);
            const bool wavelength = mode == kCalWavelength || mode == kCalWavelengthNd || mode == kCalWavelengthLevel ||
                                    mode == kCalAll;
            const bool level = mode == kCalLevel || mode == kCalLevelNd || mode == kCalWavelengthLevel || mode == kCalAll;
            if (item.id != 0 && !wavelength && !level)
                continue;
            CString entry;
            entry.Format("CH%02d : %s", item.id, text.size() > 2 ? text.c_str() + 2 : "");
            const int index = m_channelBox.AddString(entry);
            m_channelBox.SetItemData(index, static_cast<DWORD_PTR>(item.id));
            if (item.id >= 0 && item.id < static_cast<int>(m_channelFlags.size()))
                m_channelFlags[static_cast<std::size_t>(item.id)] = {wavelength, level};
            // A channel that is not listed leaves the entry listed last before it selected.
            if (item.id <= current)
                selected = index;
        }
    }
    if (selected >= 0)
        m_channelBox.SetCurSel(selected);
    enableByChoice(m_channelBox);
}

void CSetupVaro40Dlg::showChannelFlags() {
    ChannelFlags flags;
    if (const int selected = m_channelBox.GetCurSel(); selected >= 0) {
        const auto channel = static_cast<std::size_t>(m_channelBox.GetItemData(selected));
        if (channel < m_channelFlags.size())
            flags = m_channelFlags[channel];
    }
    CheckDlgButton(kCorrectWavelength, flags.wavelength ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCorrectLevel, flags.level ? BST_CHECKED : BST_UNCHECKED);
}

void CSetupVaro40Dlg::OnSelchangeChannel() { showChannelFlags(); }

}  // namespace zeltvaro40
