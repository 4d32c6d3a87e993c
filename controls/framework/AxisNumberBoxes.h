#pragma once
// The four number boxes of an axis page (minimum, maximum, major and minor unit): dialog edits subclassed
// as number entry boxes, the limits with the page's decimals and, where the axis allows it, a sign, the
// units with one decimal more and no sign. Numbers are shown printed with "%g" in the user's notation. A
// change the page makes itself is told apart from the person's typing, which alone clears an Auto box.

#include <array>
#include <optional>

#include "framework/AxisPageCheck.h"
#include "framework/NumericEditCtrl.h"

class CDataExchange;

namespace graphfw {

class AxisNumberBoxes {
public:
    // Subclasses the page's four edits and shows the numbers. The units take a sign only where signForUnits
    // says so.
    void attach(CWnd& page, const AxisEditIds& ids, int decimals, bool signForLimits, const AxisPageScale& scale,
                bool signForUnits = false);
    // New decimals for an attached page (the limits get `decimals`, the units one more).
    void setDecimals(int decimals);
    // Shows the four numbers of the scale.
    void show(const AxisPageScale& scale);
    void showLimits(const AxisPageScale& scale);
    // The Auto box that a person's change of the edit clears; 0 for another edit or a change the page made.
    int autoBoxClearedBy(int editId, const AxisEditIds& autoBoxes) const;
    // A person's change of one of the edits unticks its Auto box on the page; true when it did.
    bool clearAutoBox(int editId, const AxisEditIds& autoBoxes);
    // The page's leave check of the scale (AxisPageCheck.h); the limits a Yes exchanges are shown here.
    bool checkOnLeave(AxisPageScale& scale, int decimals, const AxisCheckTexts& texts,
                      AxisUnitRule rule = AxisUnitRule::Span,
                      const std::optional<CString>& promptTitle = std::nullopt);
    bool attached() const { return m_page != nullptr; }

private:
    void showNumber(std::size_t box, float value);

    CWnd* m_page = nullptr;
    AxisEditIds m_ids;
    std::array<CNumericEditCtrl, 4> m_boxes;
    bool m_writing = false;
};

// Prints the value with "%g" in the user's notation into the box's window and into its own text.
void showNumberIn(CNumericEditCtrl& box, float value);

// The four Auto boxes and the four numbers of an axis page, exchanged with the scale in this order.
void DDX_AxisScale(CDataExchange* pDX, const AxisEditIds& autoBoxes, const AxisEditIds& edits, AxisPageScale& scale);

// Exchanges a float with an edit in the user's notation: shown with "%g"; taken back with the user's decimal
// separator, a text that is no number giving the framework's prompt and failing the exchange.
void DDX_UserFloat(CDataExchange* pDX, int nIDC, float& value);

}  // namespace graphfw
