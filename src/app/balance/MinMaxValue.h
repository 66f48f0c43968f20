// Range cells of balance sheets: a min and a max, written as the two columns "<name>.min" and
// "<name>.max". Plain values.
#pragma once

#include <glm/vec2.hpp>

#include "platform/store/CsvBinder.h"

namespace Quenby::BalanceSheets {

struct MinMaxFloatValue {
    float min = 0.0f;
    float max = 0.0f;

    [[nodiscard]] glm::vec2 ToVector2() const { return {min, max}; }
    [[nodiscard]] static platform::CsvBinder<MinMaxFloatValue> Binder() {
        platform::CsvBinder<MinMaxFloatValue> binder;
        binder.Column("min", &MinMaxFloatValue::min).Column("max", &MinMaxFloatValue::max);
        return binder;
    }
};

struct MinMaxIntValue {
    int min = 0;
    int max = 0;

    [[nodiscard]] glm::ivec2 ToVector2Int() const { return {min, max}; }
    [[nodiscard]] static platform::CsvBinder<MinMaxIntValue> Binder() {
        platform::CsvBinder<MinMaxIntValue> binder;
        binder.Column("min", &MinMaxIntValue::min).Column("max", &MinMaxIntValue::max);
        return binder;
    }
};

}  // namespace Quenby::BalanceSheets
