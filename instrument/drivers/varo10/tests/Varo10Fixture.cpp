#include "Varo10Fixture.h"

#include <locale.h>
#include <stdlib.h>

#include "CRegistryAccess.h"
#include "CapIterator.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/HostConnection.h"
#include "win32/Locale.h"
#include "win32/Module.h"
#include "win32/Window.h"

namespace {

constexpr const char* kProgressClass = "Varo10ProgressProbe";

LRESULT progressProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

CommaLocale::CommaLocale() {
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr))
        return;
    freelocale(german);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setThreadLocale(LC_ALL, "");
    m_active = true;
}

CommaLocale::~CommaLocale() {
    if (!m_active)
        return;
    unsetenv("LC_ALL");
    setThreadLocale(LC_ALL, "C");
}

bool Varo10UnderTest::isPortOpen() const { return connection->isOpen(); }

std::vector<int> codesOf(CapIterator* list) {
    std::vector<int> codes;
    for (list->First(); !list->IsDone();)
        codes.push_back(list->Next().id);
    return codes;
}

HMODULE driverModule() { return moduleOfAddress(reinterpret_cast<const void*>(&ZeltVaro10::getInstance)); }

std::string controlText(HWND dialog, int controlId) {
    char text[256] = {};
    GetWindowText(GetDlgItem(dialog, controlId), text, sizeof text);
    return text;
}

std::vector<std::string> shownValues(HWND dialog) {
    std::vector<std::string> shown;
    for (const int edit : {2110, 2112, 2114})
        shown.push_back(controlText(dialog, edit));
    return shown;
}

void Varo10Test::SetUp() {
    m_sim = std::make_unique<varo10sim::Varo10Simulator>();
    writeString("Varo-10A", "MeasurementCOM", m_sim->devicePath());
    m_installed = std::make_unique<ui::ScopedOperator>(m_operator);
    createStrategy();
    static const bool registered = [] {
        WNDCLASS probe;
        probe.lpfnWndProc = &progressProcedure;
        probe.lpszClassName = kProgressClass;
        return RegisterClass(&probe) != 0;
    }();
    ASSERT_TRUE(registered);
    m_progress = CreateWindow(kProgressClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(m_progress, nullptr);
    AfxClearMessageBoxRecords();
}

void Varo10Test::TearDown() {
    DestroyWindow(m_progress);
    m_strategy.reset();
    m_installed.reset();
    m_sim.reset();
    EXPECT_TRUE(m_operator.problems().empty()) << m_operator.problems().front();
}

void Varo10Test::createStrategy() {
    m_strategy.reset();
    m_strategy = std::make_unique<Varo10UnderTest>();
}

void Varo10Test::connect() {
    ASSERT_EQ(m_strategy->connect(), 0);
    m_sim->kit().clearTranscript();
    AfxClearMessageBoxRecords();
}

void Varo10Test::prepareCalibration(int method, int observer, int illuminant) {
    m_strategy->setMeasurementType(1);
    m_strategy->getSetupStatus()->setMeasurementMethod(method);
    m_strategy->setApplicationObserver(observer);
    m_strategy->setApplicationIlluminant(illuminant);
    m_strategy->checkInstrumentState();
}

std::vector<double> Varo10Test::measureCorrected() {
    std::vector<MeasuringData> result;
    EXPECT_EQ(m_strategy->doMeasurement(result, m_progress), 0);
    return result.size() == 1 ? result[0].values : std::vector<double>{};
}

std::vector<std::string> Varo10Test::whiteValuesInRegistry() {
    return {readString("Varo-10A", "0CalibWhite"), readString("Varo-10A", "1CalibWhite"),
            readString("Varo-10A", "2CalibWhite")};
}

std::vector<CString> Varo10Test::messageBoxTexts() {
    std::vector<CString> texts;
    for (const auto& record : AfxGetMessageBoxRecords())
        texts.push_back(record.text);
    return texts;
}

int Varo10Test::readInt(const char* section, const char* value, int defaultValue) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    return registry.ReadInt(section, value, defaultValue);
}

std::string Varo10Test::readString(const char* section, const char* value) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    char text[257] = {};
    registry.ReadString(section, value, "(missing)", text, sizeof text);
    return text;
}

void Varo10Test::writeString(const char* section, const char* value, const std::string& text) {
    CRegistryAccess registry;
    registry.OpenAppKey("Lumetra");
    registry.WriteString(section, value, text.c_str());
}
