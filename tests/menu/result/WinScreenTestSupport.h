// The win screen's tests: fakes of the economy and the rewarded ads (a rewards service that records
// what it grants, a wallet that only holds amounts, ads that the test answers) and the campaign's
// win screen controller over them, with the shipped remote values ("ui" threshold 3, continue
// delays 2 and 1 s; "levels" finish delay 1 s) and a meta win multiplier of 3.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/meta/MetaConfig.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/result/MainSagaWinScreenController.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/core/Event.h"
#include "platform/store/InMemorySettingsStore.h"

namespace win_screen_tests {

struct Grant {
    std::string resourceType;
    std::string currencyId;
    int amount = 0;
    // Compares all three fields, so the tests can check a whole list of grants, including its
    // order, with one EXPECT_EQ.
    bool operator==(const Grant&) const = default;
};

// gtest uses this to print a grant in a failure message, for example "main/win Soft 60" instead of
// raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Grant& grant) {
    return out << grant.resourceType << " " << grant.currencyId << " " << grant.amount;
}

class FakeRewards final : public brevok::Menu::IMenuRewards {
public:
    std::vector<project::Rewards::RewardEntityData> ParseRewards(const project::Rewards::RewardDataList&,
                                                                 int) override {
        // Parsing a reward list yields nothing here; the rewards in these tests come ready-made
        // from the stage fake.
        return {};
    }
    // Accepts any id and any amount, without a check for unknown currencies or for zero and
    // negative values.
    bool TryParseCurrencyReward(std::string_view currencyId, int amount,
                                project::Rewards::RewardEntityData& reward) override {
        reward = {project::Rewards::ERewardType::CURRENCY, std::string(currencyId), amount, nullptr};
        return true;
    }
    // Records one grant per reward, in the order given, so a base grant of Soft and Hard shows up
    // as two entries. An empty span records nothing and still returns true. Only the resource
    // type, id and amount are kept.
    bool CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards,
                        std::string_view resourceType, std::string_view, int, std::string_view) override {
        for (const project::Rewards::RewardEntityData& reward : rewards) {
            grants.push_back({std::string(resourceType), reward.RewardId, reward.RewardAmount});
        }
        return true;
    }
    bool CollectReward(const project::Rewards::RewardEntityData& reward, std::string_view resourceType,
                       std::string_view, int, std::string_view) override {
        grants.push_back({std::string(resourceType), reward.RewardId, reward.RewardAmount});
        return true;
    }

    // The soft currency granted under resourceType.
    [[nodiscard]] int Granted(std::string_view resourceType) const {
        int sum = 0;
        for (const Grant& grant : grants) {
            if (grant.resourceType == resourceType && grant.currencyId == "Soft") {
                sum += grant.amount;
            }
        }
        return sum;
    }

    std::vector<Grant> grants;
};

class FakeWallet final : public brevok::Menu::IMenuWallet {
public:
    [[nodiscard]] bool Has(std::string_view currencyId) const override {
        // True for any currency that has an entry, even at 0, while Amount gives 0 for an entry of
        // 0 and for a missing one alike.
        return amounts.contains(std::string(currencyId));
    }
    [[nodiscard]] double Amount(std::string_view currencyId) const override {
        auto found = amounts.find(std::string(currencyId));
        return found != amounts.end() ? found->second : 0.0;
    }
    void Earn(std::string_view currencyId, int amount, std::string_view, std::string_view,
              std::string_view) override {
        // operator[] creates a missing currency at 0 first, so earning 5 of an unknown one leaves
        // 5.
        amounts[std::string(currencyId)] += amount;
        changed.Invoke();
    }
    void Spend(std::string_view currencyId, int amount, std::string_view, std::string_view,
               std::string_view) override {
        // There is no floor: spending 1 from 0 leaves -1, which a test would then see in amounts.
        amounts[std::string(currencyId)] -= amount;
        changed.Invoke();
    }
    void TrackSpend(std::string_view, int, std::string_view, std::string_view, std::string_view) override {}
    void Refresh(std::string_view) override {}
    // The currency id is ignored, so each handler is called for a change of any currency, and only
    // by Earn and Spend. Writing to amounts directly, as the tests do, notifies nobody.
    platform::SubscriptionId SubscribeChanged(std::string_view, std::function<void()> handler) override {
        return changed.Subscribe(std::move(handler));
    }
    void UnsubscribeChanged(std::string_view, platform::SubscriptionId id) override {
        changed.Unsubscribe(id);
    }
    [[nodiscard]] std::string FormatPrice(double amount) const override {
        // Cuts off the fraction and does not round, so 2.9 becomes "2".
        return std::to_string(static_cast<long long>(amount));
    }

