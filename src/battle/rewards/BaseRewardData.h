// Rewards as config assets and balance-sheet cells author them: a typed object per kind. Two objects
// are equal when they are the same object, or of the same class with the same id (exact) and amount.
// The id-and-amount kinds share one template; the consumable kind (ConsumableRewardData.h) parses its
// bonus type. Immutable once made; shared freely.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/rewards/ERewardType.h"

namespace project::Rewards {

class BaseRewardData {
public:
    virtual ~BaseRewardData() = default;
    [[nodiscard]] virtual ERewardType RewardType() const = 0;
    [[nodiscard]] virtual const std::string& RewardId() const = 0;
    [[nodiscard]] virtual int RewardAmount() const = 0;
    [[nodiscard]] virtual bool Equals(const BaseRewardData* other) const = 0;
    // The class's name, for log lines.
    [[nodiscard]] virtual std::string_view ClassName() const = 0;
};

using RewardDataPtr = std::shared_ptr<const BaseRewardData>;

template <ERewardType Type>
class IdAmountRewardData final : public BaseRewardData {
public:
    IdAmountRewardData(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}
    [[nodiscard]] ERewardType RewardType() const override { return Type; }
    [[nodiscard]] const std::string& RewardId() const override { return _id; }
    [[nodiscard]] int RewardAmount() const override { return _amount; }
    [[nodiscard]] bool Equals(const BaseRewardData* other) const override {
        if (other == this) {
            return true;
        }
        const auto* same = dynamic_cast<const IdAmountRewardData*>(other);
        return same != nullptr && same->_id == _id && same->_amount == _amount;
    }
    [[nodiscard]] std::string_view ClassName() const override;

private:
    std::string _id;
    int _amount;
};

using CurrencyRewardData = IdAmountRewardData<ERewardType::CURRENCY>;
// The amount is a factor of the currency's per-level rate.
using CurrencyByLevelRewardData = IdAmountRewardData<ERewardType::CURRENCY_BY_LEVEL>;
using SkinFragmentsRewardData = IdAmountRewardData<ERewardType::SKIN_FRAGMENTS>;
using SkinsBoosterRewardData = IdAmountRewardData<ERewardType::SKINS_BOOSTER>;
using StickerPackRewardData = IdAmountRewardData<ERewardType::STICKERS_PACK>;

template <ERewardType Type>
std::string_view IdAmountRewardData<Type>::ClassName() const {
    switch (Type) {
        case ERewardType::CURRENCY:
            return "CurrencyRewardData";
        case ERewardType::CURRENCY_BY_LEVEL:
            return "CurrencyByLevelRewardData";
        case ERewardType::SKIN_FRAGMENTS:
            return "SkinFragmentsRewardData";
        case ERewardType::SKINS_BOOSTER:
            return "SkinsBoosterRewardData";
        case ERewardType::STICKERS_PACK:
            return "StickerPackRewardData";
        default:
            return "BaseRewardData";
    }
}

}  // namespace project::Rewards
