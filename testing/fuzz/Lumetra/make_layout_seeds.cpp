// make_layout_seeds CORPUS_FOLDER: writes the document seeds whose layouts hold the controls the program
// links, each in its drawing object with its embedded item, and polygons, with the application's own
// document writer. The rectangle and the polygon are those of the drawing-object seed "two_sheets", copied
// onto the second sheet; a 1 x 1 preview stands in for the document window's picture. Run by hand when a
// control or the layout's records change: make_layout_seeds testing/fuzz/Lumetra/corpus

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationClasses.h"
#include "CDrawItem.h"
#include "CDrawObj.h"
#include "CDrawOleCrm2Obj.h"
#include "CDrawOleImageObj.h"
#include "CDrawOleLabelObj.h"
#include "CDrawOleMultiObj.h"
#include "CDrawOleRefObj.h"
#include "CDrawOleTrendObj.h"
#include "CLumetraApp.h"
#include "CLumetraDoc.h"
#include "DrawObjListArchive.h"
#include "TempHome.h"
#include "com/ClassRegistry.h"
#include "mfc/CArchive.h"
#include "mfc/CException.h"
#include "mfc/CFile.h"
#include "mfc/CMemFile.h"

namespace {

namespace fs = std::filesystem;

struct ControlSeed {
    const char* name;
    const char16_t* progId;
    std::function<CDrawOleObj*(const CRect&)> makeObject;
};

const std::vector<ControlSeed> kControls = {
    {"layout_spectral", u"ZOVSPECTRALGRAPH.ZovSpectralGraphCtrl.1", [](const CRect& r) { return new CDrawOleRefObj(r); }},
    {"layout_chromaticity", u"ZOVAROXYGRAPH.ZoVaroXYGraphCtrl.1", [](const CRect& r) { return new CDrawOleCrm2Obj(r); }},
    {"layout_trend", u"CHRONOLA.ChronolaCtrl.1", [](const CRect& r) { return new CDrawOleTrendObj(r); }},
    {"layout_reflectance", u"ZOSPECTRALGRAPH.ZoSpectralGraphCtrl.1", [](const CRect& r) { return new CDrawOleRefObj(r); }},
    {"layout_line", u"ZOLINEGRAPH.ZoLineGraphCtrl.1", [](const CRect& r) { return new CDrawOleMultiObj(r); }},
    {"layout_label", u"LABEL.LabelCtrl.1", [](const CRect& r) { return new CDrawOleLabelObj(r); }},
    {"layout_picture", u"HALVIKPICVIEW.HalvikPicViewCtrl.1", [](const CRect& r) { return new CDrawOleImageObj(r); }},
};

// A 1 x 1 white picture: a bitmap file header and a 24-bit bitmap.
std::vector<BYTE> TinyPreview() {
    const BYTE bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                          40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0xff, 0xff, 0xff, 0};
    return std::vector<BYTE>(std::begin(bytes), std::end(bytes));
}

// The objects of a drawing-object seed's first list on the first sheet, and a copy of each on the second.
bool AddSeedObjects(CLumetraDoc& doc, const fs::path& seed) {
    CFile file;
    if (!file.Open(seed.c_str(), CFile::modeRead)) return false;
    CArchive ar(&file, CArchive::load);
    DrawObjList objects;
    try {
        ReadDrawObjects(ar, objects);
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    while (!objects.IsEmpty()) {
        CDrawObj* object = objects.RemoveHead();
        doc.AddDrawObject(object, 0);
        object->Clone(1, &doc);
    }
    return true;
}

bool Write(CLumetraDoc& doc, const fs::path& path) {
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite)) return false;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    try {
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    std::cout << path.string() << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterApplicationClasses();
    if (argc != 2) {
        std::cerr << "usage: make_layout_seeds CORPUS_FOLDER\n";
        return 2;
    }
    const fs::path corpus = fs::absolute(argv[1]);
    const testing_support::TempHome home("lumetra-seeds");
    int failures = 0;
    {
        CLumetraApp app;
        app.m_strProductVersion = "1.50.0004";
        const std::vector<BYTE> preview = TinyPreview();
        CMemFile picture;
        picture.Write(preview.data(), static_cast<UINT>(preview.size()));
        picture.SeekToBegin();
        if (!app.m_dib.Read(&picture)) return 1;

        for (const ControlSeed& seed : kControls) {
            CLumetraDoc doc;
            CLSID clsid{};
            if (CLSIDFromProgID(seed.progId, &clsid) != S_OK) {
                std::cerr << seed.name << ": the control is not linked\n";
                ++failures;
                continue;
            }
            CDrawOleObj* object = seed.makeObject(CRect(50, -50, 450, -400));
            object->m_pClientItem = new CDrawItem(&doc, object);
            doc.AddDrawObject(object, 0);
            if (!object->m_pClientItem->CreateNewItem(clsid) || object->m_pClientItem->ReadTypeInfo() != S_OK ||
                !Write(doc, corpus / "document" / seed.name)) {
                std::cerr << seed.name << ": not written\n";
                ++failures;
            }
        }
        CLumetraDoc doc;
        if (!AddSeedObjects(doc, corpus / "drawobjects" / "two_sheets") || !Write(doc, corpus / "document" / "layout_polygons")) {
            std::cerr << "layout_polygons: not written\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
