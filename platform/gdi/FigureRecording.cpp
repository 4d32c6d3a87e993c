/*
 * Keeps the open recordings of a thread as a stack linked through m_outer, and adds each told
 * figure to the innermost one. The constructor pushes and the destructor pops, so recordings must
 * close in reverse order, on the thread that opened them.
 */
#include "gdi/FigureRecording.h"

#include "gdi/DcObject.h"
#include "gdi/DeviceContext.h"

namespace gdi {
namespace {

thread_local FigureRecording* t_current = nullptr;

}  // namespace

FigureRecording::FigureRecording() : m_outer(t_current) { t_current = this; }

FigureRecording::~FigureRecording() { t_current = m_outer; }

FigureRecording* FigureRecording::current() { return t_current; }

std::vector<DrawnFigure> FigureRecording::named(const std::string& name) const {
    std::vector<DrawnFigure> found;
    for (const DrawnFigure& figure : m_figures)
        if (figure.name == name) found.push_back(figure);
    return found;
}

void FigureRecording::tell(HDC dc, const std::string& name, std::vector<POINT> points,
                           std::vector<std::pair<double, double>> values) {
    FigureRecording* recording = t_current;
    if (recording == nullptr) return;
    const auto found = detail::findDc(dc);
    if (!found) return;
    // Converted at once, under the mapping in force now, so a later change of mapping cannot shift
    // the recorded points.
    if (!points.empty()) ::LPtoDP(dc, points.data(), static_cast<int>(points.size()));
    recording->m_figures.push_back(DrawnFigure{found->serial, name, std::move(points), std::move(values)});
}

}  // namespace gdi
