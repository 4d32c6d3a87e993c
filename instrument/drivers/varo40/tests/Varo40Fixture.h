#pragma once
// A Varo-40 strategy talking to the simulated instrument over a pseudo-terminal, with its registry in a
// fresh home folder. The strategy is built directly (not through getInstance), so that each test has its
// own, and reaches the base's remote-measurement flags and the connection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZeltVaro40.h"
#include "mfc/AfxMessageBox.h"
#include "portavel/HostConnection.h"
#include "varo40/Varo40Simulator.h"

class Varo40UnderTest : public ZeltVaro40 {
public:
    using ZeltVaro40::cancelConnection;
    void setRemoteFlags(bool requested, bool armed) {
        remoteOn = requested;
        triggerArmed = armed;
    }
    bool isPortOpen() const { return connection->isOpen(); }
    std::vector<int> codesOf(CapIterator* list) const;
    std::vector<CString> textsOf(CapIterator* list) const;
};

class Varo40Test : public testing::Test {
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

    std::string m_home;
    std::unique_ptr<varo40sim::Varo40Simulator> m_sim;
    std::unique_ptr<Varo40UnderTest> m_strategy;
};
