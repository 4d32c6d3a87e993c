// The component on a root with the parser management service: activation registers the tree and binds
// the partners, so SCPI text reaches the database; deactivation undoes it.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaType>
#include <cstring>
#include <string>
#include <vector>

#include "CBTPavexScpiParser.h"
#include "CQTaskControl.h"
#include "ScpiPartners.h"
#include "ScpiTestComponent.h"
#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "generator/BtLogSink.h"
#include "generator/CBtRootObject.h"
#include "generator/Linkage.h"
#include "generator/ShellInterfaces.h"
#include "generator/database/CParameterDatabase.h"
#include "generator/database/DatabaseDescription.h"
#include "generator/scpi/CScpiOutputBuffer.h"
#include "generator/scpi/ScpiServiceInstall.h"
#include "win32/StringTable.h"

namespace {

// One parameter is enough, since INSTrument:SELect is the command these tests use to reach the
// database.
const char* const kParserDescription = R"({
  "name": "ScpiComponentTest",
  "parameters": [
    {"path": "DBRemoteGroup:CurrentApplication", "type": "string", "initial": "AV PLAYER"}
  ]
})";

// Builds the root, the database, the linkage and the component, but neither installs the parser
// service nor activates the component. Each test does those two steps itself, so it can also leave
// out the service or take away a partner before activation.
class CBTPavexScpiParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both logs are kept in memory so that tests can read their lines; TearDown turns them
        // back to files for whatever runs next in the process.
        BtErrorLog().UseMemory();
        BtTraceLog().UseMemory();
        m_root.Attach(CBtRootObject::Create());
        CDatabaseDescription description;
        std::string error;
        // A failed ASSERT leaves SetUp at once, but GoogleTest still calls TearDown, which
        // therefore has to cope with members that are still null.
        ASSERT_TRUE(ParseDatabaseDescription(kParserDescription, description, error)) << error;
        m_database.Attach(CParameterDatabase::Create(description, error));
        ASSERT_NE(m_database, nullptr) << error;
        m_linkage.Attach(CBtLinkage::Create());
        // The component finds its database through the linkage under this id. The test of the
        // missing partner removes the entry by the same id, so the two must stay equal.
        ASSERT_EQ(m_linkage->SetPartner(com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"), m_database), S_OK);
        ASSERT_EQ(CBTPavexScpiParser::CreateInstance(IID_IBTScpiCommandHandler, reinterpret_cast<void**>(&m_handler)),
                  S_OK);
        // A plain pointer that takes no reference of its own. It gives access to the concrete
        // class and is valid only while m_handler keeps the object alive.
        m_component = static_cast<CBTPavexScpiParser*>(m_handler.GetInterfacePtr());
        CSmartPtr<IBTComponentManagement> management;
        ASSERT_EQ(management.QueryFrom(m_handler, IID_IBTComponentManagement), S_OK);
        // The linkage and the root have to be handed over before Activate, which looks for the
        // parser service and the partners.
        ASSERT_EQ(management->PutReferences(m_linkage, rootUnknown(), nullptr, 0, nullptr), S_OK);
    }
    void TearDown() override {
        // A test that stopped early may have left the component active. Deactivating it first,
        // while the service is still installed, lets it undo its registration before the objects
        // it refers to are released.
        if (m_component != nullptr && m_component->IsActivated()) m_component->Deactivate();
        m_context.Release();
        m_handler.Release();
        // Removes the service from the root only where a test installed it; several tests run
        // without it.
        if (m_service != nullptr) BtRemoveScpiParserManagement(rootUnknown());
        m_service.Release();
        m_root.Release();
        BtErrorLog().UseFile();
        BtTraceLog().UseFile();
    }

    // Goes to IUnknown by way of one named interface, so installing the service, removing it and
    // the component's references all use the same pointer.
    IUnknown* rootUnknown() { return static_cast<IBTInterfaceRegistration*>(m_root); }
    // Has to run before Activate if commands are to be registered, because activation reports a
    // missing service and goes on without it. The client context created here is the one send()
    // talks through.
    void installService() {
        ASSERT_EQ(BtInstallScpiParserManagement(rootUnknown(), &m_service), S_OK);
        ASSERT_EQ(m_service->CreateClientContext(&m_context), S_OK);
    }
    // Returns the answer with its closing line feed, or an empty string when the message asks for
    // nothing.
    std::string send(const char* message) { return scpitest::Exchange(m_context, message); }
    // Switches on tracing for one method of one interface, with all three settings of the
    // configuration set. It has to be called before the method whose call is to appear in the
    // trace log.
    void tracepoint(REFIID iid, const char16_t* method) {
        const TraceConfiguration everything{VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE};
        CSmartPtr<IBTTraceControl> control;
        ASSERT_EQ(control.QueryFrom(m_handler, IID_IBTTraceControl), S_OK);
        const CBtString name(method);
        ASSERT_EQ(control->SetTracepoint(iid, name, &everything, VARIANT_TRUE), S_OK);
    }
    int errorLines(const char* text) {
        int count = 0;
        // Counts lines and not occurrences: a line adds 1 however often it contains the text.
        for (const std::string& line : BtErrorLog().GetLines()) count += line.find(text) != std::string::npos;
        return count;
    }

    // Declared first, so it is set up before the other members and destroyed after them; the
    // temporary home still exists while the smart pointers let go of their objects.
    testing_support::TempHome m_home{"pavex-scpi-component"};
    CSmartPtr<CBtRootObject> m_root;
    CSmartPtr<IBTDatabaseGroupNavigation> m_database;
    CSmartPtr<CBtLinkage> m_linkage;
    CSmartPtr<IBTScpiCommandHandler> m_handler;
    CBTPavexScpiParser* m_component = nullptr;
    CSmartPtr<CScpiParserManagement> m_service;
    CSmartPtr<IBTScpiClientContext> m_context;
};

