// The measuring-point patterns: which cells are points, their labels and the order of measuring.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MultiPoint.h"

namespace {

TEST(MultiPoint, PatternsShowTheirPointsNumberedAndVisitThemInOrderBackToTheFirst) {
    struct Case {
        int count;
        std::vector<int> points;   // cells in reading order of the 5x5 grid
    };
    std::vector<int> all;
    for (int cell = 0; cell < 25; ++cell) all.push_back(cell);
    const Case cases[] = {
        {5, {0, 4, 12, 20, 24}},                                 // corners and centre
        {9, {0, 2, 4, 10, 12, 14, 20, 22, 24}},                  // every other cell of rows 1, 3, 5
        {13, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},   // every even cell
        {25, all},
        {7, all},                                                // not a pattern size: all 25 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto pattern = makeMultiPoint(c.count);
        std::vector<int> visible;
        std::vector<std::string> labels;
        for (int cell = 0; cell < 25; ++cell) {
            if (pattern->IsPoint(cell) != 0) {
                visible.push_back(cell);
                labels.push_back(pattern->GetLabel(cell).str());
            } else {
                EXPECT_EQ(pattern->GetLabel(cell), "") << cell;
            }
        }
        EXPECT_EQ(visible, c.points);
        std::vector<std::string> numbers;
        for (std::size_t n = 1; n <= c.points.size(); ++n) numbers.push_back(std::to_string(n));
        EXPECT_EQ(labels, numbers);
        EXPECT_EQ(pattern->GetPointCount(), static_cast<int>(c.points.size()));

        // Measuring as many times as there are points visits each once and comes back to cell 0.
        std::vector<int> visited = {0};
        for (std::size_t n = 0; n < c.points.size(); ++n) visited.push_back(pattern->GetNextPosition(visited.back()));
        std::vector<int> expected = c.points;
        expected.push_back(0);
        EXPECT_EQ(visited, expected);
        for (std::size_t n = 0; n < c.points.size(); ++n) EXPECT_EQ(pattern->GetPosition(static_cast<int>(n)), c.points[n]);
    }
}

TEST(MultiPoint, CellsOutsideThePatternLeadBackToTheFirstPoint) {
    struct Case {
        int count;
        int cell;
        int next;
    };
    const Case cases[] = {
        {5, 3, 0},     // not a point of five
        {9, 1, 0},
        {13, 7, 0},    // odd cells are no points of thirteen
        {13, 24, 0},
        {25, 24, 0},
        {25, -1, 0},
        {25, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " from " + std::to_string(c.cell));
        EXPECT_EQ(makeMultiPoint(c.count)->GetNextPosition(c.cell), c.next);
    }
    // Beyond the last point of the smaller patterns there is only the first one.
    EXPECT_EQ(makeMultiPoint(5)->GetPosition(5), 0);
    EXPECT_EQ(makeMultiPoint(13)->GetPosition(13), 0);
    EXPECT_EQ(makeMultiPoint(5)->IsPoint(25), 0);
}

}  // namespace
