// The trigger configs, one record per trigger condition (a family of small plain records kept
// together, like an enum's table). Each takes only the setters of its own fields:
//   AD_SHOWN        TYPE -> ad type name, COUNT
//   CURRENCY_SPEND  ID -> currency id, COUNT
//   LEVEL_PROGRESSION, LEVEL_PROGRESSION_CONSECUTIVE  TYPE -> level type name, COUNT,
//                   ACTION -> progression action name
//   OFFER_PURCHASED ID -> offer id
//   SESSION_START   no fields
//   ALBUM_ENDING    VALUE -> minutes before the album's end, at least 1
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/modes/EGameMode.h"
#include "monetization/ads/core/EAdType.h"
#include "offers/core/BaseOfferTrackerConfig.h"

namespace brevok::OfferSystem {

enum class EOfferLevelType { NONE = 0, MAIN = 10, PVP = 20, ANY = 30 };
enum class EOfferLevelProgressionAction { NONE = 0, WIN = 10, LOSE = 20, ANY = 40 };

// Member names; "" for a value that is no member.
[[nodiscard]] std::string_view EOfferLevelTypeName(EOfferLevelType type);
[[nodiscard]] std::string_view EOfferLevelProgressionActionName(EOfferLevelProgressionAction action);
// The member of that exact name; empty for any other text.
[[nodiscard]] std::optional<EOfferLevelType> ParseOfferLevelType(std::string_view name);
[[nodiscard]] std::optional<EOfferLevelProgressionAction> ParseOfferLevelProgressionAction(
    std::string_view name);
[[nodiscard]] std::optional<Dravik::Ads::EAdType> ParseOfferAdType(std::string_view name);

class OfferTriggerAdShownConfig final : public BaseOfferTriggerConfig {
public:
    OfferTriggerAdShownConfig() = default;
    OfferTriggerAdShownConfig(Dravik::Ads::EAdType adType, int count) : _adType(adType), _count(count) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::AD_SHOWN; }
    [[nodiscard]] Dravik::Ads::EAdType AdType() const { return _adType; }
    [[nodiscard]] int Count() const { return _count; }

    // An ad type member name; anything else throws std::invalid_argument.
    void SetEnumType(const std::string& name) override;
    void SetCount(int count) override { _count = count; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    Dravik::Ads::EAdType _adType = Dravik::Ads::EAdType::NONE;
    int _count = 0;
};

class OfferTriggerCurrencySpentConfig final : public BaseOfferTriggerConfig {
public:
    OfferTriggerCurrencySpentConfig() = default;
    OfferTriggerCurrencySpentConfig(std::string currencyId, int count)
        : _currencyId(std::move(currencyId)), _count(count) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::CURRENCY_SPEND; }
    [[nodiscard]] const std::string& CurrencyId() const { return _currencyId; }
    [[nodiscard]] int Count() const { return _count; }

    void SetId(const std::string& id) override { _currencyId = id; }
    void SetCount(int count) override { _count = count; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    std::string _currencyId;
    int _count = 0;
};

// The fields both level triggers share.
class BaseOfferTriggerLevelConfig : public BaseOfferTriggerConfig {
public:
    [[nodiscard]] EOfferLevelType LevelType() const { return _levelType; }
    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] EOfferLevelProgressionAction Action() const { return _action; }

    // A level type member name; anything else throws std::invalid_argument.
    void SetEnumType(const std::string& name) override;
    void SetCount(int count) override { _count = count; }
    // A progression action member name; anything else throws std::invalid_argument.
    void SetEnumAction(const std::string& name) override;

    // Whether a result in mode counts for LevelType: NONE never, MAIN the campaign, PVP PvP, ANY
    // every mode. A level type outside the members throws std::out_of_range.
    [[nodiscard]] bool IsSuitableMode(Gameplays::EGameMode mode) const;

protected:
    BaseOfferTriggerLevelConfig() = default;
    BaseOfferTriggerLevelConfig(EOfferLevelType levelType, int count, EOfferLevelProgressionAction action)
        : _levelType(levelType), _count(count), _action(action) {}
    [[nodiscard]] bool FieldsEqual(const BaseOfferTriggerLevelConfig& other) const;

private:
    EOfferLevelType _levelType = EOfferLevelType::NONE;
    int _count = 0;
    EOfferLevelProgressionAction _action = EOfferLevelProgressionAction::NONE;
};

class OfferTriggerLevelProgressionConfig final : public BaseOfferTriggerLevelConfig {
public:
    OfferTriggerLevelProgressionConfig() = default;
    OfferTriggerLevelProgressionConfig(EOfferLevelType levelType, int count,
                                       EOfferLevelProgressionAction action)
        : BaseOfferTriggerLevelConfig(levelType, count, action) {}

    [[nodiscard]] EOfferConditionType GetId() const override {
        return EOfferConditionType::LEVEL_PROGRESSION;
    }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;
};

class OfferTriggerLevelProgressionConsecutiveConfig final : public BaseOfferTriggerLevelConfig {
public:
    OfferTriggerLevelProgressionConsecutiveConfig() = default;
    OfferTriggerLevelProgressionConsecutiveConfig(EOfferLevelType levelType, int count,
                                                  EOfferLevelProgressionAction action)
        : BaseOfferTriggerLevelConfig(levelType, count, action) {}

    [[nodiscard]] EOfferConditionType GetId() const override {
        return EOfferConditionType::LEVEL_PROGRESSION_CONSECUTIVE;
    }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;
};

class OfferTriggerPurchasedOfferConfig final : public BaseOfferTriggerConfig {
public:
    OfferTriggerPurchasedOfferConfig() = default;
    explicit OfferTriggerPurchasedOfferConfig(std::string offerId) : _offerId(std::move(offerId)) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::OFFER_PURCHASED; }
    [[nodiscard]] const std::string& OfferId() const { return _offerId; }
    void SetId(const std::string& id) override { _offerId = id; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    std::string _offerId;
};

class OfferTriggerSessionStartConfig final : public BaseOfferTriggerConfig {
public:
    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::SESSION_START; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;
};

class OfferTriggerAlbumEndingConfig final : public BaseOfferTriggerConfig {
public:
    static constexpr const char* LeadTimeError = "Album ending offer lead time must be positive.";

    OfferTriggerAlbumEndingConfig() = default;
    // Any lead time, so an authored config can carry one below 1 (the tracker reports it).
    explicit OfferTriggerAlbumEndingConfig(int timeBeforeEndMinutes)
        : _timeBeforeEndMinutes(timeBeforeEndMinutes) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::ALBUM_ENDING; }
    [[nodiscard]] int TimeBeforeEndMinutes() const { return _timeBeforeEndMinutes; }
    // Below 1 throws std::out_of_range ("value: " + LeadTimeError).
    void SetValue(int value) override;
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    int _timeBeforeEndMinutes = 1;
};

}  // namespace brevok::OfferSystem
