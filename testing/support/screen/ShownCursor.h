#pragma once
// The cursor the X server shows, as a person sees it wherever the pointer is, and each change of it while
// the test's thread was busy with the program (a long command): read from a connection of the test's own
// through the XFixes extension, which tells every change of the shown cursor as it happens.

#include <QImage>

#include <vector>

namespace testing_support {

class ShownCursor {
public:
    // A cursor as the server shows it: the number the server gave the cursor (0 for an animated one, whose
    // pictures are cursors of their own) and its picture.
    struct Seen {
        unsigned long serial = 0;
        QImage image;
    };

    // Starts noting the changes.
    ShownCursor();
    ~ShownCursor();
    ShownCursor(const ShownCursor&) = delete;
    ShownCursor& operator=(const ShownCursor&) = delete;

    // Whether the server could be reached and has the extension.
    bool watching() const { return m_display != nullptr; }
    // The cursor shown now.
    Seen now();
    // The serials of the cursors shown one after the other since the start or the last call, oldest
    // first; an animated cursor comes with its own serial, then those of its pictures as they show.
    std::vector<unsigned long> changes();

private:
    void* m_display = nullptr;
    int m_eventBase = 0;
};

}  // namespace testing_support
