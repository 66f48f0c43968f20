// What the rewards need of features that live above the economy or land later. The economy owns
// these interfaces; the skins module, the result screens and the albums bind their services to
// them, and the composition binds stand-ins until they land.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardsViewData.h"
#include "platform/async/Task.h"

namespace project::Rewards {

// A reward that scales with the level: the campaign's meta balance computes it.
class ILevelRewardCalculator {
public:
    virtual ~ILevelRewardCalculator() = default;
    // The amount of currencyId that factor pays at the absolute level number; 0 when it has no rate.
    [[nodiscard]] virtual int GetRewardWithFactor(std::string_view currencyId, int levelNumber,
                                                  float factor) const = 0;
};

// Whether the skip currency is in play (exactly while rewarded ads are enabled).
class ISkipitProvider {
public:
    virtual ~ISkipitProvider() = default;
    [[nodiscard]] virtual bool IsSkipitsEnabled() const = 0;
};

// The skin collection as rewards reach it.
class ISkinRewardsReceiver {
public:
    virtual ~ISkinRewardsReceiver() = default;
    [[nodiscard]] virtual bool HasSkin(std::string_view skinId) const = 0;
    // Unlocks a game skin and reports the unlock; false when no skin has the id.
    virtual bool TryUnlockSkin(std::string_view skinId, std::string_view resourceType, int resourceAmount,
                               std::string_view placement) = 0;
    // Adds fragments (reporting them); false when no skin has the id.
    virtual bool TryEarnFragments(std::string_view skinId, int amount, std::string_view resourceType,
                                  int resourceAmount, std::string_view placement) = 0;
    // Reports the cards gained by one grant: skin id to amount, in grant order.
    virtual void TrackCardsEarned(std::span<const std::pair<std::string, int>> cards) = 0;
};

// The held booster packs.
class IBoosterInventory {
public:
    virtual ~IBoosterInventory() = default;
    // amount must be above 0.
    virtual void Add(std::string_view boosterId, int amount) = 0;
};

// The saved queue of sticker packs waiting to be opened.
class IStickerPackQueue {
public:
    virtual ~IStickerPackQueue() = default;
    virtual void AddToQueue(std::string_view packId, std::string_view placement) = 0;
};

// The flight of earned sticker packs to where they wait; the albums answer it.
class IStickerPackCollectFx {
public:
    virtual ~IStickerPackCollectFx() = default;
    // Flies amount packs of packId from a world point; returns at once, the flight runs on.
    virtual void PlayCollect(std::string_view packId, int amount, glm::vec2 from) = 0;
};

// The rewards popup; it shows rewards that the caller has already granted and never grants them.
class IRewardsViewController {
public:
    virtual ~IRewardsViewController() = default;
    // Opens the popup with the rewards; completed (may be empty) runs when it starts to hide. An
    // empty list opens nothing and completes at once.
    virtual void Show(std::span<const RewardEntityData> rewards, const GiftBoxData& giftBox,
                      const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
                      std::function<void()> completed) = 0;
    // Opens the popup with one reward; the task ends when the popup starts to hide.
    virtual platform::Task<void> Show(const RewardEntityData& reward, const GiftBoxData& giftBox,
                                      const DoubleRewardsData& doubleRewards,
                                      const LocalizationData& localization) = 0;
};

}  // namespace project::Rewards
