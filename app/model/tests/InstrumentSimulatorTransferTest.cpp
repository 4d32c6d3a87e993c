// Targets downloaded into and stored data uploaded from the simulated Varo-40 on a pseudo-terminal, through
// the document's commands, the instrument control and the linked driver with its own dialogs, which a
// scripted person answers.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CRegistryAccess.h"
#include "InstrumentCommandsTestSupport.h"
#include "ItemComponent.h"
#include "ItemComposite.h"
#include "ui/ScriptedOperator.h"
#include "varo40/Varo40Simulator.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace instrument_simulator_transfer_test_file {

namespace {

using namespace instrument_test;

// The driver's dialogs and the controls the person works.
constexpr UINT kDownloadDialog = 8001;
constexpr int kDownloadSlot = 8017;
constexpr int kDownloadName = 6246;
constexpr UINT kUploadDialog = 7101;

constexpr const char* kUploadTime = "12/13/26 09:41:07";

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) found.push_back(line);
    return found;
}

std::vector<double> Widened(const std::vector<float>& values) { return {values.begin(), values.end()}; }

class InstrumentSimulatorTransfer : public InstrumentCommandTest {
protected:
    void SetUp() override {
        InstrumentCommandTest::SetUp();
        sim = std::make_unique<varo40sim::Varo40Simulator>();
    }
    void TearDown() override {
        InstrumentCommandTest::TearDown();  // the control and its driver go before the instrument
        sim.reset();
    }

    // The linked Varo-40 driver, connected to the simulator through the application's instrument control.
    void ConnectSimulatedVaro40() {
        CRegistryAccess registry;
        registry.OpenAppKey("Lumetra");
        registry.WriteString("Varo-40", "MeasurementCOM", sim->devicePath().c_str());
        app->WriteProfileInt("Instrument", "Connect", measuring_test::kVaro40);
        control = std::make_unique<Devolux>();
        ASSERT_EQ(control->connect(), 0);
        control->setApplicationObserver(2);
        app->m_bConnected = true;
        app->m_pDevolux = control.get();
        sim->kit().clearTranscript();
    }

    varo40sim::StoredRecord StoredTarget(int slot) {
        auto lock = sim->lockModel();
        const auto found = sim->model().targets.find(slot);
        return found != sim->model().targets.end() ? found->second : varo40sim::StoredRecord{};
    }

    std::unique_ptr<varo40sim::Varo40Simulator> sim;
};

}  // namespace

TEST_F(InstrumentSimulatorTransfer, AColourTargetWithoutSecondIlluminantIsStoredInTheChosenSlot) {
    ConnectSimulatedVaro40();
    ui::ScriptedOperator operatorAtTheDialogs;
    ui::ScopedOperator installed(operatorAtTheDialogs);
    operatorAtTheDialogs.onDialog(kDownloadDialog).setText(kDownloadSlot, "4").type(kDownloadName, "REDTILE").click(IDOK);
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->SelectListByName(CListManager::kAllTargets));
    MeasData data;
    data.values = {41.5, 43.0, 47.25};
    document->SetNewDataName("Red tile", "glazed");
    document->AddMeasurements(1, {data}, ColourFormat(), 12);
    ASSERT_NE(document->GetAllTargetList(), nullptr);
    ASSERT_EQ(document->GetAllTargetList()->size(), 1U);
    document->SelectRows({1}, true);
    ItemComposite* target = document->GetAllTargetList()->front();
    target->First();
    target->CurrentItem()->SetTolerance(-11101, {1.5F, -1.5F, 0.0F, 0.0F, true});
    target->CurrentItem()->SetTolerance(-16000, {3.0F, 0.0F, 0.0F, 0.0F, true});

    main->SendMessage(WM_COMMAND, 10312, 0);

    EXPECT_EQ(operatorAtTheDialogs.results(kDownloadDialog), (std::vector<INT_PTR>{IDOK}));
    EXPECT_TRUE(operatorAtTheDialogs.problems().empty());
    EXPECT_TRUE(operatorAtTheDialogs.messageBoxTexts().empty());
    // The instrument keeps X, Y and Z (eight characters each, 2 degree observer "01") and the name of a
    // colour target: the three markers of the missing second slot and the tolerance words have no place
    // in it, so nothing else is written.
    EXPECT_EQ(Starting(sim->kit().commands(), "TGDS"),
              (std::vector<std::string>{"TGDS,0,1,04,01,   41.50,   43.00,   47.25", "TGDS,0,3,04,REDTILE"}));
    const varo40sim::StoredRecord stored = StoredTarget(4);
    EXPECT_EQ(stored.xyz, (std::map<int, std::array<double, 3>>{{1, {41.5, 43.0, 47.25}}}));
    EXPECT_EQ(stored.name, "REDTILE");
    EXPECT_TRUE(stored.spectrum.empty());
    ASSERT_TRUE(main->GetStatusLog().window.has_value());
    EXPECT_EQ(main->GetStatusLog().window->text, "");
}

