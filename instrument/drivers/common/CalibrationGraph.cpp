#include "CalibrationGraph.h"

#include <span>

#include "com/Bstr.h"
#include "com/Stream.h"
#include "com/Unknown.h"
#include "com/Variant.h"
#include "com/ui/DispatchMap.h"
#include "com/ui/InvokeHelper.h"
#include "com/ui/OleFont.h"
#include "mfc/CException.h"
#include "mfc/CWnd.h"

namespace calibration_graph {

void redraw(CWnd& graph, std::vector<float> wavelengths, std::optional<Curve> target, std::optional<Curve> sample) {
    if (graph.GetControlUnknown() == nullptr)
        return;
    try {
        graph.InvokeHelper(kDispClearAll, DISPATCH_METHOD, VT_EMPTY, nullptr, reinterpret_cast<const BYTE*>(VTS_NONE));
        graph.InvokeHelper(kDispSetWaveLength, DISPATCH_METHOD, VT_EMPTY, nullptr,
                           reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4), wavelengths.data(),
                           static_cast<long>(wavelengths.size()));
        if (target)
            graph.InvokeHelper(kDispSetTarget, DISPATCH_METHOD, VT_EMPTY, nullptr,
                               reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4 VTS_COLOR), target->values.data(),
                               static_cast<long>(target->values.size()), target->colour);
        if (sample)
            graph.InvokeHelper(kDispAddData, DISPATCH_METHOD, VT_EMPTY, nullptr,
                               reinterpret_cast<const BYTE*>(VTS_PR4 VTS_I4 VTS_COLOR VTS_BOOL), sample->values.data(),
                               static_cast<long>(sample->values.size()), sample->colour, TRUE);
        graph.InvokeHelper(kDispInvalidate, DISPATCH_METHOD, VT_EMPTY, nullptr,
                           reinterpret_cast<const BYTE*>(VTS_NONE));
    } catch (CException* error) {
        error->Delete();
    }
}

