#pragma once
// CZoVaroXYGraphPropPage: the control's standard property page, the empty "General" page. It exchanges
// nothing; the control's own sheet holds its settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace zovaroxygraph {

class CZoVaroXYGraphPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CZoVaroXYGraphPropPage)
public:
    CZoVaroXYGraphPropPage();

    class CZoVaroXYGraphPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CZoVaroXYGraphPropPageFactory factory;
    static const GUID guid;
};

}  // namespace zovaroxygraph
