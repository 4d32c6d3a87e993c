#pragma once
// Print preview without a screen: CView::OnFilePrintPreview draws each page the view prints into a picture
// of the page at the screen's resolution (white paper, the printer's paper size and orientation), through
// the same OnPrepareDC and OnPrint as printing. The pictures of the calling thread's last preview stay
// here until the next one.

#include <vector>

#include <QImage>

namespace gdi {

std::vector<QImage> lastPrintPreview();

}  // namespace gdi
