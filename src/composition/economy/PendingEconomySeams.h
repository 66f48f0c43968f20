// Stand-ins for the services of later issues that the economy and the skins call: skip currency
// and supply currency off (rewarded ads are not built yet), bots' skin levels 0 with factor 1,
// sticker packs and the rewards popup logged. Each is replaced by the real binding when it lands.
#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/RewardSeams.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace project {

class PendingSkipitProvider final : public Rewards::ISkipitProvider {
public:
    using Interfaces = platform::di::Interfaces<Rewards::ISkipitProvider>;
    [[nodiscard]] bool IsSkipitsEnabled() const override { return false; }
};

class PendingSupplyCurrencyProvider final : public brevok::Skins::ISupplyCurrencyProvider {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::ISupplyCurrencyProvider>;
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] Quenby::Currencies::Currency* GetCurrency() const override { return nullptr; }
};

class PendingBotSkinsUpgradesConfig final : public brevok::Skins::IBotSkinsUpgradesConfig {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::IBotSkinsUpgradesConfig>;
    [[nodiscard]] int GetUpgradeLevel(int, Quenby::SkinSystem::SkinType) const override { return 0; }
    [[nodiscard]] float GetRarityModifier(Quenby::SkinSystem::SkinType,
                                          brevok::Skins::ERarityType) const override {
        return 1.0f;
    }
};

class PendingStickerPackQueue final : public Rewards::IStickerPackQueue {
public:
    using Interfaces = platform::di::Interfaces<Rewards::IStickerPackQueue>;
    void AddToQueue(std::string_view packId, std::string_view placement) override {
        platform::Log::Warning("PendingStickerPackQueue", "AddToQueue",
                               "albums are not built yet; pack " + std::string(packId) + " from " +
                                   std::string(placement) + " is not queued");
    }
};

class PendingRewardsViewController final : public Rewards::IRewardsViewController {
public:
    using Interfaces = platform::di::Interfaces<Rewards::IRewardsViewController>;
    void Show(const Rewards::RewardEntityData& reward) override {
        platform::Log::Info(
            "PendingRewardsViewController", "Show",
            "rewards popup not built yet: " + Rewards::RewardTypeExtensions::MemberName(reward.RewardType) +
                " " + reward.RewardId + " x" + std::to_string(reward.RewardAmount));
    }
};

}  // namespace project
