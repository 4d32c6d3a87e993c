#pragma once
// CImagoraPropPage: the viewer's standard property page, the empty "General" page. It exchanges nothing;
// the mark page holds the viewer's settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace imagora {

class CImagoraPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CImagoraPropPage)
public:
    CImagoraPropPage();

    class CImagoraPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CImagoraPropPageFactory factory;
    static const GUID guid;
};

}  // namespace imagora
