// Client items in OLE documents: made by class id, drawn into a device context, activated in a view,
// stored in the document's archive, reloaded and cloned with their control's properties.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "HexBytes.h"
#include "TestControl.h"
#include "com/ui/COleClientItem.h"
#include "com/ui/COleDispatchException.h"
#include "com/ui/COleDocument.h"
#include "gdi/Bitmaps.h"
#include "gdi/CDC.h"
#include "gdi/Pictures.h"
#include "mfc/CArchive.h"
#include "mfc/CMemFile.h"
#include "mfc/CView.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace client_item_test_file {

namespace {

using namespace comuitest;

// Records the notifications it gets and reports a position the test can choose, so that state
// changes and window placement can be checked from outside.
class CTestItem : public COleClientItem {
    DECLARE_SERIAL(CTestItem)
public:
    // The default argument doubles as the default constructor that DECLARE_SERIAL needs to create
    // an item while loading.
    explicit CTestItem(COleDocument* pDoc = nullptr) : COleClientItem(pDoc) {}
    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override {
        // Recorded before the base class runs, which still has to do its normal work on the
        // notification.
        m_changes.emplace_back(nCode, dwParam);
        COleClientItem::OnChange(nCode, dwParam);
    }
    void OnGetItemPosition(CRect& rPosition) override { rPosition = m_position; }

    // 100 x 80 pixels; the activation test expects the control's window at exactly this place.
    CRect m_position{20, 10, 120, 90};
    std::vector<std::pair<int, DWORD>> m_changes;
};
// The schema number 1 is part of the stored bytes: it follows the new-class tag FF FF in
// kStoredDocument.
IMPLEMENT_SERIAL(CTestItem, COleClientItem, 1)

class CTestDoc : public COleDocument {};

// A blank item has no object and gives an empty pointer.
com::ComPtr<IDispatch> dispatchOf(COleClientItem& item) {
    com::ComPtr<IDispatch> dispatch;
    if (item.m_lpObject != nullptr) item.m_lpObject->QueryInterface(IID_IDispatch, dispatch.putVoid());
    return dispatch;
}

std::string captionOf(COleClientItem& item) {
    com::VariantHolder caption;
    if (FAILED(com::invokeById(dispatchOf(item).get(), kDispGetCaption, DISPATCH_METHOD, nullptr, 0, caption.get()))) {
        // A failed call becomes a text that no test expects, so it shows up in the comparison.
        return "(no caption)";
    }
    return com::utf8FromBstr(caption->bstrVal);
}

std::vector<BYTE> store(COleDocument& doc) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    doc.Serialize(ar);
    // Closing flushes the archive's buffer into the file; GetLength before it could miss the last
    // bytes.
    ar.Close();
    const auto length = static_cast<std::size_t>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::vector<BYTE> out(bytes, bytes + length);
    // Detach hands over the memory file's buffer, which CMemFile allocates with malloc, hence free
    // and not delete.
    std::free(bytes);
    return out;
}

// Takes the bytes by value because CMemFile wants a writable buffer and reads it in place; the
// copy lives until the archive is closed.
void load(COleDocument& doc, std::vector<BYTE> bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    doc.Serialize(ar);
    ar.Close();
}

