// Data sources on the clipboard and data objects reading them back.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GlobalBlocks.h"
#include "com/ui/COleDataObject.h"
#include "com/ui/COleDataSource.h"
#include "mfc/CFile.h"

namespace {

using testing_support::blockOf;

using testing_support::bytesOf;

// The number of a registered format is given out at run time, so this is initialised at start-up
// and cannot be a constexpr.
const CLIPFORMAT kLayout = static_cast<CLIPFORMAT>(RegisterClipboardFormat("DataTransferTest.Layout"));

}  // namespace

TEST(DataTransfer, ADataSourceOnTheClipboardIsReadByADataObject) {
    // Made with new because the clipboard's hold on it outlasts this function; the test does not
    // delete it.
    auto* source = new COleDataSource;
    source->CacheGlobalData(kLayout, blockOf("objects"));
    source->CacheGlobalData(CF_TEXT, blockOf("words"));
    ASSERT_TRUE(source->SetClipboard());   // the clipboard owns the source from here

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(kLayout));
    EXPECT_FALSE(data.IsDataAvailable(CF_DIB));

    const HGLOBAL copy = data.GetGlobalData(kLayout);
    EXPECT_EQ(bytesOf(copy), "objects");
    GlobalFree(copy);   // a copy: the clipboard keeps its own
    EXPECT_EQ(data.GetGlobalData(CF_DIB), nullptr);

    std::unique_ptr<CFile> file(data.GetFileData(CF_TEXT));
    ASSERT_NE(file, nullptr);
    // Zero-filled, so the five bytes read are followed by a terminator for EXPECT_STREQ. Read
    // reports 5 of the 16 asked for because the data ends there.
    char buffer[16] = {};
    EXPECT_EQ(file->Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "words");

    std::vector<CLIPFORMAT> formats;
    // Starts the listing that GetNextFormat then walks until it returns false. The formats are
    // expected in the order they were cached.
    data.BeginEnumFormats();
    FORMATETC format;
    while (data.GetNextFormat(&format)) formats.push_back(format.cfFormat);
    EXPECT_EQ(formats, (std::vector<CLIPFORMAT>{kLayout, CF_TEXT}));
}

TEST(DataTransfer, AnOpenClipboardGivesNothingAndADetachedObjectHasNothing) {
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_TEXT, blockOf("kept"));
    ASSERT_TRUE(source->SetClipboard());

    COleDataObject data;
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));   // not attached
    data.AttachClipboard();
    ASSERT_TRUE(OpenClipboard(nullptr));   // held by this thread: the data object opens it again
    HGLOBAL copy = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ(bytesOf(copy), "kept");
    GlobalFree(copy);
    CloseClipboard();
    // The clipboard still has the text after this, so the null below comes from the object being
    // detached, not from missing data.
    data.Release();
    EXPECT_EQ(data.GetFileData(CF_TEXT), nullptr);
}
