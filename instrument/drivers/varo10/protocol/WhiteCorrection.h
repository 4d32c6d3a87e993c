#pragma once
// The driver's own white correction: per illuminant slot (method 1) and once more for method 2, the white
// as the meter measured it and as it should read. Scaling a later measurement by target / measured makes
// that white read its known values. Every slot reads 1 (no correction) until it is calibrated.

#include <array>

namespace varo10 {

using Triplet = std::array<double, 3>;  // X, Y, Z

constexpr int kSlotCount = 3;

// The illuminant slot of the application illuminant: C (2) is slot 1, D65 (4) slot 2, any other slot 0.
int illuminantSlot(int illuminant);

class WhiteCorrection {
public:
    // A slot outside 0 to 2 is never calibrated and has factors of 1.
    bool isCalibrated(int slot) const;
    // Also marks the slot calibrated. Every component must be above 0; the caller refuses other readings.
    void setMeasuredWhite(const Triplet& xyz, int slot);
    void setTargetWhite(const Triplet& xyz, int slot);
    // target / measured per component, kept as the slot's last factors.
    void getFactors(Triplet& out, int slot);

    bool isCalibratedSingle() const { return m_calibratedSingle; }
    void setMeasuredWhiteSingle(const Triplet& xyz);
    void setTargetWhiteSingle(const Triplet& xyz) { m_targetSingle = xyz; }
    void getFactorsSingle(Triplet& out);

private:
    static constexpr Triplet kOnes{1.0, 1.0, 1.0};
    static bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
    static Triplet ratio(const Triplet& target, const Triplet& measured);

    std::array<bool, kSlotCount> m_calibrated{};
    bool m_calibratedSingle = false;
    std::array<Triplet, kSlotCount> m_measuredWhite{kOnes, kOnes, kOnes};
    std::array<Triplet, kSlotCount> m_targetWhite{kOnes, kOnes, kOnes};
    std::array<Triplet, kSlotCount> m_factors{kOnes, kOnes, kOnes};
    Triplet m_measuredSingle = kOnes;
    Triplet m_targetSingle = kOnes;
    Triplet m_factorsSingle = kOnes;
};

}  // namespace varo10
