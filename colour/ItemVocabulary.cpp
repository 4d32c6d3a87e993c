/*
 * Builds the lists of codes and names a calculator offers and answers lookups on them. The
 * observer and illuminant lists are made once, while the colour-space list and the short names are
 * rebuilt from the shared item table at each updateColorSpaceList. The lookups search these
 * results and not the table, so their answers depend on the last rebuild. Decimals are the
 * exception: they accumulate over the rebuilds.
 */
#include "ItemVocabulary.h"

#include <algorithm>
#include <cstdlib>

#include "ItemCode.h"
#include "ItemVocabularyTable.h"
#include "mfc/VocabrixSession.h"
#include "VocabularyIds.h"

using namespace tintoric;

namespace {

// The order in which the illuminants are offered; 14 has a weighting table but no place in the list.
constexpr int kIlluminantOrder[] = {0, 1, 15, 2, 3, 12, 4, 13, 16, 17, 5, 6, 7, 8, 9, 10, 11, 101, 102, 103};

// Matches the signed code exactly, so 1001 does not find the difference -1001.
bool containsCode(const std::vector<ItemMap>& list, int code) {
    return std::any_of(list.begin(), list.end(), [code](const ItemMap& entry) { return entry.id == code; });
}

// Rows of these group codes name Y or Lv, u'v' with Y or Lv: they carry a short name of their own in
// each list kind although they are not listed.
bool isLuminanceGroupRow(int code) { return code == 1300 || code == 1301 || code == 1500 || code == 1501; }

}  // namespace

ItemVocabulary::ItemVocabulary() {
    {
        // The inner block ends this session before buildColorSpaceList opens its own.
        VocabrixSession vocabrix;
        const int observers[][2] = {{0, VocabularyIds::kNoObserver},
                                    {2, VocabularyIds::kObserver2Degree},
                                    {10, VocabularyIds::kObserver10Degree}};
        for (const auto& observer : observers)
            m_observers.push_back(ItemMap{observer[0], vocabrix.text(observer[1])});
        for (int code : kIlluminantOrder)
            m_illuminants.push_back(ItemMap{code, vocabrix.text(VocabularyIds::illuminantNameId(code))});
    }
    buildColorSpaceList();
}

void ItemVocabulary::updateColorSpaceList(int bank, int count) {
    m_listKind = (bank == 2 || bank == 4 || bank == 5 || bank == 6) ? kLightSourceList : kObjectColourList;
    m_recordCount = count;
    buildColorSpaceList();
}

void ItemVocabulary::buildColorSpaceList() {
    const ItemVocabularyRow* rows = ItemVocabularyTable::rows();
    VocabrixSession vocabrix;
    m_colorSpaces.clear();
    m_shortNames.clear();
    for (const ItemVocabularyRow* row = rows; row->code != 0; ++row) {
        // Kind 0 stands for both list kinds.
        const bool inThisKind = row->listKind == 0 || row->listKind == m_listKind;
        if (row->listed && inThisKind) {
            m_colorSpaces.push_back(ItemMap{row->code, vocabrix.text(row->nameId)});
            // A value and its difference share one entry under the absolute code.
            m_decimals[std::abs(row->code)] = row->decimals;
            m_shortNames[row->code] = vocabrix.text(row->shortNameId);
        } else if (row->listKind == 0 || (inThisKind && isLuminanceGroupRow(row->code))) {
            // These rows give a short name only. Thus 1402 can be named in the light-source list
            // too, where its listed row of kind 3 is skipped.
            m_shortNames[row->code] = vocabrix.text(row->shortNameId);
        }
    }
}

bool ItemVocabulary::isAvailableIlluminant(int code) const { return containsCode(m_illuminants, code); }

bool ItemVocabulary::isEntryColorSpace(int code) const {
    if (m_colorSpaces.empty())
        return false;
    // Relative luminance differences are offered wherever Y is, without entries of their own.
    return code == 1304 || code == 1305 || containsCode(m_colorSpaces, code);
}

bool ItemVocabulary::isAvailableColorSpace(int code) const {
    // The slot is cut from the absolute value and the sign put back: -21001 becomes 1001 and is
    // looked up as -1001.
    const int item = std::abs(code) % ItemCode::kSlotFactor;
    return containsCode(m_colorSpaces, code > 0 ? item : -item);
}

CString ItemVocabulary::getColorSpaceShortName(int code) const {
    const auto found = m_shortNames.find(code);
    return found != m_shortNames.end() ? found->second : CString();
}

int ItemVocabulary::getSignificantFigure(int code) const {
    if (!ItemCode::isSlotCode(code)) {
        if (code >= 301 && code <= 799)
            return 2;
        if (code >= 800 && code <= 899)
            return 5;
        if (code >= 900 && code <= 999)
            return 3;
        return 0;
    }
    // 21302 reduces to item 1302, which has 4 decimals; an item not found gives 0.
    const auto found = m_decimals.find(std::abs(ItemCode::itemOf(code)));
    return found != m_decimals.end() ? found->second : 0;
}
