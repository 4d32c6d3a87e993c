#pragma once
// The item vocabulary: every colour item the library names, with its Vocabrix name ids, display
// decimals and the item list it belongs to. Row order is the order of the colour-space list, and for a
// code found in several rows the last row built gives the decimals.

#include <cstdint>

struct ItemVocabularyRow {
    std::int32_t code;         // item code without slot, signed; 0 ends the table
    std::int32_t nameId;       // Vocabrix string id of the name
    std::int32_t shortNameId;  // Vocabrix string id of the short name
    std::int32_t decimals;     // decimals to display
    std::int32_t listKind;     // 0 both lists, 2 light-source list only, 3 object-colour list only
    bool listed;               // the row enters the colour-space list
};

class ItemVocabularyTable {
public:
    static constexpr int kConstantRows = 130;
    static constexpr int kFilledRows = 116;
    static constexpr int kRows = kConstantRows + kFilledRows;

    // The whole table, kRows rows and the end row. The rows after the constant ones are filled the
    // first time this is called in the process and never change afterwards.
    static const ItemVocabularyRow* rows();
};
