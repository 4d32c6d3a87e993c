#pragma once
// The item page of label, picture and pseudo-colour objects. A label chooses whether it shows a target or
// a sample, the item (from the target or the sample items) and, for a sample, the text mode. A picture or
// pseudo-colour object chooses only the source. Targets may be taken from the unlinked targets.

#include <vector>

#include "ItemMap.h"
#include "mfc/CComboBox.h"
#include "mfc/CPropertyPage.h"

class CDrawOleObj;
class CLumetraDoc;

class CLabelItemSetPropPage : public CPropertyPage {
public:
    enum { IDD = 3201 };
    static constexpr int kTargetItemCombo = 3202;
    static constexpr int kValuesRadio = 3203;
    static constexpr int kNamedValuesRadio = 3204;
    static constexpr int kTargetRadio = 3205;
    static constexpr int kSampleRadio = 3206;
    static constexpr int kSampleItemCombo = 3207;
    static constexpr int kTextModeCaption = 3208;
    static constexpr int kUnlinkedCheck = 1017;
    static constexpr BYTE kLabelMode = 0;
    static constexpr BYTE kSourceMode = 1;

    // A label object with the items offered for targets and for samples.
    CLabelItemSetPropPage(const std::vector<ItemMap>& targetItems, const std::vector<ItemMap>& sampleItems,
                          CDrawOleObj* pObject, CLumetraDoc* pDoc);
    // A picture or pseudo-colour object.
    CLabelItemSetPropPage(CDrawOleObj* pObject, CLumetraDoc* pDoc);

    // The source (0 targets, 1 or 2 samples) of a label, picture or pseudo-colour object; 1 for others.
    static int SourceOf(CDrawOleObj* pObject);
    static void SetSourceOf(CDrawOleObj* pObject, int source);

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnTargetSource();
    void OnSampleSource();
    void OnTextMode();
    void OnChanged();

    DECLARE_MESSAGE_MAP()

private:
    void ShowTextMode(bool show);
    void EnableControl(int id, bool enable);
    static void Fill(CComboBox& combo, const std::vector<ItemMap>& items);

    std::vector<ItemMap> m_targetItems;
    std::vector<ItemMap> m_sampleItems;
    int m_nItemId;
    CDrawOleObj* m_pObject;
    int m_nTextMode = 0;
    CLumetraDoc* m_pDocument;
    BYTE m_mode;
    int m_nSource = 1;
    int m_bUnlinked = 0;
    CComboBox m_targetCombo;
    CComboBox m_sampleCombo;
};
