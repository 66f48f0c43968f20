// The rank bar from its shipped template on the menu's headless UI, over the real model: the
// player's levels (Start, Spawn, Limit), the core-upgrades config, evaluators, collected-rank
// tracker and segments, and the economy's real reward grants over a store that keeps what each
// Save committed (what a kill would leave). The rewards popup is a stand-in that logs its showing
// and closes after a short while.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/meta/MetaController.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"
#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressView.h"
#include "core_upgrades/core/bar/UICoreUpgradesRankController.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/model/CoreUpgradesStageEvaluator.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"
#include "core_upgrades/core/screen/CoreUpgradesScreenComponents.h"
#include "economy/currencies/Currency.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/MenuUiFixture.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace core_upgrades_bar_testing {

using app::EUpgradeType;
using brevok::CoreUpgrades::CoreUpgradesRewardData;
using project::Rewards::ERewardType;

class NoLevelSystem final : public brevok::Gameplays::ILevelSystem {
public:
    [[nodiscard]] const brevok::Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const brevok::Gameplays::LevelStageConfig& LevelStageConfig() const override { return stage; }
    brevok::Gameplays::LevelStageConfig stage;
};

class MainSagaLevel final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

class FixedRoleStats final : public brevok::Gameplays::IRoleStatsController {
public:
    [[nodiscard]] float GetActiveStatValue(app::PlayerType, EUpgradeType) override { return 0.5f; }
};

class NoMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view) const override { return false; }
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
};

class NoAds final : public brevok::Skins::Upgrades::IUpgradeRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
};

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// The rewards popup: logs its showing and starts to close after closeAfter seconds.
class LoggingRewardsView final : public project::Rewards::IRewardsViewController {
public:
    explicit LoggingRewardsView(std::vector<std::string>& log) : _log(log) {}
    void Show(std::span<const project::Rewards::RewardEntityData>, const project::Rewards::GiftBoxData&,
              const project::Rewards::DoubleRewardsData&, const project::Rewards::LocalizationData&,
              std::function<void()> completed) override {
        if (completed) {
            completed();
        }
    }
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward, const project::Rewards::GiftBoxData&,
                              const project::Rewards::DoubleRewardsData&,
                              const project::Rewards::LocalizationData&) override {
        _log.push_back("popup " + reward.RewardId);
        ++shows;
        co_await platform::Delay(closeAfter, platform::DelayType::Unscaled);
    }
    double closeAfter = 0.5;
    int shows = 0;

private:
    std::vector<std::string>& _log;
};

struct BarBalance {
    int maxUpgradesPerStage = 5;
    std::vector<CoreUpgradesRewardData> rewards;
    std::vector<CoreUpgradesRewardData> cycleRewards;
};

inline brevok::CoreUpgrades::CoreUpgradesConfig MakeConfig(const BarBalance& balance) {
    brevok::CoreUpgrades::CoreUpgradesRemoteConfigData data;
    data.SetupSwitches(true, true);
    data.SetupConfig(false, 3, brevok::CoreUpgrades::ECoreUpgradesAdsMode::NEVER, false, balance.maxUpgradesPerStage);
    data.SetupRewards(balance.rewards);
    data.SetupCycleRewards(balance.cycleRewards);
    return brevok::CoreUpgrades::CoreUpgradesConfig({EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit},
                                                    "ui/core_upgrades/marker",
                                                    brevok::CoreUpgrades::ECoreUpgradesAdsMode::NEVER, data);
}

// The model a bar reads, over one store. Levels and the collected rank are set before the bar.
struct BarModel {
    BarModel(platform::ISettingsStore& store, const BarBalance& balance,
             Quenby::Currencies::CurrencyManager& currencies, project::Rewards::RewardsEntitiesProvider& entities)
        : config(MakeConfig(balance)),
          player(store, upgradeConfigs, levels, &wrapper),
          cards(meta, upgrades, player, currencies, miniShop, ads),
          tracker(ranks, store),
          rewardFactory(entities, rewardsProvider) {}

    brevok::CoreUpgrades::CoreUpgradesConfig config;
    brevok::CoreUpgrades::CoreUpgradesRemoteConfig remote{nullptr};
    brevok::CoreUpgrades::CoreUpgradesConfigWrapper wrapper{remote, config};
    economy_testing::FakeLevelProvider levels;
    NoLevelSystem levelSystem;
    MainSagaLevel levelController;
    brevok::Skins::Upgrades::UpgradesConfigs upgradeConfigs = brevok::Skins::Upgrades::UpgradesConfigs::CreateDefault();
    brevok::Skins::Upgrades::PlayerUpgradesDataProvider player;
    brevok::Skins::Upgrades::BotsUpgradesDataProvider bots{upgradeConfigs, levels, levelSystem};
    brevok::Skins::Upgrades::NeutralUpgradesDataProvider neutral{upgradeConfigs, levels, levelSystem};
    brevok::Skins::Upgrades::MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    brevok::Skins::Upgrades::UpgradesController upgrades{player, upgradeConfigs, levelController, {&mainSaga}, nullptr,
                                                          nullptr};
    FixedRoleStats roleStats;
    brevok::Gameplays::MetaController meta{upgrades, roleStats};
    NoMiniShop miniShop;
    NoAds ads;
    brevok::Skins::Upgrades::UpgradeItemDataProvider cards;
    brevok::CoreUpgrades::CoreUpgradesStageEvaluator stages{upgrades, wrapper};
    brevok::CoreUpgrades::CoreUpgradesRankEvaluator ranks{stages, wrapper, cards};
    brevok::CoreUpgrades::CoreUpgradesCollectedRankTracker tracker;
    brevok::CoreUpgrades::CoreUpgradesRewardsProvider rewardsProvider{wrapper};
    brevok::CoreUpgrades::CoreUpgradesRewardFactory rewardFactory;
    brevok::CoreUpgrades::CoreUpgradesProgressBarDataFactory barData{ranks, tracker, rewardFactory, rewardsProvider};
};

