#pragma once
// The toolkit's layout nodes: a node has a rectangle (parent client coordinates) and lays out what it
// holds in it. A window node moves its window there; a splitter node (SECLayoutNodeSplitter.h) divides its
// rectangle among the nodes in its panes. A layout factory makes the nodes and owns them.

#include <memory>
#include <vector>

#include "mfc/CWnd.h"

class SECLayoutNode {
public:
    virtual ~SECLayoutNode() = default;

    // Lays out what the node holds in the rectangle and remembers it.
    virtual void RecalcLayout(const CRect& rect) { m_rect = rect; }
    const CRect& GetCurrentRect() const { return m_rect; }

private:
    CRect m_rect;
};

// A node that places one window (not owned).
class SECLayoutNodeWnd : public SECLayoutNode {
public:
    explicit SECLayoutNodeWnd(CWnd* pWnd) : m_pWnd(pWnd) {}
    void RecalcLayout(const CRect& rect) override;
    CWnd* GetWnd() const { return m_pWnd; }

private:
    CWnd* m_pWnd;
};

// Makes layout nodes and frees them with itself.
class SECLayoutFactory {
public:
    SECLayoutFactory() = default;
    SECLayoutFactory(const SECLayoutFactory&) = delete;
    SECLayoutFactory& operator=(const SECLayoutFactory&) = delete;

    // A node of the class (default-constructible, derived from SECLayoutNode).
    template <class Node>
    Node* CreateNode() {
        auto node = std::make_unique<Node>();
        Node* raw = node.get();
        m_nodes.push_back(std::move(node));
        return raw;
    }
    SECLayoutNodeWnd* CreateNodeWnd(CWnd* pWnd) {
        m_nodes.push_back(std::make_unique<SECLayoutNodeWnd>(pWnd));
        return static_cast<SECLayoutNodeWnd*>(m_nodes.back().get());
    }

private:
    std::vector<std::unique_ptr<SECLayoutNode>> m_nodes;
};
