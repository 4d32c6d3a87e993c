#pragma once
// CChronolaPropPage: the control's standard property page, the empty "General" page. It exchanges
// nothing; the control's own sheet holds its settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace chronola {

class CChronolaPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CChronolaPropPage)
public:
    CChronolaPropPage();

    class CChronolaPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CChronolaPropPageFactory factory;
    static const GUID guid;
};

}  // namespace chronola
