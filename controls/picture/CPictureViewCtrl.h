#pragma once
// CPictureViewCtrl: the picture viewer. It shows a JPEG or Windows bitmap picture scaled to fit with its
// aspect ratio kept, marks the measuring position on it, and reports a double-click on the picture as
// ChangeMesPos with the position relative to the picture; the container moves the mark. It draws straight
// into the container's device context.

#include <array>
#include <memory>

#include "CSpotMark.h"
#include "com/ui/COleControl.h"

namespace imagora {

class ImagePropPage;

class CPictureViewCtrl : public COleControl {
    DECLARE_DYNCREATE(CPictureViewCtrl)
    BEGIN_OLEFACTORY(CPictureViewCtrl)
    END_OLEFACTORY(CPictureViewCtrl)
public:
    CPictureViewCtrl();
    ~CPictureViewCtrl() override;
    CPictureViewCtrl(const CPictureViewCtrl&) = delete;
    CPictureViewCtrl& operator=(const CPictureViewCtrl&) = delete;

    void DoPropExchange(CPropExchange* pPX) override;
    void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid) override;

    // Dispatch methods.
    void AboutBox();
    void copyToClipboard();
    void setPath(LPCTSTR strPath);
    void setMesPosition(float fX, float fY);
    long setMarkSize(long nSzMark);
    void clearMark();
    BSTR openFile();
    void clearFile();
    void showProperty();
    void setMarkID(long nID);
    void setMarkColor(OLE_COLOR clrMark);
    void setBmpFile(unsigned long hHandle);

    // What the mark page applies: the control takes its mark and size, redraws and is modified.
    void applyMarkPage(const ImagePropPage& page);

    // Properties.
    LONG m_markSize = 10;
    OLE_COLOR m_markColor;
    LONG m_markId = 0;

protected:
    void OnPropertyChanged();
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_DISPATCH_MAP()
    // The empty "General" page, the one page listed for a container's property frame.
    DECLARE_PROPPAGEIDS(CPictureViewCtrl)
    DECLARE_EVENT_MAP()
    DECLARE_MESSAGE_MAP()

private:
    // Loads the picture of the path, replacing the one shown. False when the path names no picture or a
    // bitmap file that cannot be read; a JPEG that cannot be read throws the archive exception.
    bool loadPicture(const CString& path);
    // Takes the bitmap as the picture, deleting the one before.
    void takePicture(HBITMAP picture);
    void deletePicture();
    const CSpotMark& currentMark() const;

    HBITMAP m_picture = nullptr;
    CString m_path;
    // Fractions of the drawn picture's width and height; FLT_MAX: no mark.
    float m_markX;
    float m_markY;
    std::array<std::unique_ptr<CSpotMark>, 3> m_marks;

    // The last drawing: its rectangle and, inside it, where the picture went and how large it was drawn.
    CRect m_rcDraw;
    bool m_drawn = false;
    int m_pictureX = 0;
    int m_pictureY = 0;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};

}  // namespace imagora
