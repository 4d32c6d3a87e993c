/*
 * Supplies the input of a push and reads back its effect. A test describes measurements, Entries
 * turns them into records and composites, and AddPushObject places an object with a live recording
 * control in the document. The object's calls then land in the static CPushRecorder::s_calls,
 * which PushedNames and Calls read. That log is shared by all recorders and is emptied at set-up
 * and after an object is added, so calls made earlier are gone from then on. Stored and RoundTrip
 * cover the other path, an object's bytes to and from an archive.
 */
#pragma once
// Documents' entries built from records a test owns, and layout objects whose controls are the push
// recorders, for the tests of the objects that push the document's lists into their controls.

#include <gtest/gtest.h>

#include <cfloat>
#include <deque>
#include <functional>
#include <memory>

#include "ArchiveBytes.h"
#include "CBaseData.h"
#include "EmbeddedControlTestSupport.h"
#include "ItemComposite.h"
#include "PushRecordingControls.h"
#include "mfc/CCmdUI.h"

namespace layout_test {

// What a command's update handler said.
class CheckProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    BOOL enabled = FALSE;
    // Starts at -1 so that a handler that never calls SetCheck can be told from one that unchecks
    // with 0.
    int checked = -1;
};

using Names = std::vector<std::string>;
using EntryList = CListManager::EntryList;

// One measurement of an entry: what its record carries.
struct Measurement {
    bool selected = false;
    bool unlinked = false;
    int judge = ItemComponent::kNoJudgement;
    COLORREF colour = RGB(1, 2, 3);
    int group = 0;                  // property 2010
    std::vector<double> lab{};      // L*a*b* of value set 0 (codes 11101 .. 11103)
    std::vector<double> spectrum{};
    int recordKind = 0;             // 0: a spectral record
    // Codes that get an enabled tolerance of -0.5 to +1.5 in the record.
    std::vector<int> enabledTolerances{};
};

// Entries built from records the test owns.
class Entries {
public:
    // Keeps the pointer without owning it, so the settings must outlive the entries.
    explicit Entries(CSerializeData* settings) : m_settings(settings) {}

    // Builds one entry whose children are the measurements in their given order. The result stays
    // owned by this object; callers must not delete it.
    ItemComposite* Add(const std::vector<Measurement>& children) {
        std::vector<CBaseData*> records;
        for (const Measurement& m : children) {
            // A deque keeps references to its elements valid when it grows at the end, so the
            // addresses collected here and in earlier entries stay good.
            CBaseData& record = m_records.emplace_back();
            record.SetKind(m.recordKind);
            record.SetLinkNo(m.unlinked ? -1 : 0);
            record.GetColor() = m.colour;
            record.SetSpectrum(m.spectrum);
            FormatMap format;
            format.pitch = 10;
            format.shortWave = 380;
            // Five values give 380 + 10 * 4 = 420. The cast comes before the subtraction, so an
            // empty spectrum gives 370 and not a wrapped unsigned number.
            format.longWave = 380 + 10 * (static_cast<int>(m.spectrum.size()) - 1);
            record.SetDataFormat(format);
            // Group 0 means that the record gets no group property at all.
            if (m.group != 0) {
                PropertyMap group;
                group.id = 2010;
                group.value = m.group;
                record.SetProperties({group});
            }
            for (std::size_t i = 0; i < m.lab.size(); ++i) {
                record.GetColorValues().push_back({m.lab[i], 11101 + static_cast<int>(i)});
            }
            for (int code : m.enabledTolerances) {
                ToleranceEntry entry;
                entry.upper = 1.5f;
                entry.lower = -0.5f;
                entry.enabled = true;
                record.SetTolerance(code, entry);
            }
            records.push_back(&record);
        }
        auto& entry = m_entries.emplace_back(std::make_unique<ItemComposite>(records, m_settings, false));
        int n = 0;
        // Selection and judgement belong to the composite's items, not to the records, so they can
        // be set only once the entry exists. The index n relies on the items coming in the order
        // of the records.
        for (entry->First(); !entry->IsDone(); entry->Next(), ++n) {
            entry->CurrentItem()->SetSelected(children[n].selected);
            entry->CurrentItem()->SetJudgeResult(children[n].judge);
        }
        return entry.get();
    }
    // One entry of one measurement each.
    EntryList List(const std::vector<Measurement>& measurements) {
        EntryList list;
        for (const Measurement& m : measurements) list.push_back(Add({m}));
        return list;
    }

    // The record of the last child added, for changing what Add derived. At least one record must
    // exist.
    CBaseData& LastRecord() { return m_records.back(); }

private:
    CSerializeData* m_settings;
    // Declared before the entries so that it is destroyed after them, as they hold pointers to
    // these records.
    std::deque<CBaseData> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
};

class DataPushTest : public EmbeddedControlTest {
protected:
    void SetUp() override {
        EmbeddedControlTest::SetUp();
        entries = std::make_unique<Entries>(&doc->GetSerializeData());
        CPushRecorder::s_calls.clear();
    }
    void TearDown() override {
        // Done before the base class tears down, because the entries point into the document's
        // settings.
        entries.reset();
        EmbeddedControlTest::TearDown();
    }

    template <class Object>
    Object* AddPushObject(const CLSID& control, int itemId = 1100) {
        auto* object = new Object(CRect(100, -100, 300, -250));
        object->m_pClientItem = new CDrawItem(doc, object);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to
        // return the object.
        EXPECT_TRUE(object->m_pClientItem->CreateNewItem(control));
        EXPECT_EQ(object->m_pClientItem->ReadTypeInfo(), S_OK);
        object->SetItemId(itemId);
        doc->AddDrawObject(object, 0);
        // Drops whatever creating the control and adding the object recorded, so the log starts
        // with the test's own action.
        CPushRecorder::s_calls.clear();
        return object;
    }

    static Names PushedNames() {
        Names names;
        for (const PushedCall& call : CPushRecorder::s_calls) names.push_back(call.name);
        return names;
    }
    // The pointers lead into s_calls and end with its next clearing, so they must not be kept
    // across another AddPushObject.
    static std::vector<const PushedCall*> Calls(const std::string& name) {
        std::vector<const PushedCall*> found;
        for (const PushedCall& call : CPushRecorder::s_calls) {
            if (call.name == name) found.push_back(&call);
        }
        return found;
    }

    std::unique_ptr<Entries> entries;
};

// Reads stored bytes into a new object of the class on the second page, after `before` has set it up.
template <class Object>
Object* RoundTrip(const archive_bytes::Bytes& bytes, CLumetraDoc* doc,
                  const std::function<void(Object&)>& before = [](Object&) {}) {
    auto* loaded = new Object;
    // Runs before the object is in the document and before it reads, so the loaded bytes have the
    // last word on fields that both set.
    before(*loaded);
    doc->AddDrawObject(loaded, 1);
    EXPECT_EQ(archive_bytes::archiveFailure(bytes, [&](CArchive& ar) {
                  // The archive is made from plain bytes and not by a document, so its document
                  // has to be filled in by hand before the object reads.
                  ar.m_pDocument = doc;
                  loaded->Serialize(ar);
              }),
              -1);
    return loaded;
}

// The object's record as a document file holds it.
template <class Object>
archive_bytes::Bytes Stored(Object& object, CLumetraDoc* doc) {
    return archive_bytes::stored([&](CArchive& ar) {
        ar.m_pDocument = doc;
        object.Serialize(ar);
    });
}

}  // namespace layout_test