    std::map<std::string, double> amounts;
    platform::Event<> changed;
};

// A rewarded ad is shown until the test answers it.
class FakeRewardedAds final : public brevok::Menu::IMenuRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    // An ad that is on the screen makes the next one unavailable, so at most one callback is
    // pending at a time.
    [[nodiscard]] bool IsAvailable() const override { return enabled && available && !pending; }
    // On a refusal the callback is dropped without being called, and false is the only sign of it.
    // On success the callback is stored before stateChanged fires, so the handlers already see the
    // ad as showing and no other as available.
    bool TryShowRewarded(std::string_view, Callback callback) override {
        if (!IsAvailable()) {
            return false;
        }
        pending = std::move(callback);
        stateChanged.Invoke();
        return true;
    }
    platform::SubscriptionId SubscribeStateChanged(std::function<void()> handler) override {
        return stateChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeStateChanged(platform::SubscriptionId id) override { stateChanged.Unsubscribe(id); }

    [[nodiscard]] bool IsShowing() const { return static_cast<bool>(pending); }
    // Ends the shown ad: watched to the end, or closed early.
    void Answer(bool watched) {
        // Moved out and cleared before the call, so the callback sees no ad showing and may start
        // a new one. With nothing pending, Answer does nothing.
        Callback callback = std::move(pending);
        pending = nullptr;
        if (callback) {
            callback(watched);
        }
    }

    // Plain switches for the tests. Writing them does not raise stateChanged, and neither does
    // Answer; only a successful TryShowRewarded does.
    bool enabled = true;
    bool available = true;
    Callback pending;
    platform::Event<> stateChanged;
};

class FakeStageRewards final : public brevok::Gameplays::ILevelResultRewardsProvider {
public:
    // Returns a copy, so a test that edits rewards later does not change what an earlier caller
    // received.
    std::vector<project::Rewards::RewardEntityData> GetWinRewards() override { return rewards; }
    std::vector<project::Rewards::RewardEntityData> GetLoseRewards() override { return {}; }

    std::vector<project::Rewards::RewardEntityData> rewards;
};

// Tells the analytics router that the campaign is being played, without providing a current level.
class CampaignLevelController final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

// The battle interface's options as the composition reads them from "ui".
class UILevelsRemoteConfigs final : public brevok::Gameplays::IUILevelsRemoteConfigs {
public:
    // Keeps a reference and reads the value on each call, so the config object has to outlive this
    // one.
    explicit UILevelsRemoteConfigs(const brevok::Menu::UIRemoteConfigs& ui) : _ui(ui) {}
    [[nodiscard]] int ShowGameLeaveButtonFromLevel() const override {
        return _ui.ui_show_game_leave_button_from_level();
    }
    [[nodiscard]] int ShowGameCountdownFromLevel() const override {
        return _ui.ui_show_game_countdown_from_level();
    }
    [[nodiscard]] float LevelWinShowContinueDelay() const override {
        return _ui.ui_level_win_show_continue_delay();
    }
    [[nodiscard]] float LevelWinSimpleShowContinueDelay() const override {
        return _ui.ui_level_win_simple_show_continue_delay();
    }

private:
    const brevok::Menu::UIRemoteConfigs& _ui;
};

inline std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> ShippedRemoteValues() {
    Quenby::RemoteConfigs::RemoteConfigsStorage ui;
    // The threshold that decides the offer: absolute levels 1 and 2 get none, and 3 is the first
    // with one. The tests' case tables are written against this value.
    ui.IntElements = {{"ui_level_win_show_multiply_from_level", 3}};
    ui.FloatElements = {{"ui_level_win_show_continue_delay", 2.0f},
                        {"ui_level_win_simple_show_continue_delay", 1.0f}};
    Quenby::RemoteConfigs::RemoteConfigsStorage levels;
    levels.FloatElements = {{"level_finish_delay", 1.0f}};
    return {{"ui", ui}, {"levels", levels}};
}