TEST_F(CBTPavexScpiParserTest, SelectsTheInstrumentThroughTheServiceAcrossReactivation) {
    installService();
    CSmartPtr<IBTFwApplicationEventControl> events;
    ASSERT_EQ(events.QueryFrom(m_handler, IID_IBTFwApplicationEventControl), S_OK);
    // The second round shows that deactivation leaves nothing behind that would stop the tree from
    // being registered and the partners from being bound again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(events->Activate(), S_OK);
        EXPECT_EQ(send("INST:SEL AVG\n"), "");
        EXPECT_EQ(send("INST:SEL?\n"), "AVG\n");
        // The colon after the semicolon starts again at the root of the command tree. The setting
        // gives no answer, so the one line that comes back belongs to the query and already shows
        // the new value.
        EXPECT_EQ(send("INST:SEL TSPL;:INST:SEL?\n"), "TSPL\n");
        EXPECT_EQ(send("SYST:ERR?\n"), "0,\"No error\"\n");
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // answer and leaves the rest open.
        EXPECT_EQ(send("*IDN?\n").rfind("Brantel,", 0), 0u);
        ASSERT_EQ(events->Deactivate(), S_OK);
        EXPECT_EQ(ScpiPartnerOf(eInstrumentPartner).control, nullptr);
        // Without the registration the header is unknown.
        send("INST:SEL?\n");
        // -113 is the SCPI code for an undefined header. Reading the error also takes it out of
        // the queue, which the "No error" check in the second round depends on.
        EXPECT_EQ(send("SYST:ERR?\n").rfind("-113", 0), 0u);
    }
}

TEST(CBTPavexScpiParser, ThePlatformCreatesItByClassIdOrProgId) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"BrantelSoftwarePlatform.BTPavexScpiParser.1", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_BTPavexScpiParser);
    CSmartPtr<IBTScpiCommandHandler> handler;
    // No root, linkage or database is needed to create the object; those come later through
    // PutReferences.
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IBTScpiCommandHandler, reinterpret_cast<void**>(&handler)),
              S_OK);
    // The engine's two interfaces are answered through the component.
    CSmartPtr<IBTScpiParserRegistration> registration;
    EXPECT_EQ(registration.QueryFrom(handler, IID_IBTScpiParserRegistration), S_OK);
    CSmartPtr<IBTScpiHelpText> help;
    EXPECT_EQ(help.QueryFrom(handler, IID_IBTScpiHelpText), S_OK);
    CSmartPtr<IUnknown> outer;
    EXPECT_EQ(outer.QueryFrom(registration, IID_IUnknown), S_OK);
    CSmartPtr<IUnknown> own;
    EXPECT_EQ(own.QueryFrom(handler, IID_IUnknown), S_OK);
    // COM identity: asking any interface of an object for IUnknown has to give the same pointer.
    // Since the registration interface comes from the engine, equal pointers show that the engine
    // presents itself as part of the component.
    EXPECT_EQ(outer.GetInterfacePtr(), own.GetInterfacePtr());
    IUnknown* aggregated = nullptr;
    // The handler's own IUnknown merely serves as an outer object that is not null. The class
    // refuses to be aggregated, so no object is created and there is nothing to release.
    EXPECT_EQ(CoCreateInstance(clsid, own, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&aggregated)),
              CLASS_E_NOAGGREGATION);
}

