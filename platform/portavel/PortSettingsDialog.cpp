#include "PortSettingsDialog.h"

#include <algorithm>
#include <string>

#include "mfc/AfxMessageBox.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/ResourceHandle.h"
#include "portavel/PortavelConfig.h"
#include "portavel/TtyChannel.h"
#include "win32/Module.h"

namespace portavel {

namespace {

// The ports a person usually picks from; any other "COMn" or a device path may be typed.
constexpr int kListedComPorts = 16;
// SerialPort keeps port names up to this length.
constexpr int kMaxPortNameLength = 255;

const char* const kParityNames[] = {"None", "Odd", "Even", "Mark", "Space"};

std::string choiceText(int comboId, int value) {
    if (comboId == kComboParity && value >= 0 && value < static_cast<int>(std::size(kParityNames)))
        return kParityNames[value];
    if (comboId == kComboStopBits)
        return value == 0 ? "1" : value == 1 ? "1.5" : "2";
    return std::to_string(value);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool namesAPort(const std::string& name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxPortNameLength))
        return false;
    try {
        devicePathOf(name);
        return true;
    } catch (const TtyError&) {
        return false;
    }
}

class CPortSettingsDialog : public CDialog {
public:
    CPortSettingsDialog(CWnd* pParent, bool changeable, const PortChoices& choices, PortSettings& settings)
        : CDialog(kDialogPortSettings, pParent), m_bChangeable(changeable), m_choices(choices),
          m_settings(settings) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CComboBox& combo(int id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
    // Lists the available values with the current one selected; a current value that is not offered is
    // listed too, so that accepting the dialog as shown keeps it.
    void fillChoices(int comboId, const std::vector<int>& available, int current);
    int chosenValue(int comboId, int current);

    bool m_bChangeable;
    const PortChoices& m_choices;
    PortSettings& m_settings;
};

void CPortSettingsDialog::fillChoices(int comboId, const std::vector<int>& available, int current) {
    CComboBox& box = combo(comboId);
    std::vector<int> values = available;
    if (std::find(values.begin(), values.end(), current) == values.end())
        values.push_back(current);
    for (const int value : values) {
        const int index = box.AddString(choiceText(comboId, value).c_str());
        box.SetItemData(index, static_cast<DWORD_PTR>(value));
        if (value == current)
            box.SetCurSel(index);
    }
    box.EnableWindow(m_bChangeable ? TRUE : FALSE);
}

int CPortSettingsDialog::chosenValue(int comboId, int current) {
    const CComboBox& box = combo(comboId);
    const int index = box.GetCurSel();
    return index < 0 ? current : static_cast<int>(box.GetItemData(index));
}

BOOL CPortSettingsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& ports = combo(kComboPortName);
    for (int number = 1; number <= kListedComPorts; ++number)
        ports.AddString(("COM" + std::to_string(number)).c_str());
    ports.LimitText(kMaxPortNameLength);
    ports.SetCurSel(ports.FindStringExact(-1, m_settings.portName.c_str()));
    // The name as the port keeps it, letter case included, also when it is not listed.
    ports.SetWindowText(m_settings.portName.c_str());
    ports.EnableWindow(m_bChangeable ? TRUE : FALSE);
    fillChoices(kComboBaudRate, m_choices.baudRates, m_settings.baudRate);
    fillChoices(kComboByteSize, m_choices.byteSizes, m_settings.byteSize);
    fillChoices(kComboParity, m_choices.parities, m_settings.parity);
    fillChoices(kComboStopBits, m_choices.stopBits, m_settings.stopBits);
    return TRUE;
}

void CPortSettingsDialog::OnOK() {
    if (m_bChangeable) {
        CString shown;
        combo(kComboPortName).GetWindowText(shown);
        const std::string name = trimmed(shown.str());
        if (!namesAPort(name)) {
            AfxMessageBox(kTextBadPortName, MB_OK | MB_ICONEXCLAMATION);
            GotoDlgCtrl(&combo(kComboPortName));
            return;
        }
        m_settings.portName = name;
        m_settings.baudRate = chosenValue(kComboBaudRate, m_settings.baudRate);
        m_settings.byteSize = chosenValue(kComboByteSize, m_settings.byteSize);
        m_settings.parity = chosenValue(kComboParity, m_settings.parity);
        m_settings.stopBits = chosenValue(kComboStopBits, m_settings.stopBits);
    }
    CDialog::OnOK();
}

}  // namespace

bool runPortSettingsDialog(HWND parent, int flag, const PortChoices& choices, PortSettings& settings) {
    const CResourceScope resources(thisModule());
    PortSettings chosen = settings;
    CPortSettingsDialog dialog(parent != nullptr ? CWnd::FromHandle(parent) : nullptr, flag != 0, choices, chosen);
    if (dialog.DoModal() != IDOK)
        return false;
    settings = chosen;
    return true;
}

}  // namespace portavel

namespace {
// Serial ports offer this dialog from the moment the window half of the library is loaded.
const bool g_runnerInstalled = [] {
    portavel::setPortSettingsDialogRunner(&portavel::runPortSettingsDialog);
    return true;
}();
}  // namespace
