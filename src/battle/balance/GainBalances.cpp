#include "battle/balance/GainBalances.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "battle/balance/ExtrapolationsCalculator.h"

namespace brevok::Gameplays {

GainBalances::GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation)
    : GainBalances(std::move(data), extrapolation, ECalculationMode::ABSOLUTE, 0.0f) {}

GainBalances::GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation, float baseValue)
    : GainBalances(std::move(data), extrapolation, ECalculationMode::INCREMENTAL_PER_LEVEL, baseValue) {}

GainBalances::GainBalances(std::vector<GainBalance> data, ExtrapolationData extrapolation,
                           ECalculationMode mode, float baseValue)
    : _data(std::move(data)),
      _extrapolationData(extrapolation),
      _calculationMode(mode),
      _baseValue(baseValue) {}

float GainBalances::GetValue(int level) const {
    level = std::min(level, MaxLevel);
    const float value = _calculationMode == ECalculationMode::INCREMENTAL_PER_LEVEL
                            ? GetIncrementalValue(level)
                            : GetAbsoluteValue(level);
    return ExtrapolationsCalculator::Bounded(value, 0.0f);
}

// The formula continues from the nearest breakpoint below the level, between breakpoints too.
float GainBalances::GetAbsoluteValue(int level) const {
    if (_data.empty()) {
        return 0.0f;
    }
    const GainBalance* current = &_data.front();
    for (std::size_t i = 1; i < _data.size() && _data[i].Level() <= level; ++i) {
        if (_data[i].Level() == level) {
            return _data[i].Value();
        }
        current = &_data[i];
    }
    if (current->Level() >= level) {
        return current->Value();
    }
    return ExtrapolationsCalculator::Evaluate(_extrapolationData, current->Value(), current->Level(), level);
}

// Each breakpoint adds its value for every level step up to the next breakpoint (or the level);
// the last one adds nothing itself, the formula's increments take over from there.
float GainBalances::GetIncrementalValue(int level) const {
    if (level < 2 || _data.empty()) {
        return _baseValue;
    }
    float total = _baseValue + GetExtrapolatedIncrements(level);
    // Level gaps in 64 bits: a table not checked on load may name any int.
    std::int64_t at = std::min(level, _data.back().Level());
    for (auto it = _data.rbegin(); it != _data.rend() && at > 1; ++it) {
        if (at >= it->Level()) {
            const std::int64_t steps = at - it->Level();
            total += it->Value() * static_cast<float>(std::min<std::int64_t>(steps, MaxLevel));
            at = it->Level();
        }
    }
    return total;
}

// One evaluation per level past the last breakpoint, added from the level down, in that order; never
// more than MaxLevel of them, whatever level the last breakpoint names.
float GainBalances::GetExtrapolatedIncrements(int level) const {
    const GainBalance& last = _data.back();
    if (last.Level() >= level) {
        return 0.0f;
    }
    const int lowest = static_cast<int>(std::max<std::int64_t>(last.Level(), std::int64_t{level} - MaxLevel));
    float sum = 0.0f;
    for (int k = level; k > lowest; --k) {
        sum += ExtrapolationsCalculator::Evaluate(_extrapolationData, last.Value(), last.Level(), k);
    }
    return sum;
}

}  // namespace brevok::Gameplays
