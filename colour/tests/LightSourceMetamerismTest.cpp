#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "CalculateRoutine.h"
#include "CalculateRoutineLightSource.h"
#include "LightSourceTestSupport.h"
#include "TempHomeTest.h"

// The file's own names and the namespaces it imports stay inside this namespace.
namespace light_source_metamerism_test_file {

using namespace lightsource_test;
using tintoric::lightsource::MetamerismSamples;
using tintoric::lightsource::visibleMetamerismIndex;

namespace {

// A made-up stand-in for the licensed sample spectra: smooth waves, the same five for every type.
double syntheticFactor(int pair, int nm) {
    return 0.3 + 0.2 * std::sin((nm - 400) / 300.0 * std::numbers::pi * (pair + 1));
}

std::string row(int type, int pair) {
    std::ostringstream line;
    line.precision(17);
    line << type << ',' << pair;
    for (int nm = 400; nm <= 700; nm += 5)
        line << ',' << syntheticFactor(pair, nm);
    return line.str();
}

std::string syntheticFile() {
    std::string text = "# type,pair,400..700 nm\n";
    for (int type = 1; type <= 4; ++type)
        for (int pair = 0; pair < 5; ++pair)
            text += row(type, pair) + "\r\n";
    return text;
}

class LightSourceMetamerism : public testing_support::TempHomeTest {
protected:
    std::string write(const std::string& text) const {
        const auto path = (folder() / MetamerismSamples::kFileName).string();
        std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
        return path;
    }