namespace {

struct Property {
    long id;
    VARTYPE type;
    double number;
    const char* text;
};

// By the control's dispatch ids, in its persistence order.
constexpr Property kProperties[] = {
    {1, VT_I2, 1, nullptr},            // HasGrid
    {2, VT_BOOL, 0, nullptr},          // HasGraphTitle
    {3, VT_BOOL, 0, nullptr},          // HasColorBar
    {67, VT_BOOL, 0, nullptr},         // HasPeakWavelength
    {4, VT_I2, 0, nullptr},            // HasRefDiff
    {5, VT_R4, 380, nullptr},          // FirstItemMin
    {6, VT_R4, 780, nullptr},          // FirstItemMax
    {7, VT_R4, 100, nullptr},          // FirstItemMajorUnit
    {8, VT_R4, 10, nullptr},           // FirstItemMinorUnit
    {9, VT_BOOL, 1, nullptr},          // AutoFstMin
    {10, VT_BOOL, 1, nullptr},         // AutoFstMax
    {11, VT_BOOL, 0, nullptr},         // AutoFstMajorUnit
    {12, VT_BOOL, 0, nullptr},         // AutoFstMinorUnit
    {15, VT_BSTR, 0, "(nm)"},          // FstLabel
    {26, VT_BSTR, 0, ""},              // ScdLabel
    {27, VT_R4, -10, nullptr},         // TrdItemMin
    {28, VT_R4, 10, nullptr},          // TrdItemMax
    {29, VT_R4, 10, nullptr},          // TrdItemMajorUnit
    {30, VT_R4, 5, nullptr},           // TrdItemMinorUnit
    {31, VT_BOOL, 1, nullptr},         // AutoTrdMin
    {32, VT_BOOL, 1, nullptr},         // AutoTrdMax
    {33, VT_BOOL, 1, nullptr},         // AutoTrdMajorUnit
    {34, VT_BOOL, 1, nullptr},         // AutoTrdMinorUnit
    {37, VT_BSTR, 0, ""},              // TrdLabel
    {38, VT_BSTR, 0, "Spectral Chart"},  // GraphTitle
    {39, VT_COLOR, 0x000000, nullptr},   // GraphTitleColor
    {40, VT_COLOR, 0x8000000F, nullptr}, // BkColor: the button face
    {41, VT_COLOR, 0xFFFFFF, nullptr},   // PlotAreaColor
    {42, VT_COLOR, 0x000000, nullptr},   // PlotAreaFrmColor
    {43, VT_COLOR, 0xC0C0C0, nullptr},   // GridColor
    {44, VT_COLOR, kGreen, nullptr},     // TargetColor
    {45, VT_COLOR, kBlue, nullptr},      // SampleColor
    {50, VT_I4, 3, nullptr},           // TargetMark
    {51, VT_I4, 3, nullptr},           // SampleMark
    {59, VT_BOOL, 0, nullptr},         // AllData
    {65, VT_COLOR, 0xA0A0A4, nullptr}, // NonActSampleColor
    {66, VT_I2, 0, nullptr},           // GraphMode
};

// The second axis: automatic for the level factors, a fixed percentage scale for the wavelength lines.
constexpr Property kAutomaticSecondAxis[] = {
    {16, VT_R4, 0, nullptr}, {17, VT_R4, 0.003, nullptr}, {18, VT_R4, 0.001, nullptr}, {19, VT_R4, 0.5, nullptr},
    {20, VT_BOOL, 1, nullptr}, {21, VT_BOOL, 1, nullptr}, {22, VT_BOOL, 1, nullptr}, {23, VT_BOOL, 1, nullptr},
};
constexpr Property kPercentSecondAxis[] = {
    {16, VT_R4, 0, nullptr}, {17, VT_R4, 100, nullptr}, {18, VT_R4, 20, nullptr}, {19, VT_R4, 10, nullptr},
    {20, VT_BOOL, 0, nullptr}, {21, VT_BOOL, 0, nullptr}, {22, VT_BOOL, 0, nullptr}, {23, VT_BOOL, 0, nullptr},
};

// The title and the three axis captions are drawn in this font; the graph has no dispatch property for
// them, so they reach it as its stored state does, through its property bag.
constexpr const char16_t* kFontProperties[] = {u"TitleFont", u"FstLabelFont", u"ScdLabelFont", u"TrdLabelFont"};
constexpr char16_t kFontFace[] = u"MS UI Gothic";
constexpr LONGLONG kFontSizeCy = 90000;  // 9 points
constexpr SHORT kFontWeight = 400;
constexpr SHORT kFontCharset = 128;      // SHIFTJIS_CHARSET

void applyFonts(IUnknown* control) {
    com::ComPtr<IPersistPropertyBag> persist;
    if (FAILED(control->QueryInterface(IID_IPersistPropertyBag, persist.putVoid())))
        return;
    const auto bag = com::ComPtr<com::MemoryPropertyBag>::attach(new com::MemoryPropertyBag);
    if (FAILED(persist->Save(bag.get(), FALSE, TRUE)))
        return;
    const com::BstrHolder face(SysAllocString(kFontFace));
    FONTDESC desc;
    desc.lpstrName = face.get();
    desc.cySize.int64 = kFontSizeCy;
    desc.sWeight = kFontWeight;
    desc.sCharset = kFontCharset;
    for (const char16_t* name : kFontProperties) {
        IDispatch* font = nullptr;
        if (FAILED(OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(&font))))
            return;
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_DISPATCH;
        value.pdispVal = font;
        bag->Write(name, &value);
        VariantClear(&value);
    }
    persist->Load(bag.get(), nullptr);
}

void apply(CWnd& graph, const Property& property) {
    try {
        switch (property.type) {
        case VT_BSTR: graph.SetProperty(property.id, VT_BSTR, property.text); break;
        case VT_R4: graph.SetProperty(property.id, VT_R4, property.number); break;
        case VT_I4: graph.SetProperty(property.id, VT_I4, static_cast<int>(static_cast<DWORD>(property.number))); break;
        default: graph.SetProperty(property.id, property.type, static_cast<int>(property.number)); break;
        }
    } catch (CException* error) {
        // A control without this property keeps its own look.
        error->Delete();
    }
}

}  // namespace

void applyInitialProperties(CWnd& graph, bool percentAxis) {
    if (graph.GetControlUnknown() == nullptr)
        return;
    for (const Property& property : kProperties)
        apply(graph, property);
    const std::span<const Property> secondAxis =
        percentAxis ? std::span<const Property>(kPercentSecondAxis) : std::span<const Property>(kAutomaticSecondAxis);
    for (const Property& property : secondAxis)
        apply(graph, property);
    applyFonts(graph.GetControlUnknown());
}

}  // namespace calibration_graph
