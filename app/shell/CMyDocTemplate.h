#pragma once
// The application's one document template (resource 10000: document, child frame and layout view).

#include "mfc/CMultiDocTemplate.h"

class CMyDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CMyDocTemplate)
public:
    CMyDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
};
