#pragma once
// The mouse tools of the layout: the select tool (select, move, copy, resize, rubber band) and the rectangle
// tools that create a line, a round rectangle or an embedded control from the object toolbar. The tools
// live for the process; the current one is named by its shape number, and the state of one press-drag-
// release lives in static members shared by all tools.
//
// Sources: CDrawTool.cpp (base and tool list), CSelectTool.cpp, CRectTool.cpp, CRectToolComponent.cpp.

#include "win32/Geometry.h"

class CLumetraView;

class CDrawTool {
public:
    enum SelectMode { none, netSelect, move, size };
    // Tool shapes.
    static constexpr int kSelect = 0;
    static constexpr int kLine = 1;
    static constexpr int kRoundRect = 3;
    static constexpr int kComponent = 6;

    explicit CDrawTool(int shape) : m_shape(shape) {}
    CDrawTool(const CDrawTool&) = delete;
    CDrawTool& operator=(const CDrawTool&) = delete;

    virtual void OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonDblClk(CLumetraView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonUp(CLumetraView* pView, UINT nFlags, const CPoint& point);
    virtual void OnMouseMove(CLumetraView* pView, UINT nFlags, const CPoint& point);
    virtual void OnEditProperties(CLumetraView* pView);
    virtual void OnCancel();

    // The first tool of the list with the shape; null for none.
    static CDrawTool* FindTool(int shape);

    int m_shape;

    static int s_currentShape;
    static UINT c_nDownFlags;
    // Press point and last point in window coordinates.
    static CPoint c_down;
    static CPoint c_last;
    static SelectMode c_selectMode;
    static int c_nDragHandle;
    // The last point in logical units, snapped.
    static CPoint c_lastLogical;
    // A drag moved with the button down: a release with Ctrl copies.
    static bool c_bCopy;

protected:
    ~CDrawTool() = default;
};

class CSelectTool : public CDrawTool {
public:
    CSelectTool() : CDrawTool(kSelect) {}

    void OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnEditProperties(CLumetraView* pView) override;
};

class CRectTool : public CDrawTool {
public:
    explicit CRectTool(int shape) : CDrawTool(shape) {}

    void OnLButtonDown(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CLumetraView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CLumetraView* pView, UINT nFlags, const CPoint& point) override;

private:
    // The component tool's release: the placeholder becomes the control of the toolbar's current entry.
    void InsertComponent(CLumetraView* pView);
};
