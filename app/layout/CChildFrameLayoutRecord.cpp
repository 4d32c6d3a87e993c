// Where the list panel sits, how large it is and whether it is shown, kept in the header of the document
// file.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "CChildFrame.h"
#include "PanelLayoutRecord.h"
#include "mfc/CArchive.h"

namespace {

// Sides of the record; anything else read from a file floats the panel.
constexpr short kTop = 0;
constexpr short kBottom = 1;
constexpr short kLeft = 2;
constexpr short kRight = 3;
constexpr short kFloating = 4;

// A corner of a rectangle read from a file, kept in range however large the stored size.
int FarEdge(int origin, int extent) {
    const std::int64_t edge = std::int64_t{origin} + extent;
    return static_cast<int>(std::clamp<std::int64_t>(edge, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int CChildFrame::SideOf(const CRect& node, const CRect& client) {
    if (node.left == client.left) {
        if (node.top == client.top + kTopGap) return node.right == client.right ? kTop : kLeft;
        return node.right == client.right ? kBottom : kLeft;
    }
    return node.right == client.right ? kRight : kFloating;
}

void CChildFrame::SerializeTreeListLayout(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect client;
        GetClientRect(&client);
        CRect screen;
        m_treeList.GetWindowRect(&screen);
        int first = 0;
        int second = 0;
        m_treeList.GetLayoutSizes(first, second);
        const short side = static_cast<short>(SideOf(GetLayoutNodeRect(m_pTreeListNode), client));
        int width = screen.Width();
        int height = screen.Height();
        // A docked panel keeps the size the person gave it: a frame that is not maximised shows it as a share
        // of a client area that may be another size only for the moment (restored, tiled, being closed).
        if (m_pTreeListNode != nullptr && m_pTreeListNode->GetSide() != SECDockingNode::floating) {
            if (side == kTop || side == kBottom) height = m_pTreeListNode->GetGivenSize();
            if (side == kLeft || side == kRight) width = m_pTreeListNode->GetGivenSize();
        }
        ar << static_cast<short>(IsTreeListVisible() ? 1 : 0) << side;
        ar << static_cast<int>(screen.left) << static_cast<int>(screen.top) << width << height;
        ar << first << second;
        return;
    }
    ShowTreeList(true);
    short visible = 0;
    short side = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int first = 0;
    int second = 0;
    ar >> visible >> side >> left >> top >> width >> height >> first >> second;
    switch (side) {
    case kTop: DockLayoutNode(m_pTreeListNode, SECDockingNode::dockTop, height); break;
    case kBottom: DockLayoutNode(m_pTreeListNode, SECDockingNode::dockBottom, height); break;
    case kLeft: DockLayoutNode(m_pTreeListNode, SECDockingNode::dockLeft, width); break;
    case kRight: DockLayoutNode(m_pTreeListNode, SECDockingNode::dockRight, width); break;
    default: FloatLayoutNode(m_pTreeListNode, CRect(left, top, FarEdge(left, width), FarEdge(top, height))); break;
    }
    m_treeList.SetLayoutFirstSize(first, second);
    int none = 0;
    int alsoNone = 0;
    m_treeList.SetLayoutSecondSize(none, alsoNone);
    ShowTreeList(visible == 1);
}

void CChildFrame::SerializeNoTreeListLayout(CArchive& ar) {
    if (ar.IsStoring()) {
        PanelLayoutRecord::Frameless().Write(ar);
        return;
    }
    short flag = 0;
    int value = 0;
    ar >> flag >> flag;
    for (int i = 0; i < 6; ++i) ar >> value;
}
