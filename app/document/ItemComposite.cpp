/*
 * Builds one child per record and treats the group as a single entry: readers answer from the
 * first child, setters write to the records of all children, and judging gives them one common
 * result. Readers and setters share the one cursor m_cursor, so using either during a walk with
 * First and Next loses the walk's place. The judging and formula loops run over m_children
 * directly and do not step the cursor, though CalculateFormulaValues resets it by asking
 * FirstChild for the settings.
 */
#include "ItemComposite.h"

#include <optional>

#include "CBaseData.h"
#include "CSerializeData.h"
#include "ItemCodes.h"
#include "UserFormulaEvaluator.h"

ItemComposite::ItemComposite(const std::vector<CBaseData*>& records, CSerializeData* settings,
                             bool applyTolerances) {
    // The record, settings and index are set before the default tolerances are applied, because
    // the settings' set is chosen by the index. Three records give children 0, 1 and 2 in the
    // order of the list.
    for (std::size_t n = 0; n < records.size(); ++n) {
        auto* child = new ItemComposite();
        child->SetRecord(records[n]);
        child->SetSettings(settings);
        child->SetIndex(static_cast<int>(n));
        if (applyTolerances) child->ApplyDefaultTolerances(false);
        Add(child);
    }
}

ItemComposite::~ItemComposite() {
    // The entry owns its children, so a pointer passed to Add must come from new and must not be
    // deleted elsewhere.
    for (ItemComponent* child : m_children) delete child;
}

void ItemComposite::Add(ItemComponent* child) {
    if (child != nullptr) m_children.push_back(child);
}

// Never returns null, so the readers below call through the result without a test. It also moves
// the cursor to the start.
ItemComponent* ItemComposite::FirstChild() {
    First();
    // Without children the entry itself answers, as an empty record.
    return m_children.empty() ? this : m_children.front();
}

// Calls apply for the children that have a record and skips the others. The loop runs on the
// shared cursor, so apply must not call a first-child reader: that would set the cursor back to 0
// and the walk would start again.
template <typename Apply>
void ItemComposite::ForEachRecord(Apply apply) {
    for (First(); !IsDone(); Next()) {
        if (CBaseData* record = CurrentItem()->GetRecord(); record != nullptr) apply(*CurrentItem(), *record);
    }
}

int ItemComposite::GetFirstNumber() { return FirstChild()->GetNumber(); }
CString ItemComposite::GetFirstName() { return FirstChild()->GetName(); }
CString ItemComposite::GetFirstComment() { return FirstChild()->GetComment(); }
int ItemComposite::GetFirstTargetNo() { return FirstChild()->GetTargetNo(); }
CString ItemComposite::GetFirstTargetNoText() {
    CString text;
    text.Format("%d", FirstChild()->GetTargetNo());
    return text;
}
CString ItemComposite::GetFirstTargetName() { return FirstChild()->GetTargetName(); }
int ItemComposite::GetFirstKind() { return FirstChild()->GetKind(); }
bool ItemComposite::IsFirstKindFlagged() { return FirstChild()->IsKindFlagged(); }
bool ItemComposite::IsFirstBankKind() { return FirstChild()->Record().IsBankKind(); }
int ItemComposite::GetFirstDataClass() { return FirstChild()->GetDataClass(); }
CString ItemComposite::GetFirstDataClassText() { return FirstChild()->GetDataClassText(); }
CString ItemComposite::GetFirstKindText() { return FirstChild()->GetKindText(); }
CString ItemComposite::GetFirstGroupName() { return FirstChild()->GetGroupName(); }
bool ItemComposite::IsFirstSelected() { return FirstChild()->IsSelected(); }
CString ItemComposite::GetFirstPicturePath() { return FirstChild()->GetPicturePath(); }
void ItemComposite::GetFirstPicturePosition(float& x, float& y) { FirstChild()->Record().GetPicturePosition(x, y); }
COLORREF ItemComposite::GetFirstMarkColor() { return FirstChild()->GetMarkColor(); }
int ItemComposite::GetFirstLinkNo() { return FirstChild()->Record().GetLinkNo(); }
// A link number of -1 stands for no link.
bool ItemComposite::IsFirstUnlinked() { return GetFirstLinkNo() == -1; }
CString ItemComposite::GetFirstLinkName() { return FirstChild()->Record().GetLinkName(); }
CString ItemComposite::GetFirstListName() { return FirstChild()->Record().GetListName(); }

