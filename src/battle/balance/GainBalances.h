// A value that grows with a level: a short table of breakpoints (level, value) in ascending level
// order and a formula that continues it. Read either as absolute values per level or, in
// incremental mode, as per-level increments added up from a base value. Whatever the table holds,
// a reading is finite and within +-MaxValue, and no reading walks more than MaxLevel levels. A plain
// value, copied on assignment; any thread.
#pragma once

#include <vector>

#include "battle/balance/ExtrapolationData.h"

namespace brevok::Gameplays {

struct GainBalance {
    int _level = 0;
    float _value = 0.0f;

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] float Value() const { return _value; }

    friend bool operator==(const GainBalance&, const GainBalance&) = default;
};

enum class ECalculationMode { ABSOLUTE = 0, INCREMENTAL_PER_LEVEL = 1 };

class GainBalances {
public:
    // The highest level a breakpoint may name, and the highest level read: far past any campaign a
    // player can reach, and it bounds the per-level walk of the incremental reading.
    static constexpr int MaxLevel = 100'000;
    // The largest magnitude a reading gives (and a breakpoint may hold): a float this size is still
    // exact to a unit in the sums we make, and truncating it to int is always defined.
    static constexpr float MaxValue = 1'000'000'000.0f;

    GainBalances() = default;
    // Absolute mode, base 0.
    GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation);
    // Incremental mode from baseValue.
    GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation, float baseValue);
    GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation, ECalculationMode mode,
                 float baseValue);

    // The value at level: the incremental reading in incremental mode, the absolute one otherwise.
    // No breakpoints: 0 (absolute) or the base (incremental). Levels past MaxLevel read as MaxLevel.
    [[nodiscard]] float GetValue(int level) const;

    [[nodiscard]] const std::vector<GainBalance>& Data() const { return _data; }
    [[nodiscard]] const ExtrapolationData& Extrapolation() const { return _extrapolationData; }
    [[nodiscard]] ECalculationMode CalculationMode() const { return _calculationMode; }
    [[nodiscard]] float BaseValue() const { return _baseValue; }

private:
    [[nodiscard]] float GetAbsoluteValue(int level) const;
    [[nodiscard]] float GetIncrementalValue(int level) const;
    [[nodiscard]] float GetExtrapolatedIncrements(int level) const;

    std::vector<GainBalance> _data;
    ExtrapolationData _extrapolationData;
    ECalculationMode _calculationMode = ECalculationMode::ABSOLUTE;
    float _baseValue = 0.0f;
};

}  // namespace brevok::Gameplays
