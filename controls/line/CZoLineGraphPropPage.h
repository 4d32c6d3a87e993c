#pragma once
// CZoLineGraphPropPage: the control's standard property page, the empty "General" page. It exchanges
// nothing; the control's own sheet holds its settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace zolinegraph {

class CZoLineGraphPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CZoLineGraphPropPage)
public:
    CZoLineGraphPropPage();

    class CZoLineGraphPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CZoLineGraphPropPageFactory factory;
    static const GUID guid;
};

}  // namespace zolinegraph
