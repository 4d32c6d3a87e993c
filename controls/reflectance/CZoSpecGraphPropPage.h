#pragma once
// CZoSpecGraphPropPage: the control's standard property page, the empty "General" page. It exchanges
// nothing; the control's own sheet holds its settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace zospectralgraph {

class CZoSpecGraphPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CZoSpecGraphPropPage)
public:
    CZoSpecGraphPropPage();

    class CZoSpecGraphPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CZoSpecGraphPropPageFactory factory;
    static const GUID guid;
};

}  // namespace zospectralgraph
