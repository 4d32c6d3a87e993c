#pragma once
// The toolkit's layout splitter: up to 2 x 2 panes, each holding a layout node, and a bar between them.
// With nodes in panes (0, 0) and (0, 1) it lies side by side, with (0, 0) and (1, 0) stacked. Its two
// position values are where the bar stands from the node's left edge when side by side and from its top
// edge when stacked, in pixels; 0 puts the bar at a third of the extent. The splitter's window is the bar:
// the person drags it with the mouse, and the panes follow while it moves.

#include "grid/SECLayoutNode.h"

class SECLayoutNodeSplitter : public CWnd, public SECLayoutNode {
    DECLARE_DYNAMIC(SECLayoutNodeSplitter)
public:
    // As wide as a Windows splitter bar, so that the mouse finds it.
    static constexpr int kBarWidth = 7;

    BOOL Create(CWnd* pParentWnd, const RECT& rect, DWORD dwStyle, UINT nID);

    // The node takes the pane; a pane holds one node.
    void AddPane(int row, int col, SECLayoutNode* pNode);
    void RemovePane(int row, int col);
    SECLayoutNode* GetPane(int row, int col) const;

    // The splitter's own settings (kept; the model draws nothing).
    void SetSplitterFlags(DWORD flags) { m_flags = flags; }
    DWORD GetSplitterFlags() const { return m_flags; }

    void GetSplitterPositions(int& first, int& second) const {
        first = m_positions[0];
        second = m_positions[1];
    }
    void SetSplitterPositions(int first, int second) {
        m_positions[0] = first;
        m_positions[1] = second;
    }

    // Lays out the panes in the rectangle and moves the splitter window over the bar between them.
    void RecalcLayout(const CRect& rect) override;
    // Takes the positions that are not 0, then lays out again in the current rectangle.
    virtual LRESULT RecalcLayout(int first, int second);

    // The bar's rectangle in the coordinates of the node's rectangle (its window's parent); empty with one
    // pane.
    CRect GetBarRect() const { return m_barRect; }
    bool IsStacked() const { return m_panes[1][0] != nullptr && m_panes[0][1] == nullptr; }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Moves the bar so that the point (the bar's client coordinates) stays where it was grabbed.
    void DragTo(CPoint point);

    SECLayoutNode* m_panes[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    int m_positions[2] = {0, 0};
    DWORD m_flags = 0;
    CRect m_barRect;
    // Where the bar was grabbed, in its client coordinates, while the person drags it.
    bool m_dragging = false;
    CPoint m_grab;
};
