#pragma once
// The toolkit's MDI child frame: its client area holds the frame's pane (a view or a tab window) and the
// layout nodes docked around it. A layout node is a window of the frame placed by the frame's layout:
// docked at a side with a size (its window's height at the top and bottom, its width at the left and
// right), or floating at a rectangle of the screen (its window's), shown or hidden.
//
// Each node has a caption above its window, which the person drags to another side of the frame to dock
// the node there, or elsewhere to float it there; an outline shows where it would go while it is dragged.
// Between a docked node and the pane lies a bar the person drags to size the node. A floating node lies
// over the pane, inside the frame and as much of it as the main window shows.
//
// A docked node keeps its share of a frame that is not maximised: when the frame's client area grows or
// shrinks (restored, tiled, sized), the node's size follows in proportion to the size it was given (or
// dragged to) for the client area then. Maximised, the frame fills the main window, whose bars come and go:
// the node keeps the size it was given, its share of the client area as it is. A size given while the frame
// is being made counts for the size the frame is made at (maximised, say).
//
// A node docked at the top starts 2 pixels below the client area's top (the gripper line above it), so
// that where a node sits can be told from its rectangle.

#include <memory>
#include <vector>

#include "grid/SECLayoutNode.h"
#include "mfc/CMDIChildWnd.h"
#include "mfc/CString.h"

// A layout node of the frame's docking layout: the window it places, where and whether it is shown.
class SECDockingNode;
class SECMDIChildWnd;

// The caption above a node's window: the node's caption text; the person drags the node by it.
class SECDockingNodeCaption : public CWnd {
public:
    SECDockingNodeCaption(SECMDIChildWnd* pFrame, SECDockingNode* pNode) : m_pFrame(pFrame), m_pNode(pNode) {}

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The point (client coordinates) is far enough from where the caption was grabbed to be a drag.
    bool Moved(CPoint point) const;
    // The drag ends: its outline goes.
    void EndDrag();

    SECMDIChildWnd* m_pFrame;
    SECDockingNode* m_pNode;
    bool m_dragging = false;
    // Where the caption was grabbed, in its client coordinates.
    CPoint m_grab;
};

class SECDockingNode : public SECLayoutNodeWnd {
public:
    enum Side { dockTop = 0, dockBottom = 1, dockLeft = 2, dockRight = 3, floating = 4 };

    SECDockingNode(CWnd* pWnd, LPCTSTR lpszCaption) : SECLayoutNodeWnd(pWnd), m_caption(lpszCaption ? lpszCaption : "") {}

    CWnd* GetWindow() const { return GetWnd(); }
    const CString& GetCaption() const { return m_caption; }
    Side GetSide() const { return m_side; }
    int GetSize() const { return m_nSize; }
    // The size the node was docked or dragged to: what GetSize shows while the frame is maximised or its
    // client area is as large as then, a share of the client area otherwise.
    int GetGivenSize() const { return m_nGivenSize; }
    // Screen coordinates, while floating.
    const CRect& GetFloatRect() const { return m_floatRect; }
    BOOL IsVisible() const { return m_bVisible; }
    // The caption window above the node's window; null before the frame has a window.
    CWnd* GetCaptionWnd() const { return m_captionWnd.get(); }

private:
    friend class SECMDIChildWnd;

    std::unique_ptr<SECDockingNodeCaption> m_captionWnd;
    CString m_caption;
    Side m_side = dockTop;
    int m_nSize = 0;
    // The size as given and the client area's extent across the side it was given for (0 until known).
    int m_nGivenSize = 0;
    int m_nGivenExtent = 0;
    CRect m_floatRect;
    BOOL m_bVisible = TRUE;
};

class SECMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(SECMDIChildWnd)
public:
    // Docked nodes get this size when none is given: with its caption and its sizing bar a node then takes
    // 150 pixels of the client area.
    static constexpr int kDefaultNodeSize = 130;
    // The line between the client area's top and a node docked there.
    static constexpr int kTopGap = 2;
    // The caption above a node's window, and the bar between a docked node and the pane.
    static constexpr int kCaptionHeight = 16;
    static constexpr int kSizingBar = 4;
    // A node dropped this near a side of the client area (or nearer than a fifth of it) docks there.
    static constexpr int kDockZone = 32;

    SECMDIChildWnd();
    ~SECMDIChildWnd() override;

    // A node for a window of the frame, docked at the top with the default size; the frame owns it.
    SECDockingNode* CreateLayoutNode(CWnd* pWnd, LPCTSTR lpszCaption);
    BOOL DockLayoutNode(SECDockingNode* pNode, SECDockingNode::Side side, int nSize = kDefaultNodeSize);
    BOOL FloatLayoutNode(SECDockingNode* pNode, const RECT& rcScreen);
    void ShowLayoutNode(SECDockingNode* pNode, BOOL bShow);
    // The node's rectangle in the frame's client coordinates: its caption and its window when docked, its
    // window when floating.
    CRect GetLayoutNodeRect(const SECDockingNode* pNode) const;
    // Where the node's window lies in the frame's client coordinates.
    CRect GetLayoutNodeWindowRect(const SECDockingNode* pNode) const;
    // The bar between a docked, shown node and the pane (client coordinates); empty for others.
    CRect GetSizingBarRect(const SECDockingNode* pNode) const;
    // Places the nodes' windows and the pane in the client area.
    void RecalcLayout();

    // The node's caption was dragged and let go at the screen point, grabbed at `grab` of the caption:
    // near a side of the client area the node docks there, elsewhere it floats where it was let go.
    void DropLayoutNode(SECDockingNode* pNode, CPoint ptScreen, CPoint grab);
    // Where a drop there puts the node's window (frame client coordinates): what the outline shows while
    // the person drags. A floating node takes the size it floated at before, else its window's, made to fit
    // in the area the frame shows of its client area, from where it was let go (shifted back in where no
    // room is left for a third of that area).
    CRect GetDropRect(SECDockingNode* pNode, CPoint ptScreen, CPoint grab) const;
    // The outline of a node being dragged (frame client coordinates); empty while none is drawn.
    CRect GetDragOutline() const { return m_dragOutline; }
    // Draws the outline of the rectangle, or takes it away with an empty one.
    void ShowDragOutline(const CRect& rect);

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT EraseAroundChildren(HDC dc, LPARAM lParam);
    // A node's side and size for a drop at the point; floating when no side is near.
    struct Drop {
        SECDockingNode::Side side = SECDockingNode::floating;
        int size = 0;
        CRect floatRect;  // screen coordinates
    };
    Drop PlaceForDrop(const SECDockingNode* pNode, CPoint ptScreen, CPoint grab) const;
    // A node's rectangle docked at the side with the size (frame client coordinates): caption and window.
    CRect DockedRect(SECDockingNode::Side side, int size) const;
    // The client area's extent across the side (its height for the top and bottom, its width for the left and
    // right); 0 without a window or while minimised.
    int ClientExtent(SECDockingNode::Side side) const;
    // The part of the client area the frame shows inside its parent, in screen coordinates.
    CRect ShownClientRect() const;
    void MakeCaption(SECDockingNode* pNode);
    SECDockingNode* SizingBarAt(CPoint point) const;
    // Sizes the node whose bar is being dragged so that the bar follows the point (client coordinates).
    void SizeTo(CPoint point);

    std::vector<std::unique_ptr<SECDockingNode>> m_nodes;
    // The node whose sizing bar the person drags, and where in the bar it was grabbed.
    SECDockingNode* m_pSizing = nullptr;
    CPoint m_sizingGrab;
    CRect m_dragOutline;
    // While LoadFrame makes the frame.
    bool m_bMaking = false;
};
