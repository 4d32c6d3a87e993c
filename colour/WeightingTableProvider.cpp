/*
 * Supplies the weights that turn a spectrum into X, Y, Z, together with the matching white. The
 * 10-nm weights are copied from built-in tables, while the 1-nm weights are computed on request
 * from colour-matching functions and an illuminant spectrum, which may be a user's own from the
 * shared store.
 */
#include "WeightingTableProvider.h"

#include <cfloat>
#include <cmath>

#include "ColourConstants.h"
#include "UserIlluminantStore.h"
#include "mfc/CString.h"
#include "tables/ColourTables.h"

using tintoric::kIlluminantC;

namespace tables = tintoric::tables;

namespace {

const double* builtInSpectrum(int code) {
    for (const tables::IlluminantSpectrum& s : tables::illuminantSpectra)
        if (s.code == code)
            return s.values;
    return nullptr;
}

}  // namespace

// Every new provider reads the file again into the shared store, so entries changed there but not
// saved can be replaced for all its users.
WeightingTableProvider::WeightingTableProvider() : m_store(UserIlluminantStore::Acquire()) { m_store->LoadFromFile(); }

WeightingTableProvider::~WeightingTableProvider() { UserIlluminantStore::Release(); }

bool WeightingTableProvider::getWeighting10nm(int observer, int illuminant, double W[3][43], double white[3]) const {
    if ((observer != 2 && observer != 10) || illuminant < 1 || illuminant > tables::kWeightingCodes)
        return false;
    const tables::WeightingBlock10nm& block =
        (observer == 10 ? tables::weighting10nm10Degree : tables::weighting10nm2Degree)[illuminant - 1];
    for (int k = 0; k < 3; ++k) {
        for (int n = 0; n < tables::kPoints10nm; ++n)
            W[k][n] = block.weights[k][n];
        white[k] = block.white[k];
    }
    return true;
}

const double* WeightingTableProvider::spectrum(int illuminant) const {
    if (illuminant >= 101 && illuminant <= 103) {
        CString name;
        return m_store->GetIlluminant(illuminant - 100, name);
    }
    const double* builtIn = builtInSpectrum(illuminant);
    // An unknown code falls back to illuminant C, unlike getWeighting10nm, which refuses it.
    return builtIn != nullptr ? builtIn : builtInSpectrum(kIlluminantC);
}

short WeightingTableProvider::getWeighting1nm(int observer, int illuminant, double W[3][401], double white[3]) const {
    // Any observer other than 10 is taken as the 2 degree one.
    const auto* cmf = observer == 10 ? tables::cmf10Degree : tables::cmf2Degree;
    const double* source = spectrum(illuminant);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < tables::kPoints1nm; ++i)
            W[k][i] = cmf[k][i] * source[i];

    double sumY = 0.0;
    for (int i = 0; i < tables::kPoints1nm; ++i)
        sumY += W[1][i];
    // A user illuminant that was never set is all zeros and ends here, before the division by its
    // sum.
    if (!std::isfinite(sumY) || sumY < tintoric::kDivisorGuard) {
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < tables::kPoints1nm; ++i)
                W[k][i] = 0.0;
            white[k] = FLT_MAX;
        }
        return 0;
    }
    // Normalises the Y weights to a total of 100: a sum of 2000 gives a scale of 0.05, applied to
    // X and Z too so that their ratios hold.
    const double scale = 100.0 / sumY;
    for (int k = 0; k < 3; ++k) {
        double sum = 0.0;
        for (int i = 0; i < tables::kPoints1nm; ++i) {
            W[k][i] *= scale;
            sum += W[k][i];
        }
        white[k] = sum;
    }
    return 1;
}