TEST_F(InstrumentSimulatorTransfer, StoredTargetsAndSamplesComeUpNamedAndFiled) {
    {
        auto lock = sim->lockModel();
        varo40sim::StoredRecord d65;
        d65.xyz[1] = {95.047, 100.0, 108.883};
        d65.name = "D65";
        sim->model().targets[2] = d65;
        varo40sim::StoredRecord lampA;
        lampA.xyz[1] = {109.85, 100.0, 35.585};
        lampA.name = "LAMPA";
        sim->model().targets[6] = lampA;
        sim->model().samples[3].spectrum = std::vector<float>(varo40sim::kPoints, 0.5F);
        sim->model().samples[7].spectrum = std::vector<float>(varo40sim::kPoints, 0.25F);
    }
    ConnectSimulatedVaro40();
    ui::ScriptedOperator operatorAtTheDialogs;
    ui::ScopedOperator installed(operatorAtTheDialogs);
    operatorAtTheDialogs.onDialog(kUploadDialog).click(IDOK);  // every stored target, as listed
    operatorAtTheDialogs.onDialog(kUploadDialog).click(IDOK);  // every stored sample
    CLumetraDoc* document = DatedDocument();
    ASSERT_NE(document, nullptr);

    main->SendMessage(WM_COMMAND, 10310, 0);

    const std::string upload = std::string("[Upload]Target");
    EXPECT_EQ(NamesOf(document->GetAllTargetList()),
              (std::vector<std::string>{upload + "1 (" + kUploadTime + ")", upload + "2 (" + kUploadTime + ")"}));
    ASSERT_NE(document->GetAllTargetList(), nullptr);
    ASSERT_EQ(document->GetAllTargetList()->size(), 2U);
    ItemComposite* first = document->GetAllTargetList()->front();
    first->First();
    EXPECT_EQ(first->CurrentItem()->GetSlotValues(0), (std::vector<double>{95.047, 100.0, 108.883}));

    ASSERT_TRUE(document->GetListManager().CreateList("Mine"));
    document->SetCurrentList("Mine", 1);

    main->SendMessage(WM_COMMAND, 10311, 0);

    EXPECT_EQ(operatorAtTheDialogs.results(kUploadDialog), (std::vector<INT_PTR>{IDOK, IDOK}));
    EXPECT_TRUE(operatorAtTheDialogs.problems().empty());
    // The instrument files its samples under no target, so every one of them lands in the list that was
    // current, in slot order, and no group is made.
    ASSERT_TRUE(document->SelectListByName("Mine"));
    EXPECT_EQ(NamesOf(document->GetCurrentSampleList()),
              (std::vector<std::string>{std::string("[Upload]1 (") + kUploadTime + ")",
                                        std::string("[Upload]2 (") + kUploadTime + ")"}));
    ASSERT_NE(document->GetCurrentSampleList(), nullptr);
    ASSERT_EQ(document->GetCurrentSampleList()->size(), 2U);
    ItemComposite* sample = document->GetCurrentSampleList()->front();
    sample->First();
    EXPECT_EQ(sample->CurrentItem()->GetSpectralData(), Widened(std::vector<float>(varo40sim::kPoints, 0.5F)));
    EXPECT_EQ(document->GetAllTargetList()->size(), 2U);
}

}  // namespace instrument_simulator_transfer_test_file
