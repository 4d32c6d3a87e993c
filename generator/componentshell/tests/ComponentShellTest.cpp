/*
 * Objects of a test component are created and examined mostly from outside, through COM interfaces
 * obtained by QueryInterface. The tests cover identity, the order of the sub-objects, reference
 * counts, properties, persistence, marshalling and the property maps. Many follow one pattern: set
 * properties through IDispatch, act through a second interface of the same object, then read the
 * properties back. Some persistence tests load into a fresh object, so a value found there must
 * have come through the stored form.
 */
#include <algorithm>

#include "ShellTestComponent.h"
#include "com/Persist.h"
#include "com/PropertyBrowsing.h"

namespace shelltest {
namespace {

// Another variant type gives a marker text, so a comparison fails with a readable message instead
// of reading the wrong union member as a string.
std::string textOf(const VARIANT& value) {
    return value.vt == VT_BSTR ? com::utf8FromBstr(value.bstrVal) : "<not a text>";
}

// ASSERT_EQ leaves only this helper when it fails; the calling test records the failure and runs
// on.
void putText(IDispatch* dispatch, const char* name, const char* text) {
    VARIANT value = com::makeVariantUtf8(text);
    com::VariantHolder holder(value);
    ASSERT_EQ(com::invokeByName(dispatch, name, DISPATCH_PROPERTYPUT, holder.get(), 1, nullptr), S_OK) << name;
}

// Uses EXPECT_EQ because the fatal ASSERT macros need a function returning void. After a failed
// call the result of textOf is still returned.
std::string getText(IDispatch* dispatch, const char* name) {
    com::VariantHolder result;
    EXPECT_EQ(com::invokeByName(dispatch, name, DISPATCH_PROPERTYGET, nullptr, 0, result.get()), S_OK) << name;
    return textOf(*result.get());
}

class ComponentShellTest : public ShellFixture {};

// Walks through sixteen interface ids and checks COM's identity rule: asking any answer for
// IUnknown must give the very same pointer, which is how clients tell whether two interfaces
// belong to one object.
TEST_F(ComponentShellTest, EveryEntryOfTheInterfaceMapIsAnsweredByTheOneObject) {
    auto unknown = createShellTest<IUnknown>(IID_IUnknown);
    ASSERT_TRUE(unknown);
    const IID entries[] = {
        IID_IBTCoClassInfo,     IID_IBTComponentManagement, IID_IBTDebugControl,   IID_IBTTraceControl,
        IID_IBTTestControl,     IID_IBTDispatch,            IID_IDispatch,         IID_IPerPropertyBrowsing,
        IID_ICategorizeProperties, IID_IPersistStreamInit,  IID_IPersistStream,    IID_IPersistStorage,
        IID_IPersistPropertyBag, IID_IMarshal,              IID_IBTFSoftCommand,   IID_IBTLogicalInstrumentEventControl,
    };
    for (const IID& iid : entries) {
        SCOPED_TRACE(com::guidText(iid));
        com::ComPtr<IUnknown> answer;
        ASSERT_EQ(unknown->QueryInterface(iid, answer.putVoid()), S_OK);
        ASSERT_TRUE(answer);
        // Every interface leads back to the same identity.
        com::ComPtr<IUnknown> identity;
        ASSERT_EQ(answer->QueryInterface(IID_IUnknown, identity.putVoid()), S_OK);
        EXPECT_EQ(identity.get(), unknown.get());
    }
    com::ComPtr<IUnknown> none;
    // An unsupported interface must also leave the output pointer empty, and a null output pointer
    // is answered with E_POINTER even for an interface that is supported.
    EXPECT_EQ(unknown->QueryInterface(IID_IClassFactory, none.putVoid()), E_NOINTERFACE);
    EXPECT_FALSE(none);
    EXPECT_EQ(unknown->QueryInterface(IID_IBTCoClassInfo, nullptr), E_POINTER);
}

TEST_F(ComponentShellTest, SubObjectsAreBuiltInTableOrderAndTornDownInReverse) {
    std::vector<std::pair<int, bool>> events;
    // The lambda refers to the local events vector, so it must be replaced before the test ends;
    // otherwise a later object on this thread would write to a dead vector.
    const auto previous = SetShellSubObjectObserver([&](int number, bool constructed) {
        events.emplace_back(number, constructed);
    });
    {
        // The inner block holds the only reference, so its closing brace destroys the object while
        // the observer is still set.
        auto object = createShellTest<IUnknown>(IID_IUnknown);
        ASSERT_EQ(events.size(), 12u);
        // Sub-objects are numbered from 1: i = 0 expects (1, true) and i = 11 expects (12, true).
        for (int i = 0; i < 12; ++i) EXPECT_EQ(events[i], std::make_pair(i + 1, true)) << i;
        // Drops the twelve construction events so that the list filled at the end of the block
        // holds destruction events alone.
        events.clear();
    }
    SetShellSubObjectObserver(previous);
    ASSERT_EQ(events.size(), 12u);
    // The first event must be (12, false) and the last (1, false), because C++ destroys bases and
    // members in the reverse order of construction.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(events[i], std::make_pair(12 - i, false)) << i;
}

TEST_F(ComponentShellTest, EveryCompanionCountsInTheObjectData) {
    auto info = createShellTest<IBTCoClassInfo>(IID_IBTCoClassInfo);
    LONG references = 0;
    ASSERT_EQ(info->QueryReferenceList(&references), S_OK);
    // Seven shell companions (class info, management, dispatch, debug, trace, test, marshal) and the test
    // component's two (command, events).
    EXPECT_EQ(references, 9);

    LONG count = 0;
    // Capacity 0 with a null array is the way to ask for the count alone.
    EXPECT_EQ(info->QueryAllInterfaces(0, nullptr, &count), S_OK);
    EXPECT_EQ(count, 16);  // the shell's fourteen (IMarshal once) and the test component's two
    std::vector<IID> iids(2);
    // With room for two ids the call fills two and still reports the full count of 16, so a caller
    // can detect a short array from the count, not from the HRESULT.
    EXPECT_EQ(info->QueryAllInterfaces(2, iids.data(), &count), S_OK);
    EXPECT_EQ(count, 16);
    EXPECT_EQ(iids[0], IID_IBTCoClassInfo);
    EXPECT_EQ(iids[1], IID_IBTComponentManagement);

    com::BstrHolder name;
    com::BstrHolder version;
    CLSID clsid{};
    ASSERT_EQ(info->GetIdentification(name.put(), &clsid, version.put()), S_OK);
    EXPECT_EQ(com::utf8FromBstr(name.get()), "ShellTest");
    EXPECT_EQ(com::utf8FromBstr(version.get()), "2.1.89.0");
    EXPECT_EQ(clsid, CLSID_ShellTest);
}

TEST_F(ComponentShellTest, ThePropertiesReadAndWriteTheObjectDataThroughIDispatch) {
    auto dispatch = createShellTest<IDispatch>(IID_IDispatch);
    putText(dispatch.get(), "ObjectName", "Generator");
    putText(dispatch.get(), "comment", "front rack");  // names compare without regard to case
    putText(dispatch.get(), "ObjectGuid", "{10F9F81D-AA51-46A8-89F2-468849C8ACBF}");
    EXPECT_EQ(getText(dispatch.get(), "ObjectName"), "Generator");
    EXPECT_EQ(getText(dispatch.get(), "Comment"), "front rack");
    // The map's own spelling, "ObjectGuid(guid)", and the short name used for the put above both
    // reach the same property.
    EXPECT_EQ(getText(dispatch.get(), "ObjectGuid(guid)"), "{10F9F81D-AA51-46A8-89F2-468849C8ACBF}");

    com::ComPtr<IBTComponentManagement> management;
    ASSERT_EQ(dispatch->QueryInterface(IID_IBTComponentManagement, management.putVoid()), S_OK);
    com::BstrHolder name;
    GUID guid{};
    CLSID clsid{};
    // Values put through IDispatch must show up here, which proves that both interfaces work on
    // the same object data.
    ASSERT_EQ(management->GetObjectInfo(name.put(), &guid, &clsid), S_OK);
    EXPECT_EQ(com::utf8FromBstr(name.get()), "Generator");
    EXPECT_EQ(guid, com::guid("{10F9F81D-AA51-46A8-89F2-468849C8ACBF}"));

    // A text that is no GUID leaves the GUID alone.
    VARIANT bad = com::makeVariantUtf8("not a guid");
    com::VariantHolder holder(bad);
    // The text is rejected during conversion, and the read that follows confirms that the GUID set
    // earlier is still there.
    EXPECT_EQ(com::invokeByName(dispatch.get(), "ObjectGuid", DISPATCH_PROPERTYPUT, holder.get(), 1, nullptr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(getText(dispatch.get(), "ObjectGuid"), "{10F9F81D-AA51-46A8-89F2-468849C8ACBF}");
    EXPECT_EQ(com::invokeByName(dispatch.get(), "Colour", DISPATCH_PROPERTYGET, nullptr, 0, nullptr),
              DISP_E_UNKNOWNNAME);
}

// Fixes the stored format byte by byte, so a change that would make existing streams unreadable
// fails here. Numbers are little-endian; a property has a two-byte type, a four-byte length and
// then its characters.
TEST_F(ComponentShellTest, TheStreamHoldsAVersionWordAndEachPropertyAsAVariant) {
    auto dispatch = createShellTest<IDispatch>(IID_IDispatch);
    putText(dispatch.get(), "ObjectName", "Gen");
    putText(dispatch.get(), "ObjectGuid", "{00000000-0000-0000-0000-000000000000}");
    putText(dispatch.get(), "Comment", "c");
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ(dispatch->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
    // The puts above have set the dirty flag; Save with TRUE must clear it, as the next check
    // shows.
    EXPECT_EQ(persist->IsDirty(), S_OK);
    auto stream = com::createMemoryStream();
    ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);

    // "Gen" takes 3 characters and a NUL, 4 times 2 bytes, hence the length 8. The GUID property
    // is stored as text too, which is why its type word is VT_BSTR.
    std::vector<BYTE> expected = {
        0x01, 0x00, 0x00, 0x00,                                       // stream version 1
        0x08, 0x00, 0x08, 0x00, 0x00, 0x00,                           // VT_BSTR, 8 bytes with the NUL
        'G', 0, 'e', 0, 'n', 0, 0, 0,                                 // "Gen"
        0x08, 0x00, 0x4E, 0x00, 0x00, 0x00,                           // VT_BSTR, 78 bytes: 38 characters and NUL
    };
    for (char c : std::string("{00000000-0000-0000-0000-000000000000}")) {
        expected.push_back(static_cast<BYTE>(c));
        expected.push_back(0);
    }
    // The two-byte terminator of the GUID text; with it the 38 characters reach the 78 bytes
    // announced in the length.
    expected.insert(expected.end(), {0, 0});
    expected.insert(expected.end(), {0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 'c', 0, 0, 0});  // VT_BSTR "c"
    EXPECT_EQ(com::memoryStreamBytes(stream.get()), expected);

    // ATL's rule: the version word plus each property's stream size.
    com::ComPtr<IPersistStream> sized;
    ASSERT_EQ(dispatch->QueryInterface(IID_IPersistStream, sized.putVoid()), S_OK);
    ULARGE_INTEGER size{};
    ASSERT_EQ(sized->GetSizeMax(&size), S_OK);
    // The total is 4 for the version, 14 for the name, 84 for the GUID and 10 for the comment: 112
    // bytes.
    EXPECT_EQ(size.QuadPart, expected.size());
}

TEST_F(ComponentShellTest, NameAndCommentComeBackThroughStreamStorageBagAndXml) {
    auto source = createShellTest<IDispatch>(IID_IDispatch);
    // The name holds a character outside ASCII, written as two UTF-8 bytes, and the comment holds
    // characters that XML must escape; both have to come back unchanged.
    putText(source.get(), "ObjectName", "Generator \xC3\xA9");
    putText(source.get(), "Comment", "a <comment> & more");
    com::ComPtr<IPersistStreamInit> sourceStream;
    com::ComPtr<IPersistStorage> sourceStorage;
    com::ComPtr<IBTComponentManagement> sourceManagement;
    ASSERT_EQ(source->QueryInterface(IID_IPersistStreamInit, sourceStream.putVoid()), S_OK);
    ASSERT_EQ(source->QueryInterface(IID_IPersistStorage, sourceStorage.putVoid()), S_OK);
    ASSERT_EQ(source->QueryInterface(IID_IBTComponentManagement, sourceManagement.putVoid()), S_OK);

    auto check = [](IDispatch* target, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(getText(target, "ObjectName"), "Generator \xC3\xA9");
        EXPECT_EQ(getText(target, "Comment"), "a <comment> & more");
    };
    {
        auto stream = com::createMemoryStream();
        ASSERT_EQ(sourceStream->Save(stream.get(), FALSE), S_OK);
        // Saving leaves the stream position behind the last byte written, so Load would find
        // nothing without this step back to the start.
        stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
        auto target = createShellTest<IPersistStreamInit>(IID_IPersistStreamInit);
        ASSERT_EQ(target->Load(stream.get()), S_OK);
        com::ComPtr<IDispatch> dispatch;
        target->QueryInterface(IID_IDispatch, dispatch.putVoid());
        check(dispatch.get(), "stream");
    }
    {
        auto storage = com::createMemoryStorage();
        ASSERT_EQ(sourceStorage->Save(storage.get(), TRUE), S_OK);
        com::ComPtr<IStream> contents;
        // Opens the stream directly to check that its name is "Contents", which a Save and Load
        // pair alone would not reveal.
        EXPECT_EQ(storage->OpenStream(u"Contents", nullptr, STGM_READ, 0, contents.put()), S_OK);
        auto target = createShellTest<IPersistStorage>(IID_IPersistStorage);
        ASSERT_EQ(target->Load(storage.get()), S_OK);
        com::ComPtr<IDispatch> dispatch;
        target->QueryInterface(IID_IDispatch, dispatch.putVoid());
        check(dispatch.get(), "storage");
        auto empty = com::createMemoryStorage();
        // An empty storage has no such stream, and Load passes on the error from OpenStream as it
        // is.
        EXPECT_EQ(target->Load(empty.get()), STG_E_FILENOTFOUND);
    }
    {
        com::BstrHolder xml;
        ASSERT_EQ(sourceManagement->SavePropertiesByXMLString(xml.put()), S_OK);
        // Looks at the XML text itself, since a reader and writer that both left out the escaping
        // might still agree with each other.
        EXPECT_NE(com::utf8FromBstr(xml.get()).find("<Property Name=\"Comment\">a &lt;comment&gt; &amp; more</Property>"),
                  std::string::npos)
            << com::utf8FromBstr(xml.get());
        auto target = createShellTest<IBTComponentManagement>(IID_IBTComponentManagement);
        ASSERT_EQ(target->LoadPropertiesByXMLString(xml.get()), S_OK);
        com::ComPtr<IDispatch> dispatch;
        target->QueryInterface(IID_IDispatch, dispatch.putVoid());
        check(dispatch.get(), "xml");
    }
}

// One object is used for all the damaged inputs. A loader that assigned values as it read them
// could change the name before it met the damage, so the name is read again after each attempt.
TEST_F(ComponentShellTest, DamagedInputChangesNoProperty) {
    auto dispatch = createShellTest<IDispatch>(IID_IDispatch);
    putText(dispatch.get(), "ObjectName", "kept");
    com::ComPtr<IPersistStreamInit> persist;
    com::ComPtr<IBTComponentManagement> management;
    ASSERT_EQ(dispatch->QueryInterface(IID_IPersistStreamInit, persist.putVoid()), S_OK);
    ASSERT_EQ(dispatch->QueryInterface(IID_IBTComponentManagement, management.putVoid()), S_OK);

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // The first input announces 8 bytes of text and has 2. The second announces 0x00200002, that
    // is 2,097,154 bytes, an even number, so only its size is at fault. The third announces 3
    // bytes, which cannot be whole 16-bit characters. The fourth has version 2, and the last a
    // type word of 9.
    const Case streams[] = {
        {"cut inside the first string", {0x01, 0, 0, 0, 0x08, 0, 0x08, 0, 0, 0, 'n', 0}},
        {"a string longer than the limit", {0x01, 0, 0, 0, 0x08, 0, 0x02, 0, 0x20, 0}},
        {"an odd byte count", {0x01, 0, 0, 0, 0x08, 0, 0x03, 0, 0, 0, 'n', 0, 0}},
        {"a newer version", {0x02, 0, 0, 0}},
        {"a type that is not stored", {0x01, 0, 0, 0, 0x09, 0}},
    };
    for (const Case& c : streams) {
        SCOPED_TRACE(c.what);
        auto stream = com::createMemoryStream(c.bytes);
        // Any failure code will do; what counts is that the load fails and changes nothing.
        EXPECT_TRUE(FAILED(persist->Load(stream.get())));
        EXPECT_EQ(getText(dispatch.get(), "ObjectName"), "kept");
    }
    // In turn: a root element that is never closed, a well-formed document with the wrong root
    // element, and an empty text.
    const char16_t* texts[] = {u"<Properties><Property Name=\"ObjectName\">x</Property>",
                               u"<Other><Property Name=\"ObjectName\">x</Property></Other>", u""};
    for (const char16_t* text : texts) {
        SCOPED_TRACE(com::utf8FromUtf16(text));
        com::BstrHolder xml(SysAllocString(text));
        EXPECT_TRUE(FAILED(management->LoadPropertiesByXMLString(xml.get())));
        EXPECT_EQ(getText(dispatch.get(), "ObjectName"), "kept");
    }
}

TEST_F(ComponentShellTest, GetClassIdIsDirtyAndInitNew) {
    auto persist = createShellTest<IPersistStreamInit>(IID_IPersistStreamInit);
    CLSID clsid{};
    EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_ShellTest);
    EXPECT_EQ(persist->GetClassID(nullptr), E_POINTER);
    // A new object counts as unchanged until InitNew marks it dirty, so S_FALSE must come before
    // that call and S_OK after it.
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    EXPECT_EQ(persist->InitNew(), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    com::ComPtr<IPersistStorage> storage;
    ASSERT_EQ(persist->QueryInterface(IID_IPersistStorage, storage.putVoid()), S_OK);
    EXPECT_EQ(storage->GetClassID(nullptr), E_POINTER);
    // A null storage is accepted by SaveCompleted because the call does not use its argument.
    EXPECT_EQ(storage->SaveCompleted(nullptr), S_OK);
    EXPECT_EQ(storage->HandsOffStorage(), S_OK);
}

TEST_F(ComponentShellTest, TheMarshallerHandsTheCountedPointerThroughTheStreamInProcessOnly) {
    auto marshal = createShellTest<IMarshal>(IID_IMarshal);
    auto stream = com::createMemoryStream();
    // The interface pointer argument is null, yet unmarshalling below must give an interface of
    // this same object.
    ASSERT_EQ(marshal->MarshalInterface(stream.get(), IID_IBTFSoftCommand, nullptr, MSHCTX_INPROC, nullptr,
                                        MSHLFLAGS_NORMAL),
              S_OK);
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
    com::ComPtr<IBTFSoftCommand> command;
    ASSERT_EQ(marshal->UnmarshalInterface(stream.get(), IID_IBTFSoftCommand, command.putVoid()), S_OK);
    com::ComPtr<IUnknown> a;
    com::ComPtr<IUnknown> b;
    command->QueryInterface(IID_IUnknown, a.putVoid());
    marshal->QueryInterface(IID_IUnknown, b.putVoid());
    // Pointers to different interfaces of one object may differ, so both sides are reduced to
    // IUnknown before they are compared.
    EXPECT_EQ(a.get(), b.get());

    auto other = com::createMemoryStream();
    // A pointer has no meaning in another machine's memory, so that context is refused when
    // marshalling, not later when the stream is read.
    EXPECT_EQ(marshal->MarshalInterface(other.get(), IID_IUnknown, nullptr, MSHCTX_DIFFERENTMACHINE, nullptr, 0),
              E_FAIL);
    // Forty equal bytes that MarshalInterface did not write must be refused with E_INVALIDARG.
    auto forged = com::createMemoryStream(std::vector<BYTE>(40, 0x11));
    com::ComPtr<IUnknown> none;
    EXPECT_EQ(marshal->UnmarshalInterface(forged.get(), IID_IUnknown, none.putVoid()), E_INVALIDARG);
}

TEST_F(ComponentShellTest, BrowsingAndCategoriesCoverTheMapsProperties) {
    auto browsing = createShellTest<IPerPropertyBrowsing>(IID_IPerPropertyBrowsing);
    com::ComPtr<IDispatch> dispatch;
    browsing->QueryInterface(IID_IDispatch, dispatch.putVoid());
    putText(dispatch.get(), "ObjectName", "Generator");
    com::BstrHolder text;
    // Dispatch id 1 is ObjectName. The test component has the ids 1 to 3, so 9 names no property
    // and gives DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(browsing->GetDisplayString(1, text.put()), S_OK);
    EXPECT_EQ(com::utf8FromBstr(text.get()), "Generator");
    EXPECT_EQ(browsing->GetDisplayString(9, text.put()), DISP_E_MEMBERNOTFOUND);
    CLSID page{};
    // Comment, id 3, has no property page, and the call says so with its own error code rather
    // than with success and an empty CLSID.
    EXPECT_EQ(browsing->MapPropertyToPage(3, &page), PERPROP_E_NOPAGEAVAILABLE);
    com::ComPtr<ICategorizeProperties> categories;
    ASSERT_EQ(browsing->QueryInterface(IID_ICategorizeProperties, categories.putVoid()), S_OK);
    PROPCAT category = 0;
    EXPECT_EQ(categories->MapPropertyToCategory(2, &category), S_OK);
    EXPECT_EQ(category, PROPCAT_Misc);
    // Id 4 is the first one past the map, which tests the upper bound exactly.
    EXPECT_EQ(categories->MapPropertyToCategory(4, &category), E_INVALIDARG);
}

TEST_F(ComponentShellTest, ThePropertyMapsAreBuiltOnceWithTheirDataSizes) {
    const ExtendedPropertyMapEntry* map = CShellTest::ExtendedPropertyMap();
    struct Case {
        const char* name;
        DISPID dispid;
        VARTYPE vt;
        const char* description;
        DWORD size;
    };
    // Rows stand in map order, since the loop compares by index. A text counts with the size of
    // its BSTR pointer, not of its characters, while a GUID counts with its full 16 bytes.
    const Case cases[] = {
        {"ObjectName", 1, VT_BSTR, "name of the object", sizeof(BSTR)},
        {"ObjectGuid(guid)", 2, VT_CLSID, "global unique identifier of the object", 16},
        {"Comment", 3, VT_BSTR, "comment, discribing the object", sizeof(BSTR)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_STREQ(map[i].pszName, cases[i].name);
        EXPECT_EQ(map[i].dispid, cases[i].dispid);
        EXPECT_EQ(map[i].vt, cases[i].vt);
        EXPECT_STREQ(map[i].pszDescription, cases[i].description);
        EXPECT_EQ(map[i].dwSizeData, cases[i].size);
        EXPECT_EQ(*map[i].piidDispatch, IID_IBTDispatch);
        // Neither a text nor a GUID is one of the integer types read from memory.
        EXPECT_EQ(CShellTest::PersistenceMap().GetEntries()[i].dwSizeData, 0u);
    }
    // An entry with a null name ends the map, so code walking it needs no count.
    EXPECT_EQ(map[3].pszName, nullptr);
    // Equal addresses show that a second call returns the table already built instead of making
    // another.
    EXPECT_EQ(CShellTest::ExtendedPropertyMap(), map);
    EXPECT_EQ(CShellTest::PersistenceMap().GetCount(), 3u);
}

}  // namespace
}  // namespace shelltest
