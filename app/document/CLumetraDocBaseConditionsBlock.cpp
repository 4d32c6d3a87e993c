// The conditions block of document and template files: the observer and three illuminant slots, each a
// code and a name.

#include "ApplicationValues.h"
#include "CLumetraDocBase.h"
#include "CalculateColorControl.h"
#include "MainWindowDisplay.h"
#include "mfc/CArchive.h"

namespace {

constexpr int kSlots = 3;

struct Condition {
    int code = 0;
    CString name;
};

// The calculator's name of a code, or the given one when the calculator does not list the code.
CString ListedName(const std::vector<ItemMap>& list, int code, const CString& name) {
    for (const ItemMap& entry : list) {
        if (entry.id == code) return entry.name;
    }
    return name;
}

}  // namespace

// The block has a fixed size and holds no count: one code and name for the observer, then exactly
// three pairs for the illuminants. ReadConditions depends on this, so unused slots are written too
// and illuminants after the third are not stored.
void CLumetraDocBase::WriteConditions(CArchive& ar) {
    const std::vector<ItemMap>& observers = m_observers.GetItems();
    const ItemMap observer = observers.empty() ? ItemMap{} : observers.front();
    ar << observer.id << observer.name;
    const std::vector<ItemMap>& illuminants = m_illuminants.GetItems();
    // Code 0 marks an empty slot. With two illuminants selected, the third slot is written as 0
    // with the calculator's name for that code, or an empty name if it lists none.
    const CString noIlluminant = ListedName(m_pCalculator->getIlluminantList(), 0, CString());
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot < static_cast<int>(illuminants.size())) {
            ar << illuminants[static_cast<std::size_t>(slot)].id << illuminants[static_cast<std::size_t>(slot)].name;
        } else {
            ar << 0 << noIlluminant;
        }
    }
}

// The whole block is read before anything is decided, so the archive stands behind it even when
// the result is false. A refusal leaves the document's observer and illuminants unchanged.
bool CLumetraDocBase::ReadConditions(CArchive& ar, bool compare) {
    Condition observer;
    ar >> observer.code >> observer.name;
    Condition slots[kSlots];
    for (Condition& slot : slots) ar >> slot.code >> slot.name;

    if (compare && !m_listManager.CheckAllData(false)) {
        // Data without spectra cannot be computed under other conditions.
        bool same = observer.code == GetObserver();
        const std::vector<ItemMap>& current = m_illuminants.GetItems();
        for (int slot = 0; slot < kSlots && same; ++slot) {
            // A slot the document does not have counts as 0, just as WriteConditions stores it. A
            // document with the single illuminant 5 therefore matches 5, 0, 0 but not 5, 7, 0.
            const int code = slot < static_cast<int>(current.size()) ? current[static_cast<std::size_t>(slot)].id : 0;
            same = slots[slot].code == code;
        }
        if (!same) return false;
    }

    const std::vector<ItemMap> observers = m_pCalculator->getObserverList();
    const std::vector<ItemMap> illuminants = m_pCalculator->getIlluminantList();
    m_observers.Clear();
    m_observers.AddItem(observer.code, ListedName(observers, observer.code, observer.name));
    m_illuminants.Clear();
    // Empty slots are added as well, so the list has three entries after reading and each position
    // keeps its slot number. RebuildItemCatalogue relies on this and skips the zero codes.
    for (const Condition& slot : slots) m_illuminants.AddItem(slot.code, ListedName(illuminants, slot.code, slot.name));
    ApplyConditions();
    return true;
}

// Brings the calculator, the instrument control, the caption and the status display in line with
// the two selections. Call it after changing either of them, since the lists alone do not reach
// the calculator or the control.
void CLumetraDocBase::ApplyConditions() {
    m_pCalculator->setObserverAndIlluminant(&m_observers, &m_illuminants);
    ApplyObserverAndIlluminant();
    UpdateConditionText(true);
    if (MainWindowDisplay* display = GetMainWindowDisplay()) {
        display->UpdateStatusStates(InstrumentControl(), CString(), IsInstrumentConnected(), 0);
    }
}
