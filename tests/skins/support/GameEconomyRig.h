// The economy, the bonuses and the skins bound together over a given settings store, as the game
// binds them, with a small content set: currencies Soft (clamped at 0, totals kept), Hard and
// Skipit; skins of every type (knight and boss with cards); the bonus configs; one extra-items group.
// Seams: the level rate, skip currency, supply currency, bots' levels, sticker queue and rewards
// popup are doubles the test can set.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "abilities/bonuses/BonusesAssetInstaller.h"
#include "app/info/IDateTimeProvider.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/rewards/RewardsAssetInstaller.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/store/StoreItemsConfigAssetInstaller.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Clock.h"
#include "skins/SkinsAssetInstaller.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace skins_testing {

// Rates by currency and level; the amount is the rate times the factor, cut to an int.
class FixedRates final : public project::Rewards::ILevelRewardCalculator {
public:
    [[nodiscard]] int GetRewardWithFactor(std::string_view currencyId, int levelNumber,
                                          float factor) const override {
        auto found = rates.find({std::string(currencyId), levelNumber});
        return found == rates.end() ? 0 : static_cast<int>(found->second * factor);
    }
    std::map<std::pair<std::string, int>, float> rates;
};

class SwitchableSkipits final : public project::Rewards::ISkipitProvider {
public:
    [[nodiscard]] bool IsSkipitsEnabled() const override { return enabled; }
    bool enabled = false;
};

class NoSupply final : public brevok::Skins::ISupplyCurrencyProvider {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] Quenby::Currencies::Currency* GetCurrency() const override { return nullptr; }
};

class FixedBotLevels final : public brevok::Skins::IBotSkinsUpgradesConfig {
public:
    [[nodiscard]] bool IsReady() const override { return ready; }
    [[nodiscard]] int GetUpgradeLevel(int, Quenby::SkinSystem::SkinType) const override { return level; }
    [[nodiscard]] float GetRarityModifier(Quenby::SkinSystem::SkinType,
                                          brevok::Skins::ERarityType) const override {
        return modifier;
    }
    // As the bots' sheet does once the balance is applied.
    void BecomeReady() {
        ready = true;
        Ready.Invoke();
    }
    bool ready = true;
    int level = 0;
    float modifier = 1.0f;
};

class RecordingStickers final : public project::Rewards::IStickerPackQueue {
public:
    void AddToQueue(std::string_view packId, std::string_view) override { queued.emplace_back(packId); }
    std::vector<std::string> queued;
};

class RecordingRewardsView final : public project::Rewards::IRewardsViewController {
public:
    void Show(std::span<const project::Rewards::RewardEntityData> rewards,
              const project::Rewards::GiftBoxData&, const project::Rewards::DoubleRewardsData&,
              const project::Rewards::LocalizationData&, std::function<void()> completed) override {
        shown.insert(shown.end(), rewards.begin(), rewards.end());
        if (completed) {
            completed();
        }
    }
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData&,
                              const project::Rewards::DoubleRewardsData&,
                              const project::Rewards::LocalizationData&) override {
        shown.push_back(reward);
        platform::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.Task();
    }
    std::vector<project::Rewards::RewardEntityData> shown;
};

class ManualDateTime final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    app::DateTime now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
};

// The rig's content, as JSON texts.
nlohmann::ordered_json RigCurrencies();
nlohmann::ordered_json RigSkins();
nlohmann::ordered_json RigExtraItems();

class GameEconomyRig {
public:
    // currencies: the currencies config (RigCurrencies unless given).
    explicit GameEconomyRig(platform::ISettingsStore& store, nlohmann::ordered_json currencies = RigCurrencies());
    ~GameEconomyRig();
    GameEconomyRig(const GameEconomyRig&) = delete;
    GameEconomyRig& operator=(const GameEconomyRig&) = delete;

    platform::di::Container& Start();
    template <class T>
    T& Get() {
        return _container->Resolve<T>();
    }
    [[nodiscard]] platform::di::Container& Container() { return *_container; }

    economy_testing::AnalyticsRecorder analytics;
    economy_testing::FakeLevelProvider level;
    FixedRates rates;
    SwitchableSkipits skipits;
    NoSupply supply;
    FixedBotLevels bots;
    RecordingStickers stickers;
    RecordingRewardsView rewardsView;
    ManualDateTime dateTime;
    platform::Clock clock;

private:
    platform::ISettingsStore& _store;
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace skins_testing