bool ItemComposite::HasOptionalTolerance(int code) {
    const CSerializeData* settings = FirstChild()->GetSettings();
    return settings != nullptr && settings->HasOptionalTolerance(code);
}

bool ItemComposite::GetOptionalToleranceOutline(int code, OptionalToleranceOutline& outline) {
    const CSerializeData* settings = FirstChild()->GetSettings();
    return settings != nullptr && settings->GetOptionalToleranceOutline(code, outline);
}

void ItemComposite::SetName(const CString& name) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetName(name); });
}
void ItemComposite::SetComment(const CString& comment) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetComment(comment); });
}
void ItemComposite::SetSelected(bool selected) {
    // The selection is set on the child and not on its record, so children without a record are
    // reached too, unlike in the setters built on ForEachRecord.
    for (First(); !IsDone(); Next()) CurrentItem()->SetSelected(selected);
}
void ItemComposite::SetTargetNo(int number) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetTargetNo(number); });
}
void ItemComposite::SetTargetName(const CString& name) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetTargetName(name); });
}
void ItemComposite::SetPicturePath(const CString& path) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetPicturePath(path); });
}
void ItemComposite::SetPicturePosition(float x, float y) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetPicturePosition(x, y); });
}
void ItemComposite::SetLinkName(const CString& name) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetLinkName(name); });
}
void ItemComposite::SetListName(const CString& name) {
    ForEachRecord([&](ItemComponent&, CBaseData& record) { record.SetListName(name); });
}
void ItemComposite::ClearTolerances() {
    ForEachRecord([](ItemComponent&, CBaseData& record) { record.ClearTolerances(); });
}

int ItemComposite::JudgeChildren(const std::vector<int>& /*itemIds*/) {
    if (m_children.empty()) return kNoJudgement;
    bool fail = false;
    bool warning = false;
    int passes = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // The index is renewed before the record is judged, so that it matches the child's present
        // place in the list even if children were added after construction.
        m_children[i]->SetIndex(static_cast<int>(i));
        switch (m_children[i]->JudgeRecord()) {
        case kFail:
            fail = true;
            break;
        case kWarning:
            warning = true;
            break;
        case kPass:
            ++passes;
            break;
        default:
            break;
        }
    }
    // Children without a judgement count for nothing beside the others: pass, none, pass gives a
    // pass, and pass, warning, pass gives a warning. Only when no child fails, warns or passes is
    // the result kNoJudgement. The common result then replaces the children's own ones.
    const int result = fail ? kFail : warning ? kWarning : passes > 0 ? kPass : kNoJudgement;
    for (ItemComponent* child : m_children) child->SetJudgeResult(result);
    return result;
}

void ItemComposite::CalculateFormulaValues() {
    const CSerializeData* settings = FirstChild()->GetSettings();
    if (settings == nullptr) return;
    for (ItemComponent* child : m_children) {
        // Resolves one token of a formula. With children of groups 1, 2 and 2, condition 2 reads
        // the second child, since the first match wins; condition 3 finds none and yields no
        // value. The lambda refers to this entry and the current child, so it must not outlive the
        // loop pass.
        const FormulaItemLookup lookup = [this, child](int code, int condition) -> std::optional<double> {
            if (condition == 0) return child->GetItemValue(code);
            for (ItemComponent* sibling : m_children) {
                if (sibling->GetPropertyValue(kPropertyGroup) == condition) return sibling->GetItemValue(code);
            }
            return std::nullopt;
        };
        for (int f = 0; f < settings->GetFormulaCount(); ++f) {
            const FormulaResult result = EvaluateFormulaText(settings->GetFormulaText(f), lookup);
            child->SetFormulaItemValue(settings->GetFormulaId(f), result.value);
        }
    }
}
