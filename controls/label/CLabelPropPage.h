#pragma once
// CLabelPropPage: the label's standard property page, the empty "General" page. It exchanges nothing;
// the label's own sheet holds its settings.

#include "com/ui/COleObjectFactory.h"
#include "mfc/CPropertyPage.h"

namespace label {

class CLabelPropPage : public CPropertyPage {
    DECLARE_DYNCREATE(CLabelPropPage)
public:
    CLabelPropPage();

    class CLabelPropPageFactory : public COleObjectFactory {
    public:
        using COleObjectFactory::COleObjectFactory;
        BOOL UpdateRegistry(BOOL bRegister) override;
    };
    static CLabelPropPageFactory factory;
    static const GUID guid;
};

}  // namespace label
