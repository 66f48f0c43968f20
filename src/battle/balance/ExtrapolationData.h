// A continuation formula: its kind and four coefficients (D is carried but no formula reads it), and
// the sheet cell it is written in ("<column>.type", ".a", ".b", ".c", ".d"). Plain values.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/balance/SheetRowCheck.h"
#include "battle/balance/EExtrapolationType.h"
#include "platform/store/CsvBinder.h"

namespace brevok::Gameplays {

struct ExtrapolationData {
    EExtrapolationType ExtrapolationType = EExtrapolationType::NONE;
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 0.0f;

    friend bool operator==(const ExtrapolationData&, const ExtrapolationData&) = default;
};

struct ExtrapolationSheetData {
    // The largest coefficient a sheet may give: far above any tuned curve, and small enough that a
    // formula over GainBalances::MaxLevel levels stays a finite float.
    static constexpr float MaxCoefficient = 1'000'000.0f;
    // The shortest STEP a sheet may give, in levels: a shorter one divides a level gap into more steps
    // than a float holds.
    static constexpr float MinStepLevels = 0.01f;

    EExtrapolationType type = EExtrapolationType::NONE;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    [[nodiscard]] ExtrapolationData Convert() const { return {type, a, b, c, d}; }

    // Reports to check, under field (the formula's column path), coefficients that are not finite or
    // past +-MaxCoefficient, a STEP shorter than MinStepLevels and an EXP whose base 1 + a is not
    // positive.
    void Check(std::string_view field, Quenby::BalanceSheets::SheetRowCheck& check) const {
        const std::string prefix(field);
        check.InRange(prefix + ".a", a, -MaxCoefficient, MaxCoefficient);
        check.InRange(prefix + ".b", b, -MaxCoefficient, MaxCoefficient);
        check.InRange(prefix + ".c", c, -MaxCoefficient, MaxCoefficient);
        check.InRange(prefix + ".d", d, -MaxCoefficient, MaxCoefficient);
        if (type == EExtrapolationType::STEP && !(a >= MinStepLevels)) {
            check.Fail(prefix + ".a", fmt::format("a STEP must span at least {} levels", MinStepLevels));
        }
        if (type == EExtrapolationType::EXP && !(a > -1.0f)) {
            check.Fail(prefix + ".a", "an EXP base 1 + a must be above 0");
        }
    }

    [[nodiscard]] static platform::CsvBinder<ExtrapolationSheetData> Binder() {
        platform::CsvBinder<ExtrapolationSheetData> binder;
        binder.Column("type", &ExtrapolationSheetData::type, ExtrapolationTypeNames())
            .Column("a", &ExtrapolationSheetData::a)
            .Column("b", &ExtrapolationSheetData::b)
            .Column("c", &ExtrapolationSheetData::c)
            .Column("d", &ExtrapolationSheetData::d);
        return binder;
    }
};

}  // namespace brevok::Gameplays