// A white memory picture to draw items into.
class Picture {
public:
    Picture(int width, int height) : m_dc(CreateCompatibleDC(nullptr)) {
        HDC screen = GetDC(nullptr);
        // Made for the screen, since a fresh memory device context holds a monochrome bitmap and a
        // bitmap compatible with it would have no colours.
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        m_old = SelectObject(m_dc, m_bitmap);
        PatBlt(m_dc, 0, 0, width, height, WHITENESS);
    }
    ~Picture() {
        // The old bitmap goes back first, because a bitmap still selected into a device context
        // cannot be deleted.
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    // A copy would delete the same handles a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    CDC* dc() const { return CDC::FromHandle(m_dc); }
    COLORREF at(int x, int y) const {
        // Rebuilt channel by channel, as QRgb and COLORREF keep red and blue in opposite places.
        const QRgb p = gdi::imageOfBitmap(m_bitmap).pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The stored document of one marker item: caption "Lamp", mark colour green, back colour grey and an
// extent of 100 x 50 pixels, which is 2646 x 1323 HIMETRIC at 96 pixels per inch (x 2540 / 96, rounded).
const char* const kStoredDocument =
    "01 00 00 00 "                                     // one item
    "FF FF 01 00 09 00 43 54 65 73 74 49 74 65 6D "    // new class "CTestItem", schema 1
    "01 00 00 00 "                                     // draw aspect: content
    "09 1A 2B 3C 7F 8E 6C 4D B5 A4 93 82 71 60 F5 E3 " // class id {3C2B1A09-8E7F-4D6C-B5A4-93827160F5E3}
    "2D 00 00 00 "                                     // 45 bytes of the control's stream:
    "01 00 01 00 64 00 00 00 32 00 00 00 "             //   version 1.1, extent 100 x 50
    "01 00 00 00 80 80 80 00 "                         //   BackColor grey
    "04 4C 61 6D 70 "                                  //   Caption "Lamp"
    "00 FF 00 00 "                                     //   MarkColor green
    "01 00 00 00 BC 02 90 5F 01 00 05 41 72 69 61 6C"; //   TitleFont Arial, bold, 9 points

// Builds the item that kStoredDocument describes, so a change to its values here needs the same
// change in those bytes. The item belongs to the document once a test releases the pointer.
std::unique_ptr<CTestItem> makeMarker(COleDocument& doc) {
    auto item = std::make_unique<CTestItem>(&doc);
    EXPECT_TRUE(item->CreateNewItem(CLSID_MarkerCtrl));
    const com::ComPtr<IDispatch> dispatch = dispatchOf(*item);
    VARIANT caption = com::makeVariantUtf8("Lamp");
    EXPECT_EQ(com::invokeById(dispatch.get(), kDispCaption, DISPATCH_PROPERTYPUT, &caption, 1, nullptr), S_OK);
    // The text variant owns a BSTR and must be cleared; the integer variants below own nothing.
    VariantClear(&caption);
    VARIANT green = com::makeVariantI4(RGB(0, 255, 0));
    EXPECT_EQ(com::invokeById(dispatch.get(), kDispSetMarkColor, DISPATCH_METHOD, &green, 1, nullptr), S_OK);
    VARIANT grey = com::makeVariantI4(RGB(128, 128, 128));
    EXPECT_EQ(com::invokeById(dispatch.get(), DISPID_BACKCOLOR, DISPATCH_PROPERTYPUT, &grey, 1, nullptr), S_OK);
    // In HIMETRIC: 2646 x 96 / 2540 is 100 pixels and 1323 x 96 / 2540 is 50, the extent in the
    // control's stream.
    item->SetExtent(CSize(2646, 1323));
    return item;
}

// Checks writing and reading separately against fixed bytes, so an error that both directions
// share cannot cancel itself out.
TEST(ClientItem, SavedReloadedAndClonedKeepsItsControlsProperties) {
    CTestDoc doc;
    CTestItem* item = makeMarker(doc).release();   // the document owns it
    EXPECT_EQ(item->GetItemState(), COleClientItem::loadedState);
    EXPECT_TRUE(item->IsModified());

    const std::vector<BYTE> bytes = store(doc);
    EXPECT_EQ(hex(bytes), kStoredDocument);
    EXPECT_FALSE(item->IsModified());   // saved with the document

    CTestDoc reloaded;
    // Loads the constant, not the bytes just stored, so that documents in this format stay
    // readable.
    load(reloaded, bytesOf(kStoredDocument));
    POSITION pos = reloaded.GetStartPosition();
    auto* copy = dynamic_cast<CTestItem*>(reloaded.GetNextClientItem(pos));
    ASSERT_NE(copy, nullptr);
    // A null position after the first item means that the document holds just this one.
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(copy->GetDocument(), &reloaded);
    EXPECT_EQ(copy->GetItemState(), COleClientItem::loadedState);
    EXPECT_EQ(captionOf(*copy), "Lamp");
    CSize extent;
    ASSERT_TRUE(copy->GetExtent(&extent));
    EXPECT_EQ(extent, CSize(2646, 1323));
    // Storing the reloaded document gives the same bytes, so loading lost none of the stored
    // values.
    EXPECT_EQ(hex(store(reloaded)), kStoredDocument);

    // Declared after reloaded and therefore destroyed before it, while its document still exists.
    CTestItem clone(&reloaded);
    ASSERT_TRUE(clone.CloneFrom(copy));
    EXPECT_EQ(captionOf(clone), "Lamp");
    ASSERT_TRUE(clone.GetExtent(&extent));
    EXPECT_EQ(extent, CSize(2646, 1323));
    VARIANT other = com::makeVariantUtf8("Other");
    ASSERT_EQ(com::invokeById(dispatchOf(clone).get(), kDispCaption, DISPATCH_PROPERTYPUT, &other, 1, nullptr), S_OK);
    VariantClear(&other);
    EXPECT_EQ(captionOf(*copy), "Lamp");   // the clone is an object of its own

    // Cloning a blank item has to fail and leave the target blank.
    CTestItem empty(&reloaded);
    const CTestItem blank;
    EXPECT_FALSE(empty.CloneFrom(&blank));
    EXPECT_TRUE(empty.IsBlank());
}

TEST(ClientItem, DrawsItsControlIntoADeviceContextAtARectangle) {
    CTestDoc doc;
    CTestItem* item = makeMarker(doc).release();
    Picture picture(100, 60);
    // 50 x 30 pixels, smaller than the picture, so that drawing outside the rectangle can be seen.
    const CRect bounds(20, 10, 70, 40);

    ASSERT_TRUE(item->Draw(picture.dc(), bounds));

    // Right and bottom are exclusive: (20,10) and (69,39) are the outermost pixels inside and show
    // the back colour, while (70,40) and (19,25) lie just outside and stay white.
    EXPECT_EQ(picture.at(20, 10), RGB(128, 128, 128));
    EXPECT_EQ(picture.at(69, 39), RGB(128, 128, 128));
    EXPECT_EQ(picture.at(70, 40), RGB(255, 255, 255));
    EXPECT_EQ(picture.at(19, 25), RGB(255, 255, 255));
    // A blank item has nothing to draw and says so.
    EXPECT_FALSE(CTestItem(&doc).Draw(picture.dc(), bounds));
}

TEST(ClientItem, ChangesOfAnInactiveControlReachTheItemAndMarkTheDocument) {
    CTestDoc doc;
    CTestItem* item = makeMarker(doc).release();
    // Making the marker has already changed the document and sent notifications; both are reset so
    // that only the call below counts.
    doc.SetModifiedFlag(FALSE);
    item->m_changes.clear();

    VARIANT blue = com::makeVariantI4(RGB(0, 0, 255));
    ASSERT_EQ(com::invokeById(dispatchOf(*item).get(), kDispSetMarkColor, DISPATCH_METHOD, &blue, 1, nullptr), S_OK);

    // Compares the whole list, so a second notification for the same change would fail too.
    EXPECT_EQ(item->m_changes, (std::vector<std::pair<int, DWORD>>{{OLE_CHANGED, DVASPECT_CONTENT}}));
    EXPECT_TRUE(doc.IsModified());
}

// A view inside a top-level window; it deletes itself with its window.
class CTestView : public CView {};

TEST(ClientItem, ActivationInAViewMovesThroughTheItemStates) {
    CTestDoc doc;
    CTestItem* item = makeMarker(doc).release();
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    auto* view = new CTestView;
    ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1));
    // Drops what the creation recorded; the steps below look only at changes sent from here on.
    item->m_changes.clear();

    // One action and the state the item must be in afterwards. The steps build on each other, so
    // their order matters.
    struct Step {
        const char* what;
        std::function<void()> action;
        UINT state;
    };
    const Step steps[] = {
        {"in place", [&] { item->DoVerb(OLEIVERB_INPLACEACTIVATE, view); }, COleClientItem::activeState},
        {"UI-active", [&] { item->DoVerb(OLEIVERB_UIACTIVATE, view); }, COleClientItem::activeUIState},
        {"UI gone", [&] { item->DeactivateUI(); }, COleClientItem::activeState},
        {"deactivated", [&] { item->Deactivate(); }, COleClientItem::loadedState},
        {"primary verb", [&] { item->Activate(OLEIVERB_PRIMARY, view); }, COleClientItem::activeUIState},
        {"closed", [&] { item->Close(); }, COleClientItem::loadedState},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        EXPECT_EQ(item->GetItemState(), step.state);
        // The item has an in-place window exactly while it is active in place, UI-active included.
        EXPECT_EQ(item->GetInPlaceWindow() != nullptr, item->IsInPlaceActive() != FALSE);
        // Searches from the end for the latest state change, skipping other notifications. The
        // list is not cleared between steps, but neighbouring steps expect different states, so a
        // missing notification still fails.
        const auto lastState = std::find_if(item->m_changes.rbegin(), item->m_changes.rend(),
                                            [](const auto& change) { return change.first == OLE_CHANGED_STATE; });
        ASSERT_NE(lastState, item->m_changes.rend());
        EXPECT_EQ(lastState->second, step.state);
    }

    // Active in place, the control's window sits at the item's position and follows it.
    item->DoVerb(OLEIVERB_INPLACEACTIVATE, view);
    CWnd* window = item->GetInPlaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), view);
    CRect placed;
    window->GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, while the item's position is in the view's
    // client area.
    view->ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(20, 10, 120, 90));
    ASSERT_TRUE(item->SetItemRects(CRect(30, 20, 90, 60)));
    window->GetWindowRect(&placed);
    view->ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(30, 20, 90, 60));
    EXPECT_EQ(doc.GetInPlaceActiveItem(view), item);

    // The view going takes the control's window with it; the item stays loaded.
    frame.DestroyWindow();
    // Destroying the frame must deactivate the item but not unload its object; only Release below
    // empties it.
    EXPECT_EQ(item->GetItemState(), COleClientItem::loadedState);
    EXPECT_EQ(doc.GetInPlaceActiveItem(nullptr), nullptr);
    item->Release();
    EXPECT_EQ(item->GetItemState(), COleClientItem::emptyState);
    EXPECT_TRUE(item->IsBlank());
}

