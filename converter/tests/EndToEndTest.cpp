// Files of the earlier product line converted through the converter's interface and opened by the
// application's document model.

#include "ConvertManager.h"
#include "ConverterTestSupport.h"
#include "LegacyFileBuilder.h"
#include "TempHome.h"

using converter_test::BinaryFields;
using converter_test::FileBytes;
using converter_test::ReadDocument;
using converter_test::TextRecord;

namespace {

std::vector<std::string> recordNames(const std::vector<converter_test::ReadRecord>& records) {
    std::vector<std::string> out;
    for (const auto& record : records) out.push_back(record.name);
    return out;
}

// Takes the first property with the id. The value for a missing one matches none of the
// expectations below, so an absent property fails the comparison.
int propertyValue(const converter_test::ReadRecord& record, int id) {
    for (const PropertyMap& property : record.properties) {
        if (property.id == id) return property.value;
    }
    return -999;
}

}  // namespace

class EndToEndTest : public converter_test::ConverterTest {
protected:
    // Runs one file through the whole conversion and returns the path chosen by the manager, ready
    // for readDocument. The checks inside are EXPECT because GoogleTest's ASSERT macros cannot be
    // used in a function that returns a value.
    std::string convert(const std::string& name, const FileBytes& bytes) {
        const std::string input = (home / name).string();
        // The temporary stream closes at the end of the statement, so the complete file is on disk
        // before the manager opens it.
        std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ConvertManager manager;
        manager.SetsInlocation(input.c_str());
        manager.SetDataMaxSize(5000);
        // Location and maximum must be set before this call, which does the conversion; the error
        // flag, the count and the output path are asked for after it.
        manager.OnConvstart();
        EXPECT_EQ(manager.GetbErrorFile(), 0);
        EXPECT_EQ(manager.GetConvertedFile_Count(), 1);
        return manager.GetOutFilePath().str();
    }

    testing_support::TempHome home{"converter-end-to-end"};
};

TEST_F(EndToEndTest, ObjectColourTargetsFromText) {
    TextRecord record;
    record.signature = "OBJE01200TXT";
    record.name = "\"Tile\"";
    record.settings = "2,1.2345,1,1";
    record.extended = {"3", "0", "", "", "0", ""};
    record.spectralLine = "0.75";
    // The same record twice: the names in the document differ only by the number that reading puts
    // in front, and the quotes are gone.
    const ReadDocument document =
        converter_test::readDocument(convert("Tiles.okt", converter_test::bytesOf(textRecord(record) + textRecord(record))));
    EXPECT_EQ(recordNames(document.targets), (std::vector<std::string>{"[No.0001]Tile", "[No.0002]Tile"}));
    EXPECT_TRUE(document.samples.empty());
    EXPECT_EQ(document.treeName, "TREE_ALLTARGET");
    EXPECT_EQ(document.measurementType, 3);
    EXPECT_EQ(document.itemCodes.at(1), 11101);
    const auto& first = document.targets[0];
    EXPECT_EQ(first.spectrum, std::vector<double>(401, 0.75f));
    EXPECT_EQ(propertyValue(first, 2011), 0);
    EXPECT_EQ(propertyValue(first, 2030), 8);
    EXPECT_EQ(propertyValue(first, 2017), 2);
    EXPECT_EQ(propertyValue(first, 2021), 21);
    // The time in milliseconds as a whole number: 1.2345 s is 1234.5 ms and loses its half.
    EXPECT_EQ(propertyValue(first, 2031), 1234);
    EXPECT_EQ(propertyValue(first, 2040), 16);
    EXPECT_TRUE(document.endOfData);
}

TEST_F(EndToEndTest, LightSourceSamplesFromBinary) {
    BinaryFields fields;
    fields.name = "Lamp";
    fields.integrationTime = 0.7f;
    // As a float, 0.7 is slightly less than 0.7, so cutting its exact product with 1000 would give
    // 699. The expected 700 below guards against that.
    const FileBytes bytes = converter_test::binaryRecord(fields, true);
    const ReadDocument document = converter_test::readDocument(convert("Lamps.lmb", bytes));
    EXPECT_EQ(recordNames(document.samples), std::vector<std::string>{"[No.0001]Lamp"});
    EXPECT_TRUE(document.targets.empty());
    EXPECT_EQ(document.treeName, "TREE_ABS");
    EXPECT_EQ(document.sampleCount, 1);
    EXPECT_EQ(document.measurementType, 2);
    EXPECT_EQ(document.itemCodes.at(1), 11301);
    const auto& sample = document.samples[0];
    EXPECT_EQ(sample.comment, "abc");
    EXPECT_EQ(propertyValue(sample, 2011), 3);
    EXPECT_EQ(propertyValue(sample, 2031), 700);
    EXPECT_TRUE(document.endOfData);
}
