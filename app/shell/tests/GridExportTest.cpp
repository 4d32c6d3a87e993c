// Export of the data grids' rows as text or CSV files, read back byte for byte and with Python's csv module.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "CSerializeData.h"
#include "ui/DefaultOperator.h"
#include "ui/ScriptedOperator.h"
#include "ItemComposite.h"
#include "ModelTestSupport.h"
#include "ScopedVariable.h"
#include "TempFolder.h"
#include "mfc/CFileDialog.h"

namespace {

// Names the export's file and notes the folder its dialog starts in; message boxes are answered and
// recorded as by default.
class ExportPerson : public ui::DefaultOperator {
public:
    bool fileDialog(const AfxFileDialogRequest& request, CString& path) override {
        startFolder = request.initialFolder;
        path = filePath;
        return !filePath.IsEmpty();
    }
    CString filePath;
    CString startFolder;
};

// Two single-record entries with the columns name (1000) and Y (11002, two decimals).
class GridExportTest : public model_test::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        AfxSetOperator(&person);
    }
    void TearDown() override {
        AfxSetOperator(nullptr);
        ResourceTest::TearDown();
    }

    void fill(CGridListWnd& grid, const std::vector<std::pair<std::string, double>>& entries) {
        m_items.resize(2);
        m_items[0].id = 1000;
        m_items[0].name = "Name";
        m_items[1].id = 11002;
        m_items[1].name = "Y";
        m_items[1].data1 = 2;
        grid.SetItemHeaders(m_items);
        ROWCOL row = 1;
        for (const auto& [name, y] : entries) {
            auto record = std::make_unique<CBaseData>();
            record->SetNumber(static_cast<int>(row));
            record->SetName(name.c_str());
            record->GetColorValues().push_back(ColorValue{y, 11002});
            m_entries.push_back(std::make_unique<ItemComposite>(std::vector<CBaseData*>{record.get()}, &m_settings, false));
            m_records.push_back(std::move(record));
            row += grid.WriteEntryRows(row, *m_entries.back(), m_items, 0, false);
        }
        grid.KeepEmptyRowsAfter(row - 1);
    }
    // Exports rows 1 .. last of the grid to the named file; returns its bytes.
    std::string exportRows(CGridListWnd& grid, ROWCOL last, const std::string& name) {
        person.filePath = (m_folder + "/" + name).c_str();
        grid.DeselectAll();
        grid.SelectRange(CGXRange().SetRows(1, last));
        CListManager::EntryList none;
        grid.CMyGridWnd::ExportText(grid.GetRowCount(), none);
        std::ifstream in(m_folder + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The file's rows as Python's csv module reads them with the delimiter, one field per line, rows
    // separated by "|".
    std::string pythonRows(const std::string& name, const std::string& delimiter) {
        const std::string command = "/usr/bin/python3 -c \"import csv,sys\n"
                                    "rows = list(csv.reader(open(sys.argv[1], newline=''), delimiter=sys.argv[2]))\n"
                                    "print('|'.join(chr(10).join(r) for r in rows), end='')\" '" +
                                    m_folder + "/" + name + "' '" + delimiter + "'";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 512> chunk{};
            std::size_t n = 0;
            while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), n);
            pclose(pipe);
        }
        return out;
    }

    ExportPerson person;
    testing_support::TempFolder m_temp{"grid-export"};
    const std::string m_folder = m_temp.path().string();
    std::vector<ItemMap> m_items;
    CSerializeData m_settings;
    std::vector<std::unique_ptr<CBaseData>> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
};

struct Host {
    explicit Host(bool transposed) : grid(transposed) {
        EXPECT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        EXPECT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
    }
    ~Host() {
        grid.DestroyWindow();
        host.DestroyWindow();
    }
    CWnd host;
    CGridListWnd grid;
};

// Two single-record entries with the columns name and Y: the empty corner cell and the headers, then per
// entry its row header as the grid shows it, its name and its Y as the grid shows it.
TEST_F(GridExportTest, TabSeparatedExportOfTwoEntriesInGoldenBytes) {
    Host h(false);
    fill(h.grid, {{"first", 12.5}, {"second", 7.25}});
    const std::string bytes = exportRows(h.grid, 2, "rows.txt");
    const std::vector<unsigned char> expected = {
        0x09, 0x4E, 0x61, 0x6D, 0x65, 0x09, 0x59, 0x0D, 0x0A,  // (corner) TAB "Name" TAB "Y" CR LF
        0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x31, 0x20,  // "1" right-aligned in eight, then a blank
        0x09, 0x66, 0x69, 0x72, 0x73, 0x74,                    // TAB "first"
        0x09, 0x31, 0x32, 0x2E, 0x35, 0x30, 0x0D, 0x0A,        // TAB "12.50" (two decimals) CR LF
        0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x32, 0x20,  // "2" right-aligned in eight, then a blank
        0x09, 0x73, 0x65, 0x63, 0x6F, 0x6E, 0x64,              // TAB "second"
        0x09, 0x37, 0x2E, 0x32, 0x35, 0x0D, 0x0A,              // TAB "7.25" CR LF
    };
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), expected);
}

