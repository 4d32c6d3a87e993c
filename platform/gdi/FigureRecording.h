#pragma once
// A record of the figures that drawing code tells of on this thread while a recording is open: what each
// one stands for (a name, and the pair of values behind each of its points) and where it was drawn (device
// pixels of the device context drawn on). Graph controls tell of their planes, data points and outlines,
// so that a picture can be checked against the values that made it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "win32/GdiTypes.h"

namespace gdi {

struct DrawnFigure {
    std::uint64_t surface = 0;  // one number for each device context made
    std::string name;
    std::vector<POINT> points;  // device pixels
    std::vector<std::pair<double, double>> values;  // what each point stands for
};

// Recordings nest: an inner one takes the figures until it closes.
class FigureRecording {
public:
    FigureRecording();
    ~FigureRecording();
    FigureRecording(const FigureRecording&) = delete;
    FigureRecording& operator=(const FigureRecording&) = delete;

    const std::vector<DrawnFigure>& figures() const { return m_figures; }
    // The figures of that name, in the order they were told of.
    std::vector<DrawnFigure> named(const std::string& name) const;

    // The open recording of this thread, or null.
    static FigureRecording* current();
    // Tells the open recording (if any) of a figure drawn on the device context at the logical points.
    static void tell(HDC dc, const std::string& name, std::vector<POINT> points,
                     std::vector<std::pair<double, double>> values);

private:
    FigureRecording* m_outer;
    std::vector<DrawnFigure> m_figures;
};

}  // namespace gdi
