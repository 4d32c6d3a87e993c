// The image button: the bitmap it shows changes while it lives, and its clicks reach the parent.

#include <gtest/gtest.h>

#include <vector>

#include "grid/SECBitmapButton.h"
#include "mfc/MessageMap.h"
#include "ui/PersonInput.h"

namespace {

constexpr UINT kButtonId = 5215;
constexpr UINT kPlay = 10802;
constexpr UINT kStop = 10801;

class ButtonPage : public CWnd {
public:
    std::vector<UINT> clicked;

protected:
    void OnButton() { clicked.push_back(kButtonId); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonPage, CWnd)
    ON_BN_CLICKED(kButtonId, OnButton)
END_MESSAGE_MAP()

}  // namespace

TEST(BitmapButton, ShowsTheBitmapItIsGivenAndPassesClicksOn) {
    ButtonPage page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "Page", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CButton plain;
    ASSERT_TRUE(plain.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 40, 30), &page, kButtonId));
    // UnsubclassWindow parts the CButton object from its window but leaves the window alive, so
    // that the button below can take it over by control id.
    plain.UnsubclassWindow();

    SECBitmapButton button;
    // Id 5216 belongs to no child of the page, so the attach must fail, and the same object must
    // still attach properly on the next line.
    EXPECT_FALSE(button.AttachButton(kButtonId + 1, SECBitmapButton::Al_Center, kPlay, &page)) << "no such button";
    ASSERT_TRUE(button.AttachButton(kButtonId, SECBitmapButton::Al_Center, kPlay, &page));
    EXPECT_EQ(button.GetBitmapID(), kPlay);
    ASSERT_TRUE(ui::click(button));
    button.SetBitmapID(kStop);
    EXPECT_EQ(button.GetBitmapID(), kStop);
    // Exactly one entry: the single click arrived, and neither attaching nor changing the bitmap
    // counted as another.
    EXPECT_EQ(page.clicked, (std::vector<UINT>{kButtonId}));
    page.DestroyWindow();
}
