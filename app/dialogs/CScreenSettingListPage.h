/*
 * Keeps the list settings as plain fields that the caller sets before the page opens and reads
 * after OK. The base class works on the colours through pointers to the fields, DDX copies the
 * checks, and OnInitDialog and OnOK handle the zoom combo.
 */
#pragma once
// The lists' page of the screen settings: four colours, three options and the zoom of the lists (80 to 120
// percent in steps of 10).

#include "CScreenSettingPage.h"

class CScreenSettingListPage : public CScreenSettingPage {
public:
    enum { IDD = 1901 };
    static constexpr int kZoomCombo = 1909;

    CScreenSettingListPage();

    void SetColor1902(const COLORREF& colour) { m_crColor1902 = colour; }
    void SetColor1904(const COLORREF& colour) { m_crColor1904 = colour; }
    void SetColor1906(const COLORREF& colour) { m_crColor1906 = colour; }
    void SetColor1907(const COLORREF& colour) { m_crColor1907 = colour; }
    COLORREF GetColor1902() const { return m_crColor1902; }
    COLORREF GetColor1904() const { return m_crColor1904; }
    COLORREF GetColor1906() const { return m_crColor1906; }
    COLORREF GetColor1907() const { return m_crColor1907; }
    void SetCheck1903(const int& check) { m_nCheck1903 = check; }
    void SetCheck1905(const int& check) { m_nCheck1905 = check; }
    void SetCheck1908(const int& check) { m_nCheck1908 = check; }
    int GetCheck1903() const { return m_nCheck1903; }
    int GetCheck1905() const { return m_nCheck1905; }
    int GetCheck1908() const { return m_nCheck1908; }
    // Takes any value unchecked. One that the combo does not offer is shown as 100%, and OK then
    // stores 100 unless another entry is picked.
    void SetZoom(const int& zoom) { m_nZoom = zoom; }
    int GetZoom() const { return m_nZoom; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The base class keeps the addresses of these four fields from the constructor on, so they
    // must stay members of the page.
    COLORREF m_crColor1902 = 0;
    COLORREF m_crColor1904 = 0;
    COLORREF m_crColor1906 = 0;
    COLORREF m_crColor1907 = 0;
    int m_nCheck1903 = 0;
    int m_nCheck1905 = 0;
    int m_nCheck1908 = 0;
    int m_nZoom = 100;
};