    CalculateRoutine routine;
};

}  // namespace

TEST_F(LightSourceMetamerism, IndexWithSyntheticSamples) {
    MetamerismSamples samples;
    ASSERT_TRUE(samples.load(write(syntheticFile())));

    // Expected values: the same steps (10-degree functions at 400..700 nm in 5-nm steps, each source
    // its own white, CIELAB, mean of five differences) computed from the CIE data files by
    // tools/colour_checks/light_sources.py.
    struct Case {
        const char* name;
        int type;
        Spectrum spd;
        double index;
    };
    const Case cases[] = {
        {"A against D65", CalculateRoutine::MI_VIS_D65, builtIn(1), 8.68221967270841},
        {"A against D50", CalculateRoutine::MI_VIS_D50, builtIn(1), 6.1068845381147785},
        {"F2 against D65", CalculateRoutine::MI_VIS_D65, builtIn(kF2), 7.353921519173532},
        {"D65 against itself", CalculateRoutine::MI_VIS_D65, builtIn(kD65), 0.0},
        {"D50 against itself", CalculateRoutine::MI_VIS_D50, builtIn(kD50), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double index = -1.0;
        ASSERT_EQ(visibleMetamerismIndex(routine, samples, c.type, c.spd.data(), &index), 1);
        EXPECT_NEAR(index, c.index, 1e-6);
    }
    // The scale of the source does not matter: each source is its own white.
    Spectrum brighter = builtIn(1);
    for (double& v : brighter)
        v *= 37.0;
    double index = 0.0;
    ASSERT_EQ(visibleMetamerismIndex(routine, samples, 3, brighter.data(), &index), 1);
    EXPECT_NEAR(index, 8.68221967270841, 1e-6);

    for (int type : {0, 5}) {
        index = 0.0;
        EXPECT_EQ(visibleMetamerismIndex(routine, samples, type, brighter.data(), &index), 0);
        EXPECT_EQ(index, FLT_MAX);
    }
}

TEST_F(LightSourceMetamerism, WithoutInstalledSamplesTheIndexIsMissing) {
    // The program folder of the tests holds no sample file.
    double index = 0.0;
    EXPECT_EQ(routine.Cal_MiVis(3, builtIn(1).data(), &index), 0);
    EXPECT_EQ(index, FLT_MAX);
    EXPECT_EQ(CalculateRoutine::GetVisTable(3, 0), nullptr);

    MetamerismSamples samples;
    EXPECT_FALSE(samples.load((folder() / "absent.csv").string()));
    EXPECT_EQ(visibleMetamerismIndex(routine, samples, 3, builtIn(1).data(), &index), 0);
    EXPECT_EQ(index, FLT_MAX);
}

TEST_F(LightSourceMetamerism, SampleFileMustHoldEveryRowOnce) {
    const std::string good = syntheticFile();
    std::string shortRow = good;
    const auto endOfFirstRow = shortRow.find("\r\n");
    const auto lastComma = shortRow.rfind(',', endOfFirstRow);
    shortRow.erase(lastComma, endOfFirstRow - lastComma);  // the first row loses its 700-nm value
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"one row missing", good.substr(0, good.rfind(row(4, 4)))},
        {"one row twice", good + row(4, 4) + "\n"},
        {"type 5", good.substr(0, good.rfind(row(4, 4))) + "5" + row(4, 4).substr(1) + "\n"},
        {"pair 5", good.substr(0, good.rfind(row(4, 4))) + "4,5" + row(4, 4).substr(3) + "\n"},
        {"negative factor", good + "1,0,-0.5\n"},
        {"text in a field", good.substr(0, good.rfind(row(4, 4))) + "4,4,abc" + row(4, 4).substr(3) + "\n"},
        {"too few values", shortRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MetamerismSamples samples;
        EXPECT_FALSE(samples.load(write(c.text)));
        EXPECT_FALSE(samples.loaded());
        EXPECT_EQ(samples.row(1, 0), nullptr);
    }
    MetamerismSamples samples;
    ASSERT_TRUE(samples.load(write(good)));
    ASSERT_NE(samples.row(4, 4), nullptr);
    EXPECT_DOUBLE_EQ(samples.row(4, 4)[60], syntheticFactor(4, 700));
    EXPECT_EQ(samples.row(0, 0), nullptr);
    EXPECT_EQ(samples.row(1, 5), nullptr);
}

TEST_F(LightSourceMetamerism, DaylightTablesAndScaling) {
    for (int type = 1; type <= 4; ++type) {
        const double* daylight = CalculateRoutine::GetIllData(type);
        ASSERT_NE(daylight, nullptr);
        EXPECT_DOUBLE_EQ(daylight[32], 100.0);  // 560 nm
    }
    EXPECT_EQ(CalculateRoutine::GetIllData(0), nullptr);
    EXPECT_EQ(CalculateRoutine::GetIllData(5), nullptr);
    // The tables agree with the 1-nm spectra at every fifth nanometre.
    const Spectrum d65 = builtIn(kD65);
    for (int i = 0; i < CalculateRoutine::MI_VIS_COUNT; ++i)
        EXPECT_DOUBLE_EQ(CalculateRoutine::GetIllData(CalculateRoutine::MI_VIS_D65)[i], d65[20 + 5 * i]);

    // Flat light of any level comes out with the 10-degree luminance 100: the y-bar sum over the 61
    // points, 10.682, computed from the CIE 1964 table, makes the level 100 / 10.682 = 9.361...
    double flat[61];
    double scaled[61];
    std::fill(flat, flat + 61, 3.0);
    ASSERT_EQ(routine.Cal_VisStandard(flat, scaled), 1);
    double luminance = 0.0;
    for (int i = 0; i < 61; ++i)
        luminance += tintoric::tables::cmf10Degree[1][20 + 5 * i] * scaled[i];
    EXPECT_NEAR(luminance, 100.0, 1e-9);
    std::fill(flat, flat + 61, 0.0);
    EXPECT_EQ(routine.Cal_VisStandard(flat, scaled), 0);
}

TEST_F(LightSourceMetamerism, Grades) {
    // Grade limits 0.25, 0.5, 1 and 2, each limit inside its own grade.
    struct Case {
        double index;
        double grade;
    };
    const Case cases[] = {
        {0.0, 1000.0}, {0.25, 1000.0}, {0.2501, 2000.0}, {0.5, 2000.0},
        {1.0, 3000.0}, {2.0, 4000.0},  {2.0001, 5000.0}, {40.0, 5000.0},
    };
    for (const Case& c : cases) {
        double grade = 0.0;
        EXPECT_EQ(routine.Cal_MiVisGrade(c.index, &grade), 1);
        EXPECT_EQ(grade, c.grade) << c.index;
    }
    double grade = 0.0;
    EXPECT_EQ(routine.Cal_MiVisGrade(FLT_MAX, &grade), 0);
    EXPECT_EQ(grade, FLT_MAX);
}

}  // namespace light_source_metamerism_test_file
