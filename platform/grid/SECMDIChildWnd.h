#pragma once
// The toolkit's MDI child frame: its client area holds the frame's pane (a view or a tab window) and the
// layout nodes docked around it. A layout node is a window of the frame placed by the frame's layout:
// docked at a side with a size (its height at the top and bottom, its width at the left and right), or
// floating at a rectangle of the screen, shown or hidden.
//
// A node docked at the top starts 2 pixels below the client area's top (the gripper line above it), so
// that where a node sits can be told from its rectangle.

#include <memory>
#include <vector>

#include "mfc/CMDIChildWnd.h"
#include "mfc/CString.h"

class SECDockingNode {
public:
    enum Side { dockTop = 0, dockBottom = 1, dockLeft = 2, dockRight = 3, floating = 4 };

    SECDockingNode(CWnd* pWnd, LPCTSTR lpszCaption) : m_pWnd(pWnd), m_caption(lpszCaption ? lpszCaption : "") {}

    CWnd* GetWindow() const { return m_pWnd; }
    const CString& GetCaption() const { return m_caption; }
    Side GetSide() const { return m_side; }
    int GetSize() const { return m_nSize; }
    // Screen coordinates, while floating.
    const CRect& GetFloatRect() const { return m_floatRect; }
    BOOL IsVisible() const { return m_bVisible; }

private:
    friend class SECMDIChildWnd;

    CWnd* m_pWnd;
    CString m_caption;
    Side m_side = dockTop;
    int m_nSize = 0;
    CRect m_floatRect;
    BOOL m_bVisible = TRUE;
};

class SECMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(SECMDIChildWnd)
public:
    // Docked nodes get this size when none is given.
    static constexpr int kDefaultNodeSize = 150;
    // The line between the client area's top and a node docked there.
    static constexpr int kTopGap = 2;

    SECMDIChildWnd();
    ~SECMDIChildWnd() override;

    // A node for a window of the frame, docked at the top with the default size; the frame owns it.
    SECDockingNode* CreateLayoutNode(CWnd* pWnd, LPCTSTR lpszCaption);
    BOOL DockLayoutNode(SECDockingNode* pNode, SECDockingNode::Side side, int nSize = kDefaultNodeSize);
    BOOL FloatLayoutNode(SECDockingNode* pNode, const RECT& rcScreen);
    void ShowLayoutNode(SECDockingNode* pNode, BOOL bShow);
    // The node's rectangle in the frame's client coordinates.
    CRect GetLayoutNodeRect(const SECDockingNode* pNode) const;
    // Places the nodes' windows and the pane in the client area.
    void RecalcLayout();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<SECDockingNode>> m_nodes;
};
