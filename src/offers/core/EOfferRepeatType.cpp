#include "offers/core/EOfferRepeatType.h"

#include <array>
#include <utility>

namespace brevok::OfferSystem::Configs {

namespace {

constexpr std::array<std::pair<std::string_view, EOfferRepeatType>, 4> kNames = {{
    {"NONE", EOfferRepeatType::NONE},
    {"NOT_PURCHASED", EOfferRepeatType::NOT_PURCHASED},
    {"PURCHASED", EOfferRepeatType::PURCHASED},
    {"ALWAYS", EOfferRepeatType::ALWAYS},
}};

}  // namespace

std::optional<EOfferRepeatType> ParseOfferRepeatType(std::string_view name) {
    for (const auto& [member, value] : kNames) {
        if (member == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string_view OfferRepeatTypeName(EOfferRepeatType type) {
    for (const auto& [member, value] : kNames) {
        if (value == type) {
            return member;
        }
    }
    return "";
}

}  // namespace brevok::OfferSystem::Configs
