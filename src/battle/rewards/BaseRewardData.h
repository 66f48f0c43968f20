// Rewards as config assets and balance-sheet cells author them: one small class per reward kind,
// each with its id and amount. Two rewards are equal when they are the same object, or of the same
// class with the same id (compared exactly) and the same amount. Immutable once made; shared freely.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/rewards/EBonusType.h"
#include "battle/rewards/ERewardType.h"

namespace project::Rewards {

class BaseRewardData {
public:
    virtual ~BaseRewardData() = default;
    [[nodiscard]] virtual ERewardType RewardType() const = 0;
    [[nodiscard]] virtual std::string RewardId() const = 0;
    [[nodiscard]] virtual int RewardAmount() const = 0;
    [[nodiscard]] virtual bool Equals(const BaseRewardData* other) const = 0;
};

using RewardDataPtr = std::shared_ptr<const BaseRewardData>;

namespace detail {

// The shape every kind but the consumable shares: an id and an amount, equal by class, id and amount.
template <class Self, ERewardType Type>
class IdAmountRewardData : public BaseRewardData {
public:
    IdAmountRewardData(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}
    [[nodiscard]] ERewardType RewardType() const override { return Type; }
    [[nodiscard]] std::string RewardId() const override { return _id; }
    [[nodiscard]] int RewardAmount() const override { return _amount; }
    [[nodiscard]] bool Equals(const BaseRewardData* other) const override {
        if (other == this) {
            return true;
        }
        const auto* same = dynamic_cast<const Self*>(other);
        return same != nullptr && same->_id == _id && same->_amount == _amount;
    }

private:
    std::string _id;
    int _amount = 0;
};

}  // namespace detail

// Currency: the id is a currency id, the amount the amount of it.
class CurrencyRewardData final
    : public detail::IdAmountRewardData<CurrencyRewardData, ERewardType::CURRENCY> {
public:
    using IdAmountRewardData::IdAmountRewardData;
};

// Currency scaled by the level: the amount is a factor on the currency's per-level rate.
class CurrencyByLevelRewardData final
    : public detail::IdAmountRewardData<CurrencyByLevelRewardData, ERewardType::CURRENCY_BY_LEVEL> {
public:
    using IdAmountRewardData::IdAmountRewardData;
};

class SkinFragmentsRewardData final
    : public detail::IdAmountRewardData<SkinFragmentsRewardData, ERewardType::SKIN_FRAGMENTS> {
public:
    using IdAmountRewardData::IdAmountRewardData;
};

class SkinsBoosterRewardData final
    : public detail::IdAmountRewardData<SkinsBoosterRewardData, ERewardType::SKINS_BOOSTER> {
public:
    using IdAmountRewardData::IdAmountRewardData;
};

class StickerPackRewardData final
    : public detail::IdAmountRewardData<StickerPackRewardData, ERewardType::STICKERS_PACK> {
public:
    using IdAmountRewardData::IdAmountRewardData;
};

// Charges of a consumable bonus; its id is the bonus type's exact member name.
class ConsumableRewardData final : public BaseRewardData {
public:
    // Throws std::invalid_argument "Unknown bonus type '<id>'." (parameter "rewardId") unless id is
    // an exact member name.
    ConsumableRewardData(std::string_view rewardId, int amount);
    ConsumableRewardData(brevok::Bonuses::EBonusType bonusType, int amount)
        : _bonusType(bonusType), _amount(amount) {}

    [[nodiscard]] brevok::Bonuses::EBonusType BonusType() const { return _bonusType; }
    [[nodiscard]] ERewardType RewardType() const override { return ERewardType::CONSUMABLE; }
    [[nodiscard]] std::string RewardId() const override { return brevok::Bonuses::BonusTypeName(_bonusType); }
    [[nodiscard]] int RewardAmount() const override { return _amount; }
    [[nodiscard]] bool Equals(const BaseRewardData* other) const override;

private:
    brevok::Bonuses::EBonusType _bonusType = brevok::Bonuses::EBonusType::EXTRA_BASE;
    int _amount = 0;
};

}  // namespace project::Rewards
