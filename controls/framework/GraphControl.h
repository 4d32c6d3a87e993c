#pragma once
// The shell every graph control shares on top of the ActiveX control: it draws the whole picture into a
// memory bitmap on every paint and copies it 1:1 to the container, copies the last picture to the
// clipboard, exchanges its fonts as font objects, sets its captions from strings on a reset and runs its own
// property sheet with one page slot per page kind.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "com/ui/COleControl.h"
#include "framework/GraphFonts.h"
#include "mfc/CPropertyPage.h"

class CPropertySheet;

namespace graphfw {

// One page of a control's own property sheet.
struct GraphPage {
    GraphPage(int pageKind, std::unique_ptr<CPropertyPage> pageObject, UINT pageTitleId = 0,
              std::optional<CString> pageTitle = std::nullopt)
        : kind(pageKind), page(std::move(pageObject)), titleId(pageTitleId), title(std::move(pageTitle)) {}

    int kind = 0;
    std::unique_ptr<CPropertyPage> page;
    // The tab's title as a string id; 0: `title`, even an empty one, or without it the page's own.
    UINT titleId = 0;
    std::optional<CString> title;
};

class CGraphControl : public COleControl {
    DECLARE_DYNAMIC(CGraphControl)
public:
    // The drawing is always the whole control: rcInvalid is not used.
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;
    void OnResetState() override;

    // Puts the last drawing (or, before the first one, the window's size) on the clipboard as a bitmap.
    void copyToClipboard();

    // What a page calls when its values are applied (OK or Apply): the control takes them, redraws and is
    // modified.
    void applyPage(int kind);
    // The page of an open property sheet, null while none is open.
    CPropertyPage* pageOfKind(int kind) const;

    // (0, 0, w, h) of the last drawing; empty before the first one.
    const CRect& lastDrawRect() const { return m_rcLastDraw; }

protected:
    // The background of the whole picture, as an OLE colour.
    virtual OLE_COLOR graphBackColor() = 0;
    // Whether the picture starts from the container's own pixels under the control instead of the
    // background fill, so that the container shows through.
    virtual bool showsContainerBeneath() { return false; }
    // Whether the picture goes out with a plain BitBlt rather than a 1:1 StretchBlt.
    virtual bool copiesOutPlainly() { return false; }
    // Lays the elements out on rect (0, 0, w, h), pushes colours and ranges into them and draws them.
    virtual void drawGraph(CDC* pMemDC, const CRect& rect) = 0;
    // Sets the captions from the control's strings after a reset.
    virtual void resetCaptions() {}
    // Copies a page's values into the properties and elements.
    virtual void takePageValues(int kind, CPropertyPage* page) = 0;

    // Runs the control's own sheet titled with string sheetTitleId over the pages, in order; every page
    // sits in the slot of its kind while the sheet runs. IDOK or IDCANCEL.
    INT_PTR runPropertySheet(UINT sheetTitleId, std::vector<GraphPage> pages);
    // The same for a sheet titled with a text; titleStyle PSH_PROPTITLE puts the word for properties in
    // front of it.
    INT_PTR runPropertySheet(const CString& sheetTitle, UINT titleStyle, std::vector<GraphPage> pages);

private:
    INT_PTR runSheet(CPropertySheet& sheet, std::vector<GraphPage>& pages);

    CRect m_rcLastDraw;
    bool m_drawn = false;
    std::vector<std::pair<int, CPropertyPage*>> m_pageSlots;
};

}  // namespace graphfw