TEST(CBTPavexScpiParser, ItsRegistrationRecordNamesTheFreeThreadedClassAndItsTypeLibrary) {
    com::ClassRegistration registration;
    ASSERT_TRUE(com::findRegisteredClass(CLSID_BTPavexScpiParser, registration));
    EXPECT_EQ(registration.progId, "BrantelSoftwarePlatform.BTPavexScpiParser.1");
    EXPECT_EQ(registration.registryInfo.typeName, "BTPavexScpiParser Class");
    EXPECT_EQ(registration.registryInfo.threadingModel, "Free");
    EXPECT_EQ(registration.registryInfo.typeLibId, com::guid("{F150AD79-7767-4876-AF3D-3A85A13E822B}"));
    EXPECT_EQ(registration.registryInfo.versionIndependentProgId, "BrantelSoftwarePlatform.BTPavexScpiParser");
    EXPECT_EQ(registration.registryInfo.implementedCategories,
              std::vector<GUID>{com::guid("{9B9C58C6-D4E3-11D5-AAC7-00B0D06442AD}")});
    EXPECT_EQ(registration.registryInfo.markerKeys.size(), 3u);
    ASSERT_NE(registration.module, nullptr);
    // The name is looked up by its number in the string table of the module that registered the
    // class, so the record has to carry that module.
    const char* name = findModuleString(registration.module, 100);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "PavexScpiParser");
    // One factory for every request, never counted.
    IClassFactory* first = nullptr;
    IClassFactory* second = nullptr;
    ASSERT_EQ(registration.getClassObject(IID_IClassFactory, reinterpret_cast<void**>(&first)), S_OK);
    ASSERT_EQ(registration.getClassObject(IID_IClassFactory, reinterpret_cast<void**>(&second)), S_OK);
    EXPECT_EQ(first, second);
}

