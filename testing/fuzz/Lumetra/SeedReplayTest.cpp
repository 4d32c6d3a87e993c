// Every seed and every past finding of the document file and package readers and of the user formulas,
// replayed through the fuzzing entry points in the normal sanitized build: a fixed crash stays fixed. Each
// seed is also replayed cut short, the damage a file most often has: a package and a formula at every
// length, a document at every length of its leading fields (the header, the conditions, the bank and the
// multi-point block) and then at a few dozen more (each document read makes a calculator, whose
// vocabulary takes its time).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BitmapFuzz.h"
#include "CDrawPoly.h"
#include "CLumetraDocBase.h"
#include "DocumentFuzz.h"
#include "DrawObjListFuzz.h"
#include "DroppedItemFuzz.h"
#include "FuzzReplay.h"

TEST(DocumentFuzzSeeds, ReplayEveryDocumentInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/document", FUZZ_FINDINGS "/document", fuzzDocument, {110, 24});
}

TEST(DocumentFuzzSeeds, ReplayEveryPackageInput) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/package", FUZZ_FINDINGS "/package", fuzzPackage,
                                      testing_support::FuzzCuts::everyLength());
}

TEST(DocumentFuzzSeeds, ReplayEveryUserFormula) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/formula", FUZZ_FINDINGS "/formula", fuzzUserFormula,
                                      testing_support::FuzzCuts::everyLength());
}

TEST(DocumentFuzzSeeds, ReplayEveryBitmapFile) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/bitmap", FUZZ_FINDINGS "/bitmap", fuzzBitmap,
                                      testing_support::FuzzCuts::everyLength());
}

TEST(DocumentFuzzSeeds, ReplayEveryDrawingObjectList) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/drawobjects", FUZZ_FINDINGS "/drawobjects", fuzzDrawObjects,
                                      testing_support::FuzzCuts::everyLength());
}

TEST(DocumentFuzzSeeds, ReplayEveryDroppedItem) {
    testing_support::ReplayFuzzInputs(FUZZ_CORPUS "/droppeditem", FUZZ_FINDINGS "/droppeditem", fuzzDroppedItem,
                                      testing_support::FuzzCuts::everyLength());
}

// The document seed with a rectangle and a polygon on both sheets reaches the polygon's own reader.
TEST(DocumentFuzzSeeds, ADocumentsPolygonIsReadByThePolygonClass) {
    std::ifstream file(FUZZ_CORPUS "/document/layout_polygons", std::ios::binary);
    const std::vector<std::uint8_t> seed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(seed.empty());
    std::vector<std::string> classes[2];
    int polygonPoints[2] = {};
    readFuzzDocument(seed.data(), seed.size(), [&](CLumetraDocBase& document) {
        for (int sheet : {0, 1}) {
            CLumetraDocBase::DrawObjList& objects = document.GetSheetObjects(sheet);
            for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
                CDrawObj* object = objects.GetNext(pos);
                classes[sheet].emplace_back(object->GetRuntimeClass()->m_lpszClassName);
                if (auto* polygon = DYNAMIC_DOWNCAST(CDrawPoly, object)) polygonPoints[sheet] = polygon->GetPointCount();
            }
        }
    });
    for (int sheet : {0, 1}) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(classes[sheet], (std::vector<std::string>{"CDrawRect", "CDrawPoly"}));
    }
    EXPECT_GT(polygonPoints[0], 0);
    EXPECT_EQ(polygonPoints[1], polygonPoints[0]);
}
