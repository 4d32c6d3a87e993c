/*
 * Keeps the elements in separately allocated nodes linked both ways, and hands out node addresses
 * as POSITION values, so reaching an element needs no search. Insertions go through InsertBefore
 * and InsertAfter, single removals through Unlink; these keep m_pNodeHead, m_pNodeTail and
 * m_nCount in step, with both ends null when the count is 0. A walk starts at GetHeadPosition or
 * GetTailPosition and goes on until the position is null. Checked tests for null only, so a
 * position must belong to this list.
 */
#pragma once
// CList: the MFC doubly linked list with POSITION handles. A POSITION stays valid until its element is
// removed. Reading the head or tail of an empty list, or through a null POSITION, throws
// CInvalidArgException.

#include "mfc/CException.h"
#include "mfc/CObject.h"
#include "mfc/Position.h"

// ARG_TYPE is how elements are passed in; each node holds its own TYPE copy. For pointer elements
// only the pointer is the list's: removal does not delete what it points to.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
protected:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // The block size is accepted but has no effect, as each node is allocated by itself.
    explicit CList(INT_PTR nBlockSize = 10) { (void)nBlockSize; }
    ~CList() override { RemoveAll(); }
    // A memberwise copy would share the nodes and delete them twice.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }

    TYPE& GetHead() { return Checked(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return Checked(m_pNodeHead)->data; }
    TYPE& GetTail() { return Checked(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return Checked(m_pNodeTail)->data; }

    TYPE RemoveHead() {
        CNode* node = Checked(m_pNodeHead);
        // Copied out first, because Unlink deletes the node that holds it.
        TYPE value = node->data;
        Unlink(node);
        return value;
    }
    TYPE RemoveTail() {
        CNode* node = Checked(m_pNodeTail);
        TYPE value = node->data;
        Unlink(node);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
    void AddHead(const CList* pNewList) {
        // Goes from tail to head to keep the source's order: {1, 2} put before {3} adds 2, then 1,
        // giving {1, 2, 3}. The source must be a different list, or the walk would keep meeting
        // the nodes it adds.
        for (CNode* n = pNewList->m_pNodeTail; n != nullptr; n = n->pPrev) AddHead(n->data);
    }
    void AddTail(const CList* pNewList) {
        for (CNode* n = pNewList->m_pNodeHead; n != nullptr; n = n->pNext) AddTail(n->data);
    }

    void RemoveAll() {
        for (CNode* n = m_pNodeHead; n != nullptr;) {
            // Read before the delete, as the link goes with the node.
            CNode* next = n->pNext;
            delete n;
            n = next;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }

    // Returns the current element and moves the position past it: on {A, B} the first call gives
    // A, the second gives B and leaves null, and a third throws. A caller may remove the returned
    // element through a saved copy of the old position.
    TYPE& GetNext(POSITION& rPosition) {
        CNode* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const {
        CNode* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& rPosition) {
        CNode* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const {
        CNode* node = Checked(FromPosition(rPosition));
        rPosition = ToPosition(node->pPrev);
        return node->data;
    }

    TYPE& GetAt(POSITION position) { return Checked(FromPosition(position))->data; }
    const TYPE& GetAt(POSITION position) const { return Checked(FromPosition(position))->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Checked(FromPosition(pos))->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(Checked(FromPosition(position))); }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
        CNode* before = FromPosition(position);
        // The element is copied before any link changes, so a copy that throws leaves the list as
        // it was.
        auto* node = new CNode{before, before ? before->pPrev : nullptr, TYPE(newElement)};
        if (before == nullptr) {
            node->pNext = m_pNodeHead;
            if (m_pNodeHead) m_pNodeHead->pPrev = node;
            else m_pNodeTail = node;
            m_pNodeHead = node;
        } else {
            // Putting X before B in {A, B} makes A point on to X; before A there is no
            // predecessor, so X becomes the head.
            if (before->pPrev) before->pPrev->pNext = node;
            else m_pNodeHead = node;
            before->pPrev = node;
        }
        ++m_nCount;
        return ToPosition(node);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
        CNode* after = FromPosition(position);
        // Mirror image of InsertBefore: a missing successor means the new node becomes the tail.
        auto* node = new CNode{after ? after->pNext : nullptr, after, TYPE(newElement)};
        if (after == nullptr) {
            node->pPrev = m_pNodeTail;
            if (m_pNodeTail) m_pNodeTail->pNext = node;
            else m_pNodeHead = node;
            m_pNodeTail = node;
        } else {
            if (after->pNext) after->pNext->pPrev = node;
            else m_pNodeTail = node;
            after->pNext = node;
        }
        ++m_nCount;
        return ToPosition(node);
    }

    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
        // The search begins behind startAfter, so passing the last result finds the next match: in
        // {5, 7, 5}, searching 5 gives the first element, then the third.
        CNode* n = startAfter ? FromPosition(startAfter)->pNext : m_pNodeHead;
        for (; n != nullptr; n = n->pNext) {
            if (n->data == searchValue) return ToPosition(n);
        }
        return nullptr;
    }
    POSITION FindIndex(INT_PTR nIndex) const {
        // The range check keeps the walk below from running off the end; its cost grows with the
        // index.
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        CNode* n = m_pNodeHead;
        while (nIndex-- > 0) n = n->pNext;
        return ToPosition(n);
    }

protected:
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* FromPosition(POSITION position) { return reinterpret_cast<CNode*>(position); }
    static CNode* Checked(CNode* node) {
        if (node == nullptr) AfxThrowInvalidArgException();
        return node;
    }
    // The neighbours, or the list's ends where there is none, are joined around the node before it
    // is deleted. Removing the only node sets both ends to null.
    void Unlink(CNode* node) {
        if (node->pPrev) node->pPrev->pNext = node->pNext;
        else m_pNodeHead = node->pNext;
        if (node->pNext) node->pNext->pPrev = node->pPrev;
        else m_pNodeTail = node->pPrev;
        delete node;
        --m_nCount;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};