inline brevok::Gameplays::LevelConfig Level(const std::string& id, int stages) {
    // The stages are default-built, as only their number matters here. The count must not be
    // negative, because the cast to an unsigned size would turn it into a huge one.
    return brevok::Gameplays::LevelConfig(
        id, "levels/test/" + id,
        std::vector<brevok::Gameplays::LevelStageConfig>(static_cast<std::size_t>(stages)), {});
}

// The campaign's result services for one battle after another. Stage rewards: Soft 60 and Hard 2.
class CampaignWinRig {
public:
    CampaignWinRig() {
        // Multiplier 3 on the 60 Soft below gives the 180 that the tests expect. A test may call
        // SetBalance again or replace stage.rewards, but has to do so before the WinAtLevel it is
        // meant for.
        meta.SetBalance(0.5f, 3);
        stage.rewards = {{project::Rewards::ERewardType::CURRENCY, "Soft", 60, nullptr},
                         {project::Rewards::ERewardType::CURRENCY, "Hard", 2, nullptr}};
    }

    // Plays the campaign's order of events up to the win of a battle at absolute level `number`:
    // the battle's start records it as the last level played, the battle's mode scene makes a fresh
    // controller that takes the stage's rewards, and the win raises the level number, all before the
    // win screen shows (ShowStarted is the caller's).
    brevok::Menu::MainSagaWinScreenController& WinAtLevel(int number) {
        // Only climbs. A number at or below the current one plays the current level, so calling
        // WinAtLevel(3) twice plays 3 and then 4.
        while (data.AbsoluteLevelNum() < number) {
            data.IncAbsoluteLevelNum();
        }
        // Recorded before the number is raised below, so after a win at 3 the last level is 3 and
        // the current one is 4. The offer depends on that difference.
        data.SetLastLevel(data.AbsoluteLevelNum());
        // Replaces the controller of the previous battle, so references returned by earlier calls
        // are dead from here on.
        controller = std::make_unique<brevok::Menu::MainSagaWinScreenController>(rewards, ui, ads, router,
                                                                                 funnel, data, stage, meta);
        controller->Initialize();
        data.IncAbsoluteLevelNum();
        return *controller;
    }

    // The members build on each other from top to bottom: the store feeds data, the states feed
    // storages, and storages feed the configs after them. The order of declaration is the order of
    // construction and has to stay this way.
    platform::InMemorySettingsStore store;
    brevok::Gameplays::GameplayDataController data{store};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages{ShippedRemoteValues(), states};
    // Find's result is dereferenced directly, so ShippedRemoteValues must keep its "ui" entry.
    brevok::Menu::UIRemoteConfigs ui{*storages.Find("ui")};
    UILevelsRemoteConfigs uiLevels{ui};
    brevok::Gameplays::LevelsRemoteConfigs levelsRemote{&storages};
    brevok::Gameplays::LevelsConfigsProvider levelsConfigs{&levelsRemote, &uiLevels};
    // level_01 has one stage (absolute 1), level_02 two (absolute 2 and 3), level_03 three.
    brevok::Gameplays::LevelsContainer levels{
        {Level("level_01", 1), Level("level_02", 2), Level("level_03", 3)}};
    // These ids must match the ones in the container above, and their order is the order of play
    // that turns an absolute number into a level and a stage. Absolute 4 is therefore the first
    // stage of level_03.
    brevok::Gameplays::LevelsConfigs funnels{{"level_01", "level_02", "level_03"}, {}};
    brevok::Gameplays::LevelsFunnelController funnel{funnels, levels, nullptr};
    CampaignLevelController levelController;
    brevok::Gameplays::Analytics::GameplayAnalyticsModeRouter router{levelController, {}};
    brevok::Gameplays::MetaConfig meta;
    FakeStageRewards stage;
    FakeRewards rewards;
    FakeRewardedAds ads;
    // Declared last, so it is destroyed first, while the services passed to it are still alive.
    std::unique_ptr<brevok::Menu::MainSagaWinScreenController> controller;
};

}  // namespace win_screen_tests
