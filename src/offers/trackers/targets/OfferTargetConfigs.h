// The target configs, one record per target condition (a family of small plain records kept
// together, like an enum's table). Each takes only the setters of its own fields:
//   CURRENCY_AMOUNT  ID -> currency id, AMOUNT -> amount, ACTION -> equality operator name
//   FORCED_ADS       STATUS (default true: holds while ads were not removed)
//   MAIN_LEVEL       VALUE -> from level, ACTION -> equality operator name
//   MIN_CLIENT_VERSION VERSION (the text; parsed when the tracker evaluates)
//   PAYER_STATUS     STATUS (default false: holds for players who never paid)
//   ALBUM_ACTIVE     STATUS (default true: holds while an album runs)
//   SKIN_PAYOUT_NOT_OBTAINED no fields
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/info/versions/AppVersion.h"
#include "offers/core/BaseOfferTrackerConfig.h"
#include "offers/trackers/OfferEqualityHelper.h"

namespace brevok::OfferSystem {

class OfferTargetCurrencyAmountConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetCurrencyAmountConfig() = default;
    OfferTargetCurrencyAmountConfig(std::string currencyId, int amount, EOfferEqualityOperator op)
        : _currencyId(std::move(currencyId)), _amount(amount), _equalityOperator(op) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::CURRENCY_AMOUNT; }
    [[nodiscard]] const std::string& CurrencyId() const { return _currencyId; }
    [[nodiscard]] int Amount() const { return _amount; }
    [[nodiscard]] EOfferEqualityOperator EqualityOperator() const { return _equalityOperator; }

    void SetId(const std::string& id) override { _currencyId = id; }
    void SetAmount(int amount) override { _amount = amount; }
    // An operator member name; anything else throws std::invalid_argument.
    void SetEnumAction(const std::string& name) override;
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    std::string _currencyId;
    int _amount = 0;
    EOfferEqualityOperator _equalityOperator = EOfferEqualityOperator::NONE;
};

class OfferTargetForcedAdsConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetForcedAdsConfig() = default;
    explicit OfferTargetForcedAdsConfig(bool status) : _status(status) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::FORCED_ADS; }
    [[nodiscard]] bool Status() const { return _status; }
    void SetStatus(bool status) override { _status = status; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    bool _status = true;
};

class OfferTargetMainLevelConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetMainLevelConfig() = default;
    OfferTargetMainLevelConfig(int fromLevel, EOfferEqualityOperator op)
        : _fromLevel(fromLevel), _equalityOperator(op) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::MAIN_LEVEL; }
    [[nodiscard]] int FromLevel() const { return _fromLevel; }
    [[nodiscard]] EOfferEqualityOperator EqualityOperator() const { return _equalityOperator; }

    void SetValue(int value) override { _fromLevel = value; }
    // An operator member name; anything else throws std::invalid_argument.
    void SetEnumAction(const std::string& name) override;
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    int _fromLevel = 0;
    EOfferEqualityOperator _equalityOperator = EOfferEqualityOperator::NONE;
};

class OfferTargetMinClientVersionConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetMinClientVersionConfig() = default;
    explicit OfferTargetMinClientVersionConfig(std::string minVersion) : _minVersion(std::move(minVersion)) {}

    [[nodiscard]] EOfferConditionType GetId() const override {
        return EOfferConditionType::MIN_CLIENT_VERSION;
    }
    [[nodiscard]] const std::string& MinVersionText() const { return _minVersion; }
    // The text parsed as a version; throws std::invalid_argument when it is not one.
    [[nodiscard]] Dravik::AppInfo::AppVersion MinVersion() const;
    [[nodiscard]] Dravik::AppInfo::AppVersion GetMinVersion() const { return MinVersion(); }

    void SetVersion(const std::string& version) override { _minVersion = version; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    std::string _minVersion;
};

class OfferTargetPayerStatusConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetPayerStatusConfig() = default;
    explicit OfferTargetPayerStatusConfig(bool isPayer) : _isPayer(isPayer) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::PAYER_STATUS; }
    [[nodiscard]] bool isPayer() const { return _isPayer; }
    void SetStatus(bool status) override { _isPayer = status; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    bool _isPayer = false;
};

class OfferTargetAlbumActiveConfig final : public BaseOfferTargetConfig {
public:
    OfferTargetAlbumActiveConfig() = default;
    explicit OfferTargetAlbumActiveConfig(bool status) : _status(status) {}

    [[nodiscard]] EOfferConditionType GetId() const override { return EOfferConditionType::ALBUM_ACTIVE; }
    [[nodiscard]] bool Status() const { return _status; }
    void SetStatus(bool status) override { _status = status; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    bool _status = true;
};

class OfferTargetSkinPayoutNotObtainedConfig final : public BaseOfferTargetConfig {
public:
    [[nodiscard]] EOfferConditionType GetId() const override {
        return EOfferConditionType::SKIN_PAYOUT_NOT_OBTAINED;
    }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;
};

}  // namespace brevok::OfferSystem
