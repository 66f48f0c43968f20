// A continuation formula: its kind and four coefficients (D is carried but no formula reads it), and
// the sheet cell it is written in ("<column>.type", ".a", ".b", ".c", ".d"). Plain values.
#pragma once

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
    EExtrapolationType type = EExtrapolationType::NONE;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    [[nodiscard]] ExtrapolationData Convert() const { return {type, a, b, c, d}; }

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