TEST(OleDocument, StoresOnlyItemsThatHoldAnObject) {
    CTestDoc doc;
    // Not leaked: the document takes the item over, and DeleteContents removes it below.
    new CTestItem(&doc);   // blank
    EXPECT_TRUE(doc.HasBlankItems());
    // Just the item count, four bytes of zero; the blank item leaves no trace.
    EXPECT_EQ(hex(store(doc)), "00 00 00 00");
    doc.DeleteContents();
    EXPECT_EQ(doc.GetStartPosition(), nullptr);
}

// Each case damages one spot of the good document and names the exception it must cause.
TEST(OleDocument, DamagedOrForeignItemsDoNotLoad) {
    const std::string good = kStoredDocument;
    // Positions in the hex text, where a byte takes three characters: two digits and a space.
    const std::size_t classIdAt = good.find("09 1A 2B 3C");
    const std::size_t lengthAt = good.find("2D 00 00 00");
    struct Case {
        const char* name;
        std::string bytes;
        HRESULT ole;   // COleException, or 0 for an archive exception
        int cause;
    };
    // The offsets follow from three characters per byte. The 16 bytes of a class id take 47
    // without the last space, the 4 of a length 11, and the aspect before the class id 12 with its
    // space. Cutting 6 characters drops the last two bytes, and a count of 02 promises a second
    // item that the data lacks.
    const Case cases[] = {
        {"a class nobody registered", good.substr(0, classIdAt) + "09 1A 2B 3C 7F 8E 6C 4D 00 00 00 00 00 00 00 01" +
                                          good.substr(classIdAt + 47), REGDB_E_CLASSNOTREG, 0},
        {"a wild length", good.substr(0, lengthAt) + "FF FF FF 7F" + good.substr(lengthAt + 11), 0,
         CArchiveException::badIndex},
        {"cut in the control's data", good.substr(0, good.size() - 6), 0, CArchiveException::endOfFile},
        {"an unknown draw aspect", good.substr(0, classIdAt - 12) + "03 00 00 00 " + good.substr(classIdAt), 0,
         CArchiveException::badIndex},
        {"more items than the data", "02" + good.substr(2), 0, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestDoc doc;
        // Both exception types are thrown as pointers and must be given back with Delete.
        try {
            load(doc, bytesOf(c.bytes));
            ADD_FAILURE() << "loaded";
        } catch (COleException* e) {
            EXPECT_EQ(e->m_sc, c.ole);
            e->Delete();
        } catch (CArchiveException* e) {
            // An archive exception is wrong for a case that expects an OLE error, even if the
            // cause happened to match.
            EXPECT_EQ(c.ole, 0);
            EXPECT_EQ(e->m_cause, c.cause);
            e->Delete();
        }
        // The failed item left the document; the one of "more items" was read whole and stays.
        int items = 0;
        for (POSITION pos = doc.GetStartPosition(); pos != nullptr; doc.GetNextItem(pos)) ++items;
        // Compared as std::string, because comparing two char pointers would test addresses and
        // not text.
        EXPECT_EQ(items, c.name == std::string("more items than the data") ? 1 : 0);
    }
}

}  // namespace

}  // namespace client_item_test_file
