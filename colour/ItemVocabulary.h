#pragma once
// The vocabulary one calculator works with: the observer, illuminant and colour-space lists with their
// Vocabrix names, the short names and display decimals of the items, the current list kind and the
// number of records. The colour-space list follows the list kind, which follows the measurement kind.

#include <map>
#include <vector>

#include "ItemMap.h"
#include "mfc/CString.h"

class ItemVocabulary {
public:
    static constexpr int kLightSourceList = 2;
    static constexpr int kObjectColourList = 3;

    // Builds the observer and illuminant lists and the colour-space list of the light-source kind
    // for two records.
    ItemVocabulary();

    const std::vector<ItemMap>& observerList() const { return m_observers; }
    const std::vector<ItemMap>& illuminantList() const { return m_illuminants; }
    const std::vector<ItemMap>& colorSpaceList() const { return m_colorSpaces; }
    int listKind() const { return m_listKind; }
    int recordCount() const { return m_recordCount; }

    // bank: the measurement kind of the document (0 .. 6); the light-source kinds 2, 4, 5 and 6 select
    // the light-source list, every other value the object-colour list.
    void updateColorSpaceList(int bank, int count);

    bool isAvailableIlluminant(int code) const;
    bool isEntryColorSpace(int code) const;
    bool isAvailableColorSpace(int code) const;
    CString getColorSpaceShortName(int code) const;
    int getSignificantFigure(int code) const;

private:
    void buildColorSpaceList();
    bool holdsColorSpace(int code) const;

    std::vector<ItemMap> m_observers;
    std::vector<ItemMap> m_illuminants;
    std::vector<ItemMap> m_colorSpaces;
    std::map<int, CString> m_shortNames;  // signed item code
    std::map<int, int> m_decimals;        // absolute item code; kept across rebuilds
    int m_listKind = kLightSourceList;
    int m_recordCount = 2;
};
