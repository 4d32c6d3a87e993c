#pragma once
// The window of a document as its file's header records it: the list panel's place, and the window
// pictured in the header's preview. The application's child frame implements it.

class CArchive;
class CDocument;
class CWnd;

class DocumentPanelFrame {
public:
    // Storing: the panel's place. Loading: a record that fits a screen, applied to the frame.
    virtual void SerializeTreeListLayout(CArchive& ar) = 0;
    virtual CWnd* PictureWindow() = 0;

protected:
    DocumentPanelFrame() = default;
    DocumentPanelFrame(const DocumentPanelFrame&) = default;
    DocumentPanelFrame& operator=(const DocumentPanelFrame&) = default;
    ~DocumentPanelFrame() = default;
};

// The frame of the first of the document's views that has one; null without.
DocumentPanelFrame* DocumentPanelFrameOf(CDocument* document);