// The export's dialog starts in the save folder, where Open and Save As start (by default the documents
// folder), not wherever the program was started.
TEST_F(GridExportTest, TheDialogStartsInTheSaveFolder) {
    testing_support::TempFolder documents{"grid-export-documents"};
    testing_support::ScopedVariable configured("XDG_DOCUMENTS_DIR", documents.path().string());
    Host h(false);
    fill(h.grid, {{"first", 12.5}});
    exportRows(h.grid, 1, "rows.txt");
    EXPECT_EQ(person.startFolder, documents.path().string().c_str());
}

TEST_F(GridExportTest, ATransposedGridExportsExchangedSoTheFileHasTheLogicalColumnsAsLines) {
    Host h(true);
    fill(h.grid, {{"first", 12.5}, {"second", 7.25}});
    EXPECT_EQ(exportRows(h.grid, 2, "rows.txt"),
              "\t       1 \t       2 \r\n"
              "Name\tfirst\tsecond\r\n"
              "Y\t12.50\t7.25\r\n");
}

TEST_F(GridExportTest, CsvTakesTheUserListSeparatorAndQuotesFieldsThatNeedIt) {
    const struct {
        const char* file;
        bool german;
        const char* delimiter;
        const char* rows;
    } cases[] = {
        {"list.csv", false, ",", "\nName\nY|       1 \nsemi;comma,\"quote\"\n12.50"},
        {"list.csv", true, ";", "\nName\nY|       1 \nsemi;comma,\"quote\"\n12,50"},
        // Only "csv" in lower case is a CSV file; anything else is tab-separated and written as shown.
        {"list.CSV", false, "\t", "\nName\nY|       1 \nsemi;comma,\"quote\"\n12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.german ? " de_DE" : " C"));
        std::optional<std::string> previous;
        if (c.german) {
            const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
            if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup)";
            freelocale(german);
            if (const char* before = getenv("LC_ALL")) previous = before;
            setenv("LC_ALL", "de_DE.UTF-8", 1);
        }
        {
            Host h(false);
            fill(h.grid, {{"semi;comma,\"quote\"", 12.5}});
            exportRows(h.grid, 1, c.file);
            // The separator is a tab again after the export.
            EXPECT_STREQ(h.grid.GetCopySeparator().GetString(), "\t");
        }
        if (c.german) {
            if (previous)
                setenv("LC_ALL", previous->c_str(), 1);
            else
                unsetenv("LC_ALL");
        }
        EXPECT_EQ(pythonRows(c.file, c.delimiter), c.rows);
    }
}

TEST_F(GridExportTest, TheWholeGridLeavesOutTheEmptyRows) {
    Host h(false);
    fill(h.grid, {{"first", 12.5}, {"second", 7.25}});
    person.filePath = (m_folder + "/all.txt").c_str();
    h.grid.SelectRange(CGXRange().SetTable());
    CListManager::EntryList none;
    h.grid.CMyGridWnd::ExportText(h.grid.GetRowCount(), none);
    std::ifstream in(m_folder + "/all.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(),
              "\tName\tY\r\n"
              "       1 \tfirst\t12.50\r\n"
              "       2 \tsecond\t7.25\r\n");
}

TEST_F(GridExportTest, AFileThatCannotBeCreatedIsNamedInTheMessage) {
    Host h(false);
    fill(h.grid, {{"first", 12.5}});
    person.filePath = (m_folder + "/missing/rows.txt").c_str();
    h.grid.SelectRange(CGXRange().SetRows(1));
    CListManager::EntryList none;
    h.grid.CMyGridWnd::ExportText(h.grid.GetRowCount(), none);
    const std::vector<std::string> texts = person.messageBoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "File rows.txt could not be opened!");
}

// The name typed into the export's file dialog is the file written: a CSV name gives a CSV file with the
// first type of the dialog, which lists both; a name without an extension takes the chosen type's; a type
// the person chose gives the name its extension.
TEST_F(GridExportTest, TheTypedNameIsTheFileWrittenAndItsExtensionGivesTheSeparator) {
    struct Case {
        const char* typed;
        int type;  // the file type chosen in the dialog, from 0; -1: left as it opens
        const char* written;
        const char* delimiter;
    };
    const Case cases[] = {
        {"export1.csv", -1, "export1.csv", ","},
        {"export2.txt", -1, "export2.txt", "\t"},
        {"export3", -1, "export3.txt", "\t"},
        {"export4", 2, "export4.csv", ","},
        {"export5.csv", 1, "export5.txt", "\t"},  // the text type, chosen after typing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedOperator typist;
        ui::ScopedOperator installed(typist);
        ui::DialogScript& dialog = typist.onDialog(FILEOPENORD).setText(edt1, m_folder + "/" + c.typed);
        if (c.type >= 0) dialog.select(cmb1, c.type);
        dialog.click(IDOK);
        Host h(false);
        fill(h.grid, {{"first", 12.5}, {"second", 7.25}});
        h.grid.SelectRange(CGXRange().SetRows(1, 2));
        CListManager::EntryList none;
        h.grid.CMyGridWnd::ExportText(h.grid.GetRowCount(), none);
        EXPECT_TRUE(typist.problems().empty());
        ASSERT_TRUE(std::filesystem::exists(m_folder + "/" + c.written));
        // Python's csv module reads the header row and both entries.
        EXPECT_EQ(pythonRows(c.written, c.delimiter), "\nName\nY|       1 \nfirst\n12.50|       2 \nsecond\n7.25");
    }
}

}  // namespace
