#pragma once
// Inside the platform only: the step of a view's print job that starts each page, shared by printing and
// print preview.

class CDC;
class CPrintInfo;
class CView;

namespace gdi::detail {

// OnPrepareDC for the page m_nCurPage, then the page's drawing rectangle; false when the view ends the job
// before this page.
bool preparePrintPage(CView& view, CDC& dc, CPrintInfo& info);

}  // namespace gdi::detail
