/*
 * Converts bonus kinds to and from text; parsing compares the text with MemberName of each entry
 * in All, so one switch serves both directions.
 */
#include "battle/rewards/EBonusType.h"

namespace brevok::Bonuses {

std::string_view BonusTypeExtensions::MemberName(EBonusType type) {
    switch (type) {
        case EBonusType::EXTRA_BASE:
            return "EXTRA_BASE";
        case EBonusType::PRODUCE_SPEED:
            return "PRODUCE_SPEED";
        case EBonusType::MOVEMENT_SPEED:
            return "MOVEMENT_SPEED";
    }
    return {};
}

bool BonusTypeExtensions::TryParseExact(std::string_view name, EBonusType& type) {
    for (EBonusType candidate : All) {
        if (MemberName(candidate) == name) {
            type = candidate;
            return true;
        }
    }
    // type keeps the caller's value here.
    return false;
}

}  // namespace brevok::Bonuses
