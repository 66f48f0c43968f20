// What a sheet's row check found: each problem names the field (its column path, "rewards[0].amount")
// and why the value is refused. A sheet declares a check per row type; the container runs it on every
// row it binds and refuses the page when any row has a problem. A plain value; made per row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Quenby::BalanceSheets {

class SheetRowCheck {
public:
    struct Problem {
        std::string field;
        std::string reason;
    };

    // A rate, factor or coefficient: finite and within [min, max].
    template <class T>
    void InRange(std::string_view field, T value, double min, double max) {
        CheckRange(field, static_cast<double>(value), fmt::format("{}", value), min, max, false);
    }
    // An amount, count or level: a whole number within [min, max].
    template <class T>
    void WholeInRange(std::string_view field, T value, double min, double max) {
        CheckRange(field, static_cast<double>(value), fmt::format("{}", value), min, max, true);
    }
    // A value whose rule is the sheet's own.
    void Fail(std::string_view field, std::string reason);

    [[nodiscard]] bool Ok() const { return _problems.empty(); }
    [[nodiscard]] const std::vector<Problem>& Problems() const { return _problems; }

private:
    // shown is the value as its own type prints it, so a float reads as it was written.
    void CheckRange(std::string_view field, double value, const std::string& shown, double min, double max,
                    bool whole);

    std::vector<Problem> _problems;
};

}  // namespace Quenby::BalanceSheets
