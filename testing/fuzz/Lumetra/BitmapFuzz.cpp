/*
 * Feeds the same bytes to CDib and then to DibBuffer, and draws what each accepts into one 32 x 32
 * canvas. Each reader gets a freshly filled memory file, so the second does not depend on where
 * the first stopped.
 */
#include "BitmapFuzz.h"

#include "DocumentClasses.h"
#include "CDib.h"
#include "DibBuffer.h"
#include "gdi/CDC.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CException.h"
#include "mfc/CMemFile.h"
#include "FuzzArchiveLoad.h"

namespace {

constexpr std::size_t kMaxBitmapInput = std::size_t{1} << 22;

// A memory device context over a small picture of its own.
class Canvas {
public:
    Canvas() {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(32, 32, 1, 32, nullptr);
        m_previous = m_dc.SelectObject(&m_bitmap);
    }
    // Members are destroyed in reverse order, m_bitmap before m_dc, so the bitmap must be
    // deselected here.
    ~Canvas() { m_dc.SelectObject(m_previous); }
    CDC* Dc() { return &m_dc; }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

}  // namespace

int fuzzBitmap(const std::uint8_t* data, std::size_t size) {
    RegisterDocumentClasses();
    if (size > kMaxBitmapInput) return 0;
    Canvas canvas;
    {
        CMemFile file;
        testing_support::fillMemFile(file, data, size);
        CDib dib;
        if (dib.Read(&file)) dib.Draw(canvas.Dc(), 0, 0, 32, 32);
    }
    {
        CMemFile file;
        testing_support::fillMemFile(file, data, size);
        DibBuffer preview;
        try {
            if (preview.Read(&file)) preview.Draw(canvas.Dc());
        } catch (CException* e) {
            // MFC exceptions are thrown by pointer, and the catcher must free them.
            e->Delete();
        }
    }
    // The refusals are told in boxes that nobody reads here.
    AfxClearMessageBoxRecords();
    return 0;
}
