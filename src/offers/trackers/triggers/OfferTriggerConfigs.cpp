/*
 * Converts the trigger configs' enum names to values and back, checks values as they are set, and
 * compares configs for equality. The name functions hold the spellings, the Parse functions search
 * through them, and the setters turn a failed parse into an exception. Each Equals first requires
 * the same class through SameClass and then compares fields.
 */
#include "offers/trackers/triggers/OfferTriggerConfigs.h"

#include <stdexcept>
#include <typeinfo>

namespace brevok::OfferSystem {

namespace {

template <class T>
const T* SameClass(const BaseOfferTrackerConfig& other) {
    // typeid demands the exact class, so an object of a derived class does not match. That
    // equality is also what makes the static_cast valid.
    return typeid(other) == typeid(T) ? static_cast<const T*>(&other) : nullptr;
}

template <class E>
E ParseOrThrow(std::optional<E> parsed, const std::string& name, const char* enumName) {
    // An empty optional becomes an exception that quotes the name, such as "'FOO' is no EAdType
    // member".
    if (!parsed) {
        throw std::invalid_argument("'" + name + "' is no " + enumName + " member");
    }
    return *parsed;
}

}  // namespace

std::string_view EOfferLevelTypeName(EOfferLevelType type) {
    switch (type) {
        case EOfferLevelType::NONE:
            return "NONE";
        case EOfferLevelType::MAIN:
            return "MAIN";
        case EOfferLevelType::PVP:
            return "PVP";
        case EOfferLevelType::ANY:
            return "ANY";
    }
    // Reached only by a value outside the listed members, which gets an empty name.
    return "";
}

std::string_view EOfferLevelProgressionActionName(EOfferLevelProgressionAction action) {
    switch (action) {
        case EOfferLevelProgressionAction::NONE:
            return "NONE";
        case EOfferLevelProgressionAction::WIN:
            return "WIN";
        case EOfferLevelProgressionAction::LOSE:
            return "LOSE";
        case EOfferLevelProgressionAction::ANY:
            return "ANY";
    }
    return "";
}

std::optional<EOfferLevelType> ParseOfferLevelType(std::string_view name) {
    // Compares with the names from EOfferLevelTypeName, so the match is exact: "MAIN" is found,
    // "main" gives nullopt. A new member must join this list as well as the switch, or its name
    // will not parse.
    for (EOfferLevelType type :
         {EOfferLevelType::NONE, EOfferLevelType::MAIN, EOfferLevelType::PVP, EOfferLevelType::ANY}) {
        if (EOfferLevelTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<EOfferLevelProgressionAction> ParseOfferLevelProgressionAction(std::string_view name) {
    for (EOfferLevelProgressionAction action :
         {EOfferLevelProgressionAction::NONE, EOfferLevelProgressionAction::WIN,
          EOfferLevelProgressionAction::LOSE, EOfferLevelProgressionAction::ANY}) {
        if (EOfferLevelProgressionActionName(action) == name) {
            return action;
        }
    }
    return std::nullopt;
}

std::optional<Dravik::Ads::EAdType> ParseOfferAdType(std::string_view name) {
    using Dravik::Ads::EAdType;
    // Only the types listed here can be parsed, whatever other names EAdTypeName may know.
    for (EAdType type : {EAdType::NONE, EAdType::INTERSTITIAL, EAdType::REWARDED, EAdType::BANNER}) {
        if (Dravik::Ads::EAdTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

void OfferTriggerAdShownConfig::SetEnumType(const std::string& name) {
    // The assignment happens only after a successful parse, so a bad name throws and leaves the
    // previous type in place.
    _adType = ParseOrThrow(ParseOfferAdType(name), name, "EAdType");
}

bool OfferTriggerAdShownConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTriggerAdShownConfig>(other);
    return same != nullptr && same->_adType == _adType && same->_count == _count;
}

bool OfferTriggerCurrencySpentConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTriggerCurrencySpentConfig>(other);
    return same != nullptr && same->_currencyId == _currencyId && same->_count == _count;
}

void BaseOfferTriggerLevelConfig::SetEnumType(const std::string& name) {
    _levelType = ParseOrThrow(ParseOfferLevelType(name), name, "EOfferLevelType");
}

void BaseOfferTriggerLevelConfig::SetEnumAction(const std::string& name) {
    _action = ParseOrThrow(ParseOfferLevelProgressionAction(name), name, "EOfferLevelProgressionAction");
}

bool BaseOfferTriggerLevelConfig::IsSuitableMode(Gameplays::EGameMode mode) const {
    // NONE matches no mode, while ANY accepts every mode, including ones that have no level type
    // of their own.
    switch (_levelType) {
        case EOfferLevelType::NONE:
            return false;
        case EOfferLevelType::MAIN:
            return mode == Gameplays::EGameMode::MAIN_SAGA;
        case EOfferLevelType::PVP:
            return mode == Gameplays::EGameMode::PVP;
        case EOfferLevelType::ANY:
            return true;
    }
    // No listed member gets here; a number cast to the enum without being a member throws instead
    // of silently matching nothing.
    throw std::out_of_range("LevelType: " + std::to_string(static_cast<int>(_levelType)) +
                            " is no level type");
}

bool BaseOfferTriggerLevelConfig::FieldsEqual(const BaseOfferTriggerLevelConfig& other) const {
    // Compares the shared fields only and cannot tell the derived classes apart; callers check the
    // class first.
    return other._levelType == _levelType && other._count == _count && other._action == _action;
}

bool OfferTriggerLevelProgressionConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTriggerLevelProgressionConfig>(other);
    return same != nullptr && FieldsEqual(*same);
}

bool OfferTriggerLevelProgressionConsecutiveConfig::Equals(const BaseOfferTrackerConfig& other) const {
    // A plain progression config with the same type, action and count is still unequal, because
    // its class differs.
    const auto* same = SameClass<OfferTriggerLevelProgressionConsecutiveConfig>(other);
    return same != nullptr && FieldsEqual(*same);
}

bool OfferTriggerPurchasedOfferConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTriggerPurchasedOfferConfig>(other);
    return same != nullptr && same->_offerId == _offerId;
}

bool OfferTriggerSessionStartConfig::Equals(const BaseOfferTrackerConfig& other) const {
    // No fields are compared, so two session start configs are equal whenever their classes match.
    return SameClass<OfferTriggerSessionStartConfig>(other) != nullptr;
}

void OfferTriggerAlbumEndingConfig::SetValue(int value) {
    // 1 is the smallest accepted value; 0 throws before the assignment and the old value stays.
    // The album tracker repeats this check in Refresh, which covers a config whose value never
    // came through this setter.
    if (value < 1) {
        throw std::out_of_range(std::string("value: ") + LeadTimeError);
    }
    _timeBeforeEndMinutes = value;
}

bool OfferTriggerAlbumEndingConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = SameClass<OfferTriggerAlbumEndingConfig>(other);
    return same != nullptr && same->_timeBeforeEndMinutes == _timeBeforeEndMinutes;
}

}  // namespace brevok::OfferSystem
