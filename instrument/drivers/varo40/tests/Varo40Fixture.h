#pragma once
// A Varo-40 strategy talking to the simulated instrument over a pseudo-terminal, with its registry in a
// fresh home folder. The strategy is built directly (not through getInstance), so that each test has its
// own, and reaches the base's remote-measurement flags and the connection.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MessageProbe.h"
#include "TempHomeTest.h"
#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/HostConnection.h"
#include "varo40/Varo40Simulator.h"

// A correction table of the simulated instrument: first, first + step, ... over its 401 points.
std::vector<float> tableOf(float first, float step);

class Varo40UnderTest : public ZeltVaro40 {
public:
    using ZeltVaro40::cancelConnection;
    void setRemoteFlags(bool requested, bool armed) {
        remoteOn = requested;
        triggerArmed = armed;
    }
    bool isPortOpen() const { return connection->isOpen(); }
    bool errorsVisible() const { return errorVisible; }
    // The instrument state as the remote thread left it after its last poll (it holds the lock for each).
    InstrumentState stateBetweenPolls() {
        remoteLock.Lock();
        const InstrumentState state = instrumentState;
        remoteLock.Unlock();
        return state;
    }
    std::vector<int> codesOf(CapIterator* list) const;
    std::vector<CString> textsOf(CapIterator* list) const;
};

using testing_support::MessageProbe;

class Varo40Test : public testing_support::TempHomeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The port name the strategy finds in the registry.
    void writePortName(const std::string& name);
    // Connects (the instrument with the given ROM version) and forgets the connection's exchanges.
    void connectWithRom(const std::string& romVersion);
    std::vector<std::string> transcript() const { return m_sim->kit().transcriptLines(); }
    std::vector<std::string> commands() const { return m_sim->kit().commands(); }
    std::vector<CString> messageBoxTexts() const;

    varo40sim::Varo40Simulator& sim() { return *m_sim; }
    Varo40UnderTest& strategy() { return *m_strategy; }
    void createStrategy();

    std::unique_ptr<varo40sim::Varo40Simulator> m_sim;
    std::unique_ptr<Varo40UnderTest> m_strategy;
};
