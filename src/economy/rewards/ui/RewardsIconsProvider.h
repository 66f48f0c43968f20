// The sprite name of a reward's icon: a currency's icon (by amount where asked), a bonus unit's
// icon, the no-ads icon, a skin's picture, a booster's or a sticker pack's icon; empty for a reward
// without a picture.
#pragma once

#include <string>
#include <string_view>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace project::Rewards {

class RewardsIconsConfig;

// A skin's picture as the reward cards show it; the skin collection answers it.
class ISkinRewardIcons {
public:
    virtual ~ISkinRewardIcons() = default;
    // Empty when no skin has the id.
    [[nodiscard]] virtual std::string GetSkinIcon(std::string_view skinId) const = 0;
};

// A booster's icon as the reward cards show it; the boosters answer it.
class IBoosterRewardIcons {
public:
    virtual ~IBoosterRewardIcons() = default;
    // Empty when the booster has no icon.
    [[nodiscard]] virtual std::string GetBoosterIcon(std::string_view boosterId) const = 0;
};

// A sticker pack's icon (its style's) as the reward cards show it; the albums answer it.
class IStickerPackRewardIcons {
public:
    virtual ~IStickerPackRewardIcons() = default;
    [[nodiscard]] virtual std::string GetStickerPackIcon(std::string_view packId) const = 0;
};

class RewardsIconsProvider final {
public:
    // Without booster or sticker pack icons bound, those rewards have no picture.
    using Inject = platform::di::Inject<RewardsIconsConfig&, ISkinRewardIcons&, IBoosterRewardIcons*,
                                        IStickerPackRewardIcons*>;
    RewardsIconsProvider(RewardsIconsConfig& config, ISkinRewardIcons& skins,
                         IBoosterRewardIcons* boosters = nullptr, IStickerPackRewardIcons* stickerPacks = nullptr)
        : _config(config), _skins(skins), _boosters(boosters), _stickerPacks(stickerPacks) {}
    RewardsIconsProvider(const RewardsIconsProvider&) = delete;
    RewardsIconsProvider& operator=(const RewardsIconsProvider&) = delete;

    [[nodiscard]] std::string GetRewardIconSprite(ERewardType type, std::string_view id) const;
    // As above, but a currency takes its icon by amount.
    [[nodiscard]] std::string GetRewardIconSprite(ERewardType type, std::string_view id, int amount) const;
    [[nodiscard]] std::string GetRewardIconSprite(const RewardEntityData& reward) const {
        return GetRewardIconSprite(reward.RewardType, reward.RewardId, reward.RewardAmount);
    }
    [[nodiscard]] std::string GetCurrencyIcon(std::string_view currencyId) const;
    // The first icon by amount whose max value holds amount (by max value); past all, the last listed.
    [[nodiscard]] std::string GetCurrencyIcon(std::string_view currencyId, int amount) const;

private:
    RewardsIconsConfig& _config;
    ISkinRewardIcons& _skins;
    IBoosterRewardIcons* _boosters = nullptr;
    IStickerPackRewardIcons* _stickerPacks = nullptr;
};

}  // namespace project::Rewards
