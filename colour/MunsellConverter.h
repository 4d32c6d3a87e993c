#pragma once
// Converts CIELAB L*, C*ab, hab under illuminant C and the 2-degree observer into Munsell hue, value and
// chroma by searching the built-in table of renotation colours: the value from the lightness alone, hue
// and chroma by inverse bilinear interpolation in the cell of the table (chroma rows by hue pages,
// interpolated between the two value levels around the sample) that contains the sample.

#include "tables/MunsellRenotationLab.h"

class MunsellConverter {
public:
    // HVC: H on the 10-unit hue circle (0 < H <= 10), V, C. False with all three 0 when the colour is too
    // dark or lies outside the table.
    bool convert(const double LCh[3], double HVC[3]);

private:
    // A table point: chroma x 100 and hue code (hab x 50 + 10000); missing where the table has no colour.
    struct Point {
        bool present = false;
        long long chroma = 0;
        long long hue = 0;
    };

    bool setValue(double& value);
    bool setSample(const double LCh[3]);
    int hueEntry(const short (*hue)[tintoric::tables::kMunsellPageCount], int rowCount, int row, int page) const;
    Point lowerPoint(int row, int page) const;
    Point point(int row, int page) const;
    bool walkPage(int row, int& page) const;
    void initialGuess();
    int evaluateCell(int row, int page);
    int solveCell(const Point corners[4], double& s, double& t) const;
    void remember(int row, int page, double s, double t);

    // The two value levels around the sample.
    const short (*m_upperChroma)[tintoric::tables::kMunsellPageCount] = nullptr;
    const short (*m_upperHue)[tintoric::tables::kMunsellPageCount] = nullptr;
    const short (*m_lowerChroma)[tintoric::tables::kMunsellPageCount] = nullptr;
    const short (*m_lowerHue)[tintoric::tables::kMunsellPageCount] = nullptr;
    short m_row = 0;              // current chroma row
    short m_page = 0;             // current hue page; wraps outside 0..39
    int m_f = 0;                  // position between the lower and the upper level x 10000
    short m_sampleLightness = 0;  // L* x 100
    short m_sampleChroma = 0;     // C*ab x 100
    short m_sampleHue = 0;        // hab x 50 + 10000, within 10000 .. 27999
    short m_upperRows = 0;
    short m_lowerRows = 0;
    short m_rows = 0;  // the smaller of the two

    // The solution found so far: row + s, page + t.
    bool m_found = false;
    bool m_haveBest = false;
    double m_bestRow = 0.0;
    double m_bestPage = 0.0;
    double m_bestDistance = 0.0;
};
