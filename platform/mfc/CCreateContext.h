#pragma once
// What a frame needs to make its view for a document.

#include "mfc/CObject.h"

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// The private message with which a frame asks its views for their first update.
constexpr unsigned WM_INITIALUPDATE = 0x0364;