class CoreUpgradesBarFixture : public menu_tests::MenuUiFixture {
protected:
    CoreUpgradesBarFixture() { brevok::CoreUpgrades::RegisterCoreUpgradesScreenComponents(_registry, _injectors); }
    ~CoreUpgradesBarFixture() override {
        if (_barObject != nullptr) {
            platform::DestroyImmediate(*_barObject);
        }
    }

    // The model over levels (in configured order) and a saved collected rank (-1: none).
    void Model(const BarBalance& balance, std::vector<int> levels, int collected) {
        economy.Start();
        model = std::make_unique<BarModel>(store, balance, Currencies(),
                                           economy.Get<project::Rewards::RewardsEntitiesProvider>());
        const EUpgradeType types[] = {EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit};
        for (std::size_t i = 0; i < levels.size(); ++i) {
            model->upgrades.Upgrade(types[i], levels[i] - 1);
        }
        if (collected >= 0) {
            model->tracker.SetCollectedRank(collected);
        }
        icons.Load(nlohmann::json::object(), "test");
        _container.BindInstance(model->tracker);
        _container.BindInstance(model->barData);
        _container.BindInstance(model->config);
        _container.BindInstance(economy.Get<project::Rewards::RewardsCollector>());
        _container.BindInstance<project::Rewards::IRewardsViewController>(popups);
        _container.BindInstance(iconsProvider);
        _container.Bind<brevok::CoreUpgrades::CoreUpgradesRewardEntityManager>().AsSingle();
        store.onSave = [this] { OnCommit(); };
    }

    // The bar from its template, laid out at the saved rank.
    brevok::CoreUpgrades::UICoreUpgradesProgressBarController& MakeBar() {
        if (_barObject != nullptr) {
            platform::DestroyImmediate(*_barObject);
        }
        _barObject = _ui.Instantiate("ui/core_upgrades/progress_bar", _canvas.GetGameObject(), &_container);
        EXPECT_NE(_barObject, nullptr);
        _ui.UpdateLayout();
        auto& bar = *_barObject->GetComponent<brevok::CoreUpgrades::UICoreUpgradesProgressBarController>();
        bar.UpdateDataInstantly();
        return bar;
    }

    // Steps frames of 1/60 s, logging what the player sees change: the fill going back ("slide")
    // and a marker's punch ("punch <rank>").
    void Play(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            Frame();
            const float fill = Fill();
            if (fill < _lastFill - 1e-4f) {
                if (log.empty() || log.back() != "slide") {
                    log.push_back("slide");
                }
            }
            _lastFill = fill;
            for (const auto& marker : Manager().AllRewards()) {
                auto* view = marker.Entity();
                const bool punching = view != nullptr && view->GetTransform().LocalScale().x > 1.001f;
                const std::string entry = "punch " + std::to_string(marker.Rank());
                if (punching && std::find(log.begin(), log.end(), entry) == log.end()) {
                    log.push_back(entry);
                }
            }
        }
    }

    [[nodiscard]] brevok::CoreUpgrades::CoreUpgradesRewardEntityManager& Manager() {
        return _container.Resolve<brevok::CoreUpgrades::CoreUpgradesRewardEntityManager>();
    }
    [[nodiscard]] float Fill() const {
        return _barObject->Find("track/fill")->GetComponent<platform::Image>()->FillAmount();
    }
    [[nodiscard]] std::string Badge() const {
        return _barObject->Find("badge_track/badge/rank")->GetComponent<platform::Text>()->DisplayedText();
    }
    [[nodiscard]] Quenby::Currencies::CurrencyManager& Currencies() {
        return economy.Get<Quenby::Currencies::CurrencyManager>();
    }
    [[nodiscard]] float Amount(const char* currency) { return Currencies().GetCurrency(currency)->Amount(); }
    [[nodiscard]] float Committed(const char* key) const {
        const std::string text = store.committed.GetString(key, "");
        return text.empty() ? -1.0f : std::stof(text);
    }
    [[nodiscard]] int CommittedRank() const { return store.committed.GetInt("core_upgrades.last_collected_rank", -1); }

    // Every commit: a grant logs "grant <badge> <fill>", and no commit may hold a collected rank
    // whose reward it does not hold.
    void OnCommit() {
        const float hard = Committed("Currency_Hard");
        const float soft = Committed("Currency_Soft");
        if (hard != _committedHard || soft != _committedSoft) {
            char fill[16];
            std::snprintf(fill, sizeof fill, "%.2f", Fill());
            log.push_back("grant " + Badge() + " " + fill);
            _committedHard = hard;
            _committedSoft = soft;
        }
        commits.push_back({CommittedRank(), hard, soft});
    }

    struct Commit {
        int rank;
        float hard;
        float soft;
    };

    skins_testing::CommitTrackingStore store;
    skins_testing::GameEconomyRig economy{store};
    std::unique_ptr<BarModel> model;
    std::vector<std::string> log;
    std::vector<Commit> commits;
    LoggingRewardsView popups{log};
    project::Rewards::RewardsIconsConfig icons;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsProvider iconsProvider{icons, skinIcons, nullptr};
    platform::GameObject* _barObject = nullptr;
    float _lastFill = 0.0f;
    float _committedHard = -2.0f;
    float _committedSoft = -2.0f;
};

}  // namespace core_upgrades_bar_testing
