/*
 * Moves formulas between their texts through three slots that the methods share. SetFormula stores
 * the raw formula text; LoadFormulas then has to follow, so that tokens are resolved against the
 * lookup entries before output is built. ValidateFormulas resolves from the display side instead,
 * after an edit or a change of the list. BuildFormulaOutput, also reached through GetFormula, puts
 * the references back into the working text. This rests on one rule: the first "#" of a working
 * text belongs to the first reference, the second to the second, and so on.
 */
#include "UserFormulaSet.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "FormulaCondition.h"

namespace {

constexpr int kFirstUnusableCode = 1000;  // data attributes and instrument properties
constexpr int kLastUnusableCode = 9999;
// Marks where a reference goes back in. Counting and replacing rely on it, so a text that brings
// its own "#" is not resolved.
constexpr char kPlaceholder = '#';

// Bracket positions of the v-th token of a text, or why there is none.
struct Token {
    int open = -1;
    int close = -1;
};

// The v-th token, when its brackets pair up: a "]" that exists, follows its "[" and comes before the
// next "[".
bool FindToken(const CString& text, int v, Token& token) {
    // v counts from 1, since 0 would make FindOccurrence return a count. In "[a]-[b]" token 1 has
    // open 0, close 2 and next 4, which is accepted; in "[a[b]]" it has open 0, close 4 and next
    // 2, which is refused as nested.
    token.open = UserFormulaSet::FindOccurrence(text, "[", v);
    token.close = UserFormulaSet::FindOccurrence(text, "]", v);
    const int next = UserFormulaSet::FindOccurrence(text, "[", v + 1);
    return token.close >= 0 && token.close > token.open && (next < 0 || next > token.close);
}

CString ContentOf(const CString& text, const Token& token) {
    return text.Mid(token.open + 1, token.close - token.open - 1);
}

// Both brackets stay, so token numbers remain valid after a replacement, but character positions
// behind it shift. Callers therefore look up each token again by number.
CString WithContent(const CString& text, const Token& token, const CString& content) {
    return text.Left(token.open + 1) + content + text.Mid(token.close);
}

// The leading integer of a text as atoi reads it, held to the range of int.
int LeadingInteger(const CString& text) {
    // Text without a leading number gives 0. The clamp matters where long is wider than int: a
    // plain cast could turn a huge number into some valid code.
    errno = 0;
    const long value = std::strtol(text.GetString(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The lowest list position wins when several entries match.
const FormulaLookupEntry* FindByCode(const std::vector<FormulaLookupEntry>& entries, int code) {
    for (const FormulaLookupEntry& entry : entries) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

// The whole text has to match. The result points into entries, so it is good only while that
// vector is left alone.
const FormulaLookupEntry* FindByText(const std::vector<FormulaLookupEntry>& entries, const CString& text) {
    for (const FormulaLookupEntry& entry : entries) {
        if (entry.text == text) return &entry;
    }
    return nullptr;
}

bool ReplaceFirstPlaceholder(CString& text, const CString& replacement) {
    // The replacements used here contain no "#", so repeated calls walk through the placeholders
    // from left to right.
    const int at = text.Find(kPlaceholder);
    if (at < 0) return false;
    text = text.Left(at) + replacement + text.Mid(at + 1);
    return true;
}

}  // namespace

std::vector<FormulaLookupEntry> UserFormulaSet::MakeLookupEntries(const std::vector<ItemMap>& chosen) {
    std::vector<FormulaLookupEntry> entries;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int code = chosen[i].id;
        // Skipped items still count in i, because listIndex has to be the position in the full
        // list. With ids 11100, 1000, 11102 the entries get positions 0 and 2, hence columns A and
        // C.
        if (code >= kFirstUnusableCode && code <= kLastUnusableCode) continue;
        entries.push_back({static_cast<int>(i), code, chosen[i].name});
    }
    return entries;
}

CString UserFormulaSet::ColumnLetters(int listIndex) {
    if (listIndex < 0) return CString();
    // Spreadsheet column names: A..Z, then AA..ZZ, then AAA and on.
    std::string letters;
    // Widened before adding 1, so that INT_MAX does not overflow.
    long long n = static_cast<long long>(listIndex) + 1;
    while (n > 0) {
        // These names have no zero digit, hence the n - 1 here and in the division. Position 27
        // starts with n = 28: r = 1 gives B, n becomes 1, r = 0 gives A, and the result is "AB".
        const long long r = (n - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + r));
        n = (n - 1) / 26;
    }
    return CString(letters);
}

int UserFormulaSet::FindOccurrence(const CString& text, const CString& pattern, int n) {
    if (n < 0 || pattern.IsEmpty()) return n == 0 ? 0 : -1;
    int count = 0;
    for (int at = text.Find(pattern.GetString()); at >= 0; at = text.Find(pattern.GetString(), at + 1)) {
        ++count;
        if (n > 0 && count == n) return at;
    }
    return n == 0 ? count : -1;
}

void UserFormulaSet::SetFormula(int id, const CString& formulaText) {
    if (!IsFormulaItem(id)) return;
    UserFormulaSlot& slot = m_slots[static_cast<std::size_t>(id - kFirstFormulaItem)];
    slot.used = true;
    // Holds the raw formula text until LoadFormula replaces its tokens; initialText stays behind
    // as the yardstick for GetFormula.
    slot.workingText = formulaText;
    slot.initialText = formulaText;
}

int UserFormulaSet::GetFormulaCount() const {
    int count = 0;
    for (const UserFormulaSlot& slot : m_slots) count += slot.used ? 1 : 0;
    return count;
}

bool UserFormulaSet::GetFormula(int n, int& id, CString& gridFormula, CString& formulaText) const {
    int seen = 0;
    for (int j = 0; j < kSlotCount; ++j) {
        const UserFormulaSlot& slot = m_slots[static_cast<std::size_t>(j)];
        // The short circuit keeps unused slots out of the count. With slots 0 and 2 used, n = 2
        // yields slot 2 and id 42503.
        if (!slot.used || ++seen != n) continue;
        BuildFormulaOutput(j, gridFormula, formulaText);
        id = kFirstFormulaItem + j;
        return formulaText != slot.initialText;
    }
    id = 0;
    gridFormula.Empty();
    formulaText.Empty();
    return false;
}

void UserFormulaSet::LoadFormulas(const std::vector<FormulaLookupEntry>& entries) {
    for (int j = 0; j < kSlotCount; ++j) {
        if (m_slots[static_cast<std::size_t>(j)].used) LoadFormula(j, entries);
    }
}

void UserFormulaSet::LoadFormula(int slotIndex, const std::vector<FormulaLookupEntry>& entries) {
    UserFormulaSlot& slot = m_slots.at(static_cast<std::size_t>(slotIndex));
    const int count = FindOccurrence(slot.workingText, "[", 0);
    // Returning here leaves the working text raw, so a formula without tokens passes to the output
    // with its text unchanged.
    if (count != FindOccurrence(slot.workingText, "]", 0) || count == 0) return;
    // A "#" of the stored text would be taken for a resolved token when the formula is handed back.
    if (slot.workingText.Find(kPlaceholder) >= 0) return;

    // Work goes on in copies, so that a bracket error halfway leaves the slot's working text and
    // references alone.
    CString working = slot.workingText;
    CString display = working;
    std::vector<FormulaReference> references;
    for (int l = 1; l <= count; ++l) {
        Token token;
        if (!FindToken(working, l, token)) {
            // Shown as far as it was read; the formula itself is handed back as it came.
            slot.displayText = display;
            return;
        }
        const CString content = ContentOf(working, token);
        const int dollar = content.Find('$');
        if (dollar < 0) continue;
        const int code = LeadingInteger(content.Left(dollar));
        const int condition = LeadingInteger(content.Mid(dollar + 1));
        const FormulaLookupEntry* entry = FindByCode(entries, code);
        // A code that is not in the list keeps its token in both texts and gets neither a
        // reference nor a placeholder.
        if (entry == nullptr) continue;
        references.push_back({entry->listIndex, code, condition});
        working = WithContent(working, token, CString(kPlaceholder));
        Token shown;
        // The two texts drift apart in length, so the token is searched again. After token 1 of
        // "[11100$101]-[11100$102]", token 2 opens at 4 in "[#]-[" but at 9 in "[L*$SCI]-[".
        if (FindToken(display, l, shown)) {
            display = WithContent(display, shown, entry->text + FormulaCondition::SuffixOf(condition));
        }
    }
    slot.displayText = display;
    slot.workingText = working;
    slot.references = std::move(references);
}

bool UserFormulaSet::ValidateFormulas(int slotNumber, const CString& editText,
                                      const std::vector<FormulaLookupEntry>& entries) {
    if (slotNumber >= 1 && slotNumber <= kSlotCount) {
        return ValidateSlot(m_slots[static_cast<std::size_t>(slotNumber - 1)], editText, true, entries);
    }
    if (slotNumber != 0) return false;
    // Every slot is brought up to date even when one of them fails, so that no slot keeps positions of
    // a list that has changed.
    bool valid = true;
    for (UserFormulaSlot& slot : m_slots) {
        const CString source = slot.displayText;
        // The call stands left of the && because a false valid in front of it would skip the
        // remaining slots.
        valid = ValidateSlot(slot, source, false, entries) && valid;
    }
    return valid;
}

bool UserFormulaSet::ValidateSlot(UserFormulaSlot& slot, const CString& source, bool rewrite,
                                  const std::vector<FormulaLookupEntry>& entries) const {
    // Unlike in LoadFormula, a count of 0 goes on: text without tokens, even empty text, is a
    // valid formula with no references.
    const int count = FindOccurrence(source, "[", 0);
    if (count != FindOccurrence(source, "]", 0)) return false;
    if (source.Find(kPlaceholder) >= 0) return false;

    CString display = source;
    CString working = source;  // only a rewrite keeps it
    std::vector<FormulaReference> references;
    for (int v = 1; v <= count; ++v) {
        Token token;
        if (!FindToken(display, v, token)) return false;
        const CString content = ContentOf(display, token);
        const int dollar = content.Find('$');
        const CString name = dollar < 0 ? content : content.Left(dollar);
        // A token typed without "$" passes an empty condition name to NumberOf; a rewrite then
        // spells out the name of the number it returned.
        const CString conditionName = dollar < 0 ? CString() : content.Mid(dollar + 1);
        const FormulaLookupEntry* entry = FindByText(entries, name);
        if (entry == nullptr) continue;  // an item that is not chosen stays as typed
        const int condition = FormulaCondition::NumberOf(conditionName);
        references.push_back({entry->listIndex, entry->code, condition});
        if (rewrite) display = WithContent(display, token, name + "$" + FormulaCondition::NameOf(condition));
        Token worked;
        if (FindToken(working, v, worked)) working = WithContent(working, worked, CString(kPlaceholder));
    }
    if (!rewrite) {
        // Only the positions are brought up to date; the working text keeps its placeholders, which must
        // still match the tokens found, one for one.
        if (static_cast<int>(references.size()) != FindOccurrence(slot.workingText, CString(kPlaceholder), 0)) {
            // If one of two named items has left the list, one reference faces two placeholders.
            // Storing it would shift the remaining reference onto the wrong token, so the old ones
            // stay.
            return false;
        }
        slot.references = std::move(references);
        return true;
    }
    // Text, placeholders and references change together, after the last check that can fail.
    // initialText is not touched, so GetFormula still compares with the text handed in.
    slot.displayText = display;
    slot.workingText = working;
    slot.references = std::move(references);
    return true;
}

void UserFormulaSet::BuildFormulaOutput(int slotIndex, CString& gridFormula, CString& formulaText) const {
    const UserFormulaSlot& slot = m_slots.at(static_cast<std::size_t>(slotIndex));
    CString working = slot.workingText;
    CString grid = slot.workingText;
    for (const FormulaReference& reference : slot.references) {
        CString stored;
        stored.Format("%d$%d", reference.code, reference.condition);
        CString cell;
        cell.Format("%s@%d", ColumnLetters(reference.listIndex).GetString(), reference.condition);
        // Both copies start from the same working text, so one reference fills the same token in
        // each. Position 27, code 11101 and condition 101 give "11101$101" in one and "AB@101" in
        // the other.
        if (!ReplaceFirstPlaceholder(working, stored) || !ReplaceFirstPlaceholder(grid, cell)) break;
    }
    // Brackets of unresolved tokens go too, while their content stays: "[x]+[#]" may become
    // "=x+A@101".
    grid.Remove('[');
    grid.Remove(']');
    gridFormula.Format("=%s", grid.GetString());
    formulaText = working;
}

void UserFormulaSet::AddFormulaItem(int code) {
    if (IsFormulaItem(code)) m_slots[static_cast<std::size_t>(code - kFirstFormulaItem)].used = true;
}

void UserFormulaSet::RemoveFormulaItem(int code) {
    if (!IsFormulaItem(code)) return;
    UserFormulaSlot& slot = m_slots[static_cast<std::size_t>(code - kFirstFormulaItem)];
    // initialText survives the removal, so an item added again is still compared with the text
    // first handed in.
    slot.used = false;
    slot.displayText.Empty();
    slot.workingText.Empty();
    slot.references.clear();
}

void UserFormulaSet::ClearAll() {
    for (int j = 0; j < kSlotCount; ++j) RemoveFormulaItem(kFirstFormulaItem + j);
}