TEST_F(CBTPavexScpiParserTest, ACommandWhosePartnerIsMissingReportsMinus100Once) {
    installService();
    // The partner is removed after PutReferences but before Activate. Activation still succeeds,
    // and the loss shows only when a command needs the database.
    ASSERT_EQ(m_linkage->RemovePartner(com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}")), S_OK);
    ASSERT_EQ(m_component->Activate(), S_OK);
    EXPECT_EQ(send("INST:SEL AVG\n"), "");
    EXPECT_EQ(send("SYST:ERR?\n").rfind("-100,", 0), 0u);
    // The first query took the -100 out of the queue, so a code of 0 here proves that the failure
    // was entered once and not twice.
    EXPECT_EQ(send("SYST:ERR?\n").rfind("0,", 0), 0u);
    ASSERT_EQ(m_component->Deactivate(), S_OK);
}

TEST_F(CBTPavexScpiParserTest, ARefusedAnswerLeavesExecuteAsTheBuffersResult) {
    ASSERT_EQ(m_component->Activate(), S_OK);
    CSmartPtr<CScpiOutputBuffer> buffer;
    buffer.Attach(CScpiOutputBuffer::Create());  // attached to no answer: every write is refused
    LONG suffixes[kScpiSuffixCount] = {};
    const CBtString header(u"INST:SEL?");
    // Id 162 with the query flag set is the query form of INST:SEL. Unlike a refused command,
    // which is reported as a SCPI error while Execute returns S_OK, a failing output buffer comes
    // back as the result of Execute itself.
    EXPECT_EQ(m_handler->Execute(162, VARIANT_TRUE, suffixes, 0, nullptr, header, buffer), E_UNEXPECTED);
    EXPECT_EQ(errorLines("HResult was invalid"), 1);
    ASSERT_EQ(m_component->Deactivate(), S_OK);
}

TEST_F(CBTPavexScpiParserTest, AMissingServiceIsReportedOnceAndLeavesNoCommands) {
    ASSERT_EQ(m_component->Activate(), S_OK);
    EXPECT_EQ(errorLines("ScpiParserManagement-Service nicht verfuegbar!"), 1);
    // The missing service is not a failure of activation: the component counts as activated and
    // has to be deactivated in the normal way.
    EXPECT_TRUE(m_component->IsActivated());
    ASSERT_EQ(m_component->Deactivate(), S_OK);
    EXPECT_EQ(ScpiPartnerOf(eInstrumentPartner).control, nullptr);
}

TEST_F(CBTPavexScpiParserTest, ACommandIsTracedWithItsSuffixesAndParameterRecords) {
    tracepoint(IID_IBTScpiCommandHandler, u"Execute");
    ASSERT_EQ(m_component->Activate(), S_OK);
    // Only the first suffix is given; the remaining elements are zero, which is why the trace
    // shows 3 followed by nine zeros.
    LONG suffixes[kScpiSuffixCount] = {3};
    BT_SCPI_PARAMETER parameters[2] = {};
    // The types are given as plain numbers because the trace prints them as numbers. Each record
    // sets a different one of its two id fields and leaves the other zero, so fields or records
    // that were mixed up would show in the line.
    parameters[0].eParamType = static_cast<BT_SCPI_PARAMTYPE>(3);
    parameters[0].udwSubServiceID = 7;
    std::strcpy(reinterpret_cast<char*>(parameters[0].uchAsciiBuf), "MAX");
    parameters[1].eParamType = static_cast<BT_SCPI_PARAMTYPE>(2);
    parameters[1].udwSuffixID = 11;
    std::strcpy(reinterpret_cast<char*>(parameters[1].uchAsciiBuf), "44.1");
    CSmartPtr<CScpiOutputBuffer> buffer;
    buffer.Attach(CScpiOutputBuffer::Create());
    const CBtString header(u"FREQ:CH3");
    // An unknown command id: answered -100 to the (absent) queue, and S_OK.
    EXPECT_EQ(m_handler->Execute(9999, VARIANT_FALSE, suffixes, 2, parameters, header, buffer), S_OK);
    const std::vector<std::string> trace = BtTraceLog().GetLines();
    ASSERT_FALSE(trace.empty());
    // The text is searched for and not compared as a whole, so whatever the log puts before or
    // after the call does not matter. Names, type labels and their order have to match exactly.
    EXPECT_NE(trace[0].find("Execute((VT_UI4) udwCommandID=9999, (VT_BOOL) bQueryFlag=false, "
                            "(VT_I4[]) sdwSuffixes=[3, 0, 0, 0, 0, 0, 0, 0, 0, 0], (VT_UI4) udwParameterCount=2, "
                            "(struct)pParameters[0]={(VT_I4) eParamType=3, (VT_UI4) udwSubServiceID=7, "
                            "(char[]) uchAsciiBuf=\"MAX\", (VT_UI4) udwSuffixID=0}, "
                            "(struct)pParameters[1]={(VT_I4) eParamType=2, (VT_UI4) udwSubServiceID=0, "
                            "(char[]) uchAsciiBuf=\"44.1\", (VT_UI4) udwSuffixID=11}, "
                            "(VT_BSTR) bstrDevDepInfo=\"FREQ:CH3\")"),
              std::string::npos)
        << trace[0];
    ASSERT_EQ(m_component->Deactivate(), S_OK);
}

TEST_F(CBTPavexScpiParserTest, TheApplicationStepsPassTheirWrapperButActivationIsEnteredDirectly) {
    // Tracing is switched on for all six steps, including Activate and Deactivate. Their absence
    // from the list at the end therefore comes from how they are entered and not from a tracepoint
    // that was left off.
    for (const char16_t* method : {u"Initialize", u"Activate", u"Run", u"Stop", u"Deactivate", u"Uninitialize"})
        tracepoint(IID_IBTFwApplicationEventControl, method);
    CSmartPtr<IBTFwApplicationEventControl> events;
    ASSERT_EQ(events.QueryFrom(m_handler, IID_IBTFwApplicationEventControl), S_OK);
    EXPECT_EQ(events->Initialize(), S_OK);
    EXPECT_EQ(events->Activate(), S_OK);
    EXPECT_EQ(events->Run(), S_OK);
    EXPECT_EQ(events->Stop(), S_OK);
    EXPECT_EQ(events->Deactivate(), S_OK);
    EXPECT_EQ(events->Uninitialize(), S_OK);
    std::vector<std::string> called;
    for (const std::string& line : BtTraceLog().GetLines()) {
        if (line.find("CALL ") == std::string::npos) continue;
        const std::size_t open = line.find('(');
        // Cuts out the method name, which lies between the last blank before the first parenthesis
        // and that parenthesis. With the blank at 10 and the parenthesis at 14, it takes the three
        // characters from 11 on, such as Run.
        called.push_back(line.substr(line.rfind(' ', open) + 1, open - line.rfind(' ', open) - 1));
    }
    EXPECT_EQ(called, (std::vector<std::string>{"Initialize", "Run", "Stop", "Uninitialize"}));
}

TEST_F(CBTPavexScpiParserTest, EachInterfaceSwitchesItsMethodsByTheirNames) {
    // The last method of each list, so a name in the wrong slot would trace another method or none.
    tracepoint(IID_IBTScpiDeviceHandler, u"GetFirmwareLevel");
    tracepoint(IID_IBTScpiDeviceHandler, u"Selftest");
    CSmartPtr<IBTScpiDeviceHandler> device;
    ASSERT_EQ(device.QueryFrom(m_handler, IID_IBTScpiDeviceHandler), S_OK);
    VARIANT_BOOL success = VARIANT_TRUE;
    EXPECT_EQ(device->Selftest(&success), S_OK);
    BSTR level = nullptr;
    EXPECT_EQ(device->GetFirmwareLevel(&level), S_OK);
    EXPECT_EQ(device->GetDeviceOptions(&level), S_OK);  // not switched on
    const std::vector<std::string> trace = BtTraceLog().GetLines();
    // Each of the two traced methods leaves two lines, and the second of each pair, at index 1 and
    // 3, shows the value handed back. A fifth line would mean that GetDeviceOptions was traced as
    // well.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_NE(trace[1].find("Selftest((VT_BOOL*) pvtbSuccess=true)"), std::string::npos) << trace[1];
    EXPECT_NE(trace[3].find("GetFirmwareLevel((VT_BSTR*) pbsFirmwareLevel=\"\")"), std::string::npos) << trace[3];
    SysFreeString(level);
    // The command handler's list names a second method the interface lacks; switching it is accepted.
    tracepoint(IID_IBTScpiCommandHandler, u"ChannelChanged");
}

TEST(CBTPavexScpiParser, TheTaskControlsSlotsAndSignalsAreKnownByNameWithoutAnObject) {
    EXPECT_TRUE(QMetaType::fromName("CQTaskControl*").isValid());
    // The static meta-object is enough to look up slots and signals, so no task control has to be
    // created.
    const QMetaObject& meta = CQTaskControl::staticMetaObject;
    const std::vector<std::pair<const char*, QMetaMethod::MethodType>> methods = {
        {"Start()", QMetaMethod::Slot},         {"StartAndWait()", QMetaMethod::Slot},
        {"RequestAbort()", QMetaMethod::Slot},  {"AbortAndWait()", QMetaMethod::Slot},
        {"RequestSuspend()", QMetaMethod::Slot}, {"Resume()", QMetaMethod::Slot},
        {"ResumeAndWait()", QMetaMethod::Slot}, {"Ready()", QMetaMethod::Signal},
        {"Suspended()", QMetaMethod::Signal},   {"Running()", QMetaMethod::Signal},
    };
    for (const auto& [signature, type] : methods) {
        SCOPED_TRACE(signature);
        const int index = meta.indexOfMethod(signature);
        // Methods inherited from QObject have indexes below methodOffset(). The check thus rejects
        // both an unknown signature, which gives -1, and one that belongs to the base class.
        ASSERT_GE(index, meta.methodOffset());
        EXPECT_EQ(meta.method(index).methodType(), type);
    }
    // Together with the loop this makes the list complete: a slot or signal added to the class
    // fails here until it is entered above.
    EXPECT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(methods.size()));
}

}  // namespace
