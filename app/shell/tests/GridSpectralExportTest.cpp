// The spectral export of the selected entries: one line per record, or exchanged one line per wavelength,
// the option inverted on a grid shown sideways; records without a spectrum, and wavelengths a short
// spectrum lacks, give the default text; values keep the point under a comma-decimal locale.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CBaseData.h"
#include "CGridListWnd.h"
#include "DocumentTestSupport.h"
#include "ItemComposite.h"
#include "TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Entry 1: a full spectrum, 0.25 but 0.125 at 380 nm and 1.5 at 780 nm. Entry 2: a tristimulus-only
// record, then a spectrum of 0.75 that ends after 579 nm.
class SpectralExportTest : public document_test::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        std::vector<double> full(401, 0.25);
        full.front() = 0.125;
        full.back() = 1.5;
        add({record(1, 2, full)});
        add({record(2, 1, {41.2, 43.9, 47.9}), record(2, 2, std::vector<double>(200, 0.75))});
        app->WriteProfileInt(CLumetraApp::kSection, "OptionSaveTextFromList", 1);
    }

    CBaseData* record(int number, int kind, const std::vector<double>& spectrum) {
        auto made = std::make_unique<CBaseData>();
        made->SetNumber(number);
        made->SetKind(kind);
        made->SetSpectrum(spectrum);
        m_records.push_back(std::move(made));
        return m_records.back().get();
    }
    void add(const std::vector<CBaseData*>& records) {
        m_entries.push_back(std::make_unique<ItemComposite>(records, &m_settings, false));
        selected.push_back(m_entries.back().get());
    }

    // Writes the entries into a grid, selects their rows and exports them; the file's lines.
    Lines exportSpectra(bool transposed) {
        CWnd host;
        EXPECT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        CGridListWnd grid(transposed);
        EXPECT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1000));
        ItemMap name;
        name.id = 1000;
        name.name = "Name";
        const std::vector<ItemMap> items = {name};
        grid.SetItemHeaders(items);
        ROWCOL row = 1;
        for (ItemComposite* entry : selected) row += grid.WriteEntryRows(row, *entry, items, 0, false);
        grid.KeepEmptyRowsAfter(row - 1);
        grid.SelectRange(CGXRange().SetRows(1, row - 1));
        person.filePath = (m_folder + "/spectra.txt").c_str();
        grid.CMyGridWnd::ExportText(grid.GetRowCount(), selected);
        grid.DestroyWindow();
        host.DestroyWindow();

        std::ifstream in(m_folder + "/spectra.txt", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Lines lines;
        const std::string all = bytes.str();
        std::size_t start = 0;
        for (std::size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(all.substr(start, end - start));
        EXPECT_EQ(start, all.size()) << "every line ends with CR LF";
        return lines;
    }

    testing_support::TempFolder m_temp{"spectral-export"};
    const std::string m_folder = m_temp.path().string();
    CSerializeData m_settings;
    std::vector<std::unique_ptr<CBaseData>> m_records;
    std::vector<std::unique_ptr<ItemComposite>> m_entries;
    CListManager::EntryList selected;
};

std::string repeat(const std::string& field, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += field;
    return text;
}

TEST_F(SpectralExportTest, ExchangedOneLinePerWavelengthUnlessTheGridIsShownSideways) {
    const std::string none = text(11515).GetString();
    std::string header;
    for (int w = 380; w <= 780; ++w) header += "\t" + std::to_string(w) + "nm";
    // One line per record: its entry's number and 401 values.
    const Lines perRecord = {
        header,
        "1\t1.250000e-01" + repeat("\t2.500000e-01", 399) + "\t1.500000e+00",
        "2" + repeat("\t" + none, 401),
        "2" + repeat("\t7.500000e-01", 200) + repeat("\t" + none, 201),
    };
    const struct {
        const char* name;
        bool transposed;
        int replaceOption;
        bool german;
        bool exchanged;
    } cases[] = {
        {"exchanged", false, 1, false, true},
        {"plain", false, 0, false, false},
        // Sideways the option turns round: the file keeps the orientation of an upright grid's.
        {"sideways with the option", true, 1, false, false},
        {"sideways without it", true, 0, false, true},
        // Last, as a missing locale skips the rest.
        {"exchanged under de_DE", false, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->WriteProfileInt(CLumetraApp::kSection, "OptionReplaceRowCol", c.replaceOption);
        std::optional<std::string> previous;
        std::string previousNumeric = setlocale(LC_NUMERIC, nullptr);
        if (c.german) {
            if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup)";
            if (const char* before = getenv("LC_ALL")) previous = before;
            setenv("LC_ALL", "de_DE.UTF-8", 1);
        }
        const Lines lines = exportSpectra(c.transposed);
        if (c.german) {
            setlocale(LC_NUMERIC, previousNumeric.c_str());
            if (previous)
                setenv("LC_ALL", previous->c_str(), 1);
            else
                unsetenv("LC_ALL");
        }
        if (!c.exchanged) {
            EXPECT_EQ(lines, perRecord);
            continue;
        }
        ASSERT_EQ(lines.size(), 402u);
        EXPECT_EQ(lines[0], "\t1\t2\t2");
        EXPECT_EQ(lines[1], "380nm\t1.250000e-01\t" + none + "\t7.500000e-01");
        EXPECT_EQ(lines[2], "381nm\t2.500000e-01\t" + none + "\t7.500000e-01");
        EXPECT_EQ(lines[200], "579nm\t2.500000e-01\t" + none + "\t7.500000e-01");
        EXPECT_EQ(lines[201], "580nm\t2.500000e-01\t" + none + "\t" + none);
        EXPECT_EQ(lines[401], "780nm\t1.500000e+00\t" + none + "\t" + none);
    }
}

}  // namespace
