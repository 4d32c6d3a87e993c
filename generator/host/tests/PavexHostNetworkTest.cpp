// pavex-host and the network values it shows: the host runs in a network namespace of its own
// (tests/pavex_network.py under `unshare -rn`), where an adapter holds an address and then loses it, and a
// client asks for the values over TCP. Skipped where this system gives no unprivileged network namespace.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "PavexHostProcess.h"
#include "ProgramOutput.h"
#include "TempHome.h"

namespace {

using pavexhosttest::ProgramFolder;

bool networkNamespaceAvailable() {
    std::string output;
    return testing_support::RunProgram("unshare -rn ip link show lo", output) == 0;
}

std::string NetworkValue(const QJsonObject& answers, const char* part, const char* name) {
    return answers.value(QLatin1String(part)).toObject().value(QLatin1String(name)).toString().toStdString();
}

TEST(PavexHostNetwork, AnAddressNoAdapterHoldsAnyLongerIsNotShown) {
    if (!networkNamespaceAvailable())
        GTEST_SKIP() << "no network namespace for an unprivileged user here (unshare -rn)";
    testing_support::TempHome home{"pavex-host-network"};
    const std::string output = testing_support::ProgramOutput(
        "unshare -rn /usr/bin/python3 " PAVEX_HOST_NETWORK " " + ProgramFolder() + "/pavex-host 40");
    const QJsonObject answers = QJsonDocument::fromJson(QByteArray::fromStdString(output)).object();
    ASSERT_FALSE(answers.isEmpty()) << output;

    // The adapter the script made: 192.0.2.20/24 through 192.0.2.1, its address not from DHCP.
    const std::pair<const char*, const char*> withAddress[] = {
        {"address", "\"192.0.2.20\""}, {"mask", "\"255.255.255.0\""}, {"gateway", "\"192.0.2.1\""},
        {"type", "\"DHCP DISABLED\""}};
    for (const auto& [name, text] : withAddress) {
        SCOPED_TRACE(name);
        EXPECT_EQ(NetworkValue(answers, "with_address", name), text);
    }
    // Its address gone, the next refresh shows that no adapter holds one.
    for (const char* name : {"address", "mask", "gateway", "type"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(NetworkValue(answers, "without_address", name), "\"---\"");
    }
    EXPECT_EQ(answers.value(QLatin1String("exit_code")).toInt(-1), 0);
}

}  // namespace
