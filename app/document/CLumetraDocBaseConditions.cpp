// The document's measuring conditions: observer and illuminants, the measurement type with its banks,
// the condition caption and the captions of the list columns.

#include <vector>

#include "CLumetraDocBase.h"
#include "CalculateColorControl.h"
#include "Devolux.h"
#include "DocumentStrings.h"

namespace {

// The pointer reaches into the selection's own list, so use it at once and do not keep it across a
// Clear or AddItem. An empty selection gives null, which callers must test.
const ItemMap* FirstEntry(const ListItemIterator& selection) {
    return selection.GetItems().empty() ? nullptr : &selection.GetItems().front();
}

CString Nanometres(int code) {
    CString text;
    text.Format("%dnm", code);
    return text;
}

}  // namespace

// Appends to the selection without clearing it. The first entry with the code supplies the name; a
// code that is not in the list is still added, with an empty name.
void CLumetraDocBase::SelectCondition(ListItemIterator& selection, const std::vector<ItemMap>& list, int code) {
    CString name;
    for (const ItemMap& entry : list) {
        if (entry.id == code) {
            name = entry.name;
            break;
        }
    }
    selection.AddItem(code, name);
}

// Gives -1 when no observer is selected. ReadConditions compares this value with the code in a
// file.
int CLumetraDocBase::GetObserver() const {
    const ItemMap* observer = FirstEntry(m_observers);
    return observer != nullptr ? observer->id : -1;
}

// The control takes just the first illuminant, while ApplyConditions hands the calculator the
// whole list. An empty selection leaves that setting of the control as it was.
void CLumetraDocBase::ApplyObserverAndIlluminant() {
    Devolux* control = InstrumentControl();
    if (control == nullptr) return;
    if (const ItemMap* observer = FirstEntry(m_observers)) control->setApplicationObserver(observer->id);
    if (const ItemMap* illuminant = FirstEntry(m_illuminants)) control->setApplicationIlluminant(illuminant->id);
}

// The caption is rebuilt and kept in m_conditionCaption even when show is false; the flag decides
// only whether it is displayed. An empty selection leaves the name blank inside its brackets.
void CLumetraDocBase::UpdateConditionText(bool show) {
    m_observers.First();
    m_illuminants.First();
    const ItemMap* observer = FirstEntry(m_observers);
    m_conditionCaption.Format("[%s : %s]  ", loadedString(DocumentStrings::kObserver).GetString(),
                              observer != nullptr ? observer->name.GetString() : "");
    CString illuminant;
    if (GetMeasurementType() == BANK_REFLECTANCE) {
        const ItemMap* first = FirstEntry(m_illuminants);
        illuminant.Format("[%s : %s] ", loadedString(DocumentStrings::kIlluminant).GetString(),
                          first != nullptr ? first->name.GetString() : "");
    } else {
        // Light-source data are not computed under an illuminant.
        illuminant.Format(" [%s : %s]", loadedString(DocumentStrings::kIlluminant).GetString(),
                          loadedString(DocumentStrings::kDefaultText).GetString());
    }
    m_conditionCaption += illuminant;
    if (show) ShowConditionText(m_conditionCaption);
}

// The bank count follows from the type: 2 for contrast, 3 for RGB, 5 for RGB contrast and 1 for
// other types. The calculator is updated before the catalogue is rebuilt, because the catalogue's
// entries are made with the calculator.
void CLumetraDocBase::SetMeasurementType(int measurementType) {
    int banks = 1;
    switch (measurementType) {
    case BANK_CONTRAST: banks = 2; break;
    case BANK_RGB: banks = 3; break;
    case BANK_RGB_CONTRAST: banks = 5; break;
    default: break;
    }
    // A conflict is reported by the bank; the rest still follows the document's own values.
    m_bank.SetBank(banks);
    m_bank.SetMeasurementType(measurementType);
    RefreshSheetCaptions();
    // The count is read back from the bank instead of taken from the local value, so the
    // calculator works with what the bank actually holds.
    m_pCalculator->updateColorSpaceList(static_cast<enumBANK>(measurementType), m_bank.GetBank());
    RebuildItemCatalogue();
}

// The tests run from the outside in, and each relies on the earlier ones having returned. Thus 550
// becomes "550nm", 1004 is a fixed column and 2500 is looked up among the instrument's properties.
CString CLumetraDocBase::GetColumnCaption(int code) {
    if (code < -10000 || code > 10000) return m_pCalculator->getColorSpaceShortName(CSerializeData::GetBaseItemCode(code));
    if (code <= 0 || code < 1000) return Nanometres(code);
    if (code < 2000) {
        // Only codes entered by FillFixedColumns are found here; 1006, for one, is not among them
        // and gives an empty caption.
        for (const ItemMap& column : m_fixedColumns) {
            if (column.id == code) return column.name;
        }
        return CString();
    }
    if (code < 3000) {
        std::vector<PropertyMap> properties;
        // Without a control the property list stays empty, so codes 2000 to 2999 have no caption
        // until an instrument control exists.
        if (Devolux* control = InstrumentControl()) control->getInstrumentProperty(properties);
        for (const PropertyMap& property : properties) {
            if (property.id == code) return property.caption;
        }
        return CString();
    }
    return Nanometres(code);
}
