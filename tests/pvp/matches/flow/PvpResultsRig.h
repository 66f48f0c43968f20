// The PvP result services over an in-memory store: the currencies "Soft" and "PvpScores", the
// player's score, booster "booster_1" (placed at PVP_LEVEL_WIN unless a test leaves the placement
// out), a recording booster inventory and the reward records of the economy. The result screens'
// menu and analytics parts are left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/completion/ILevelResultRewardsProvider.h"
#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardEntityDataFactory.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsConfigs.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/core/Clock.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultScreenServices.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoostersRig.h"
#include "support/SaveCountingStore.h"

namespace brevok::Pvp::testing {

// Keeps each Add as its own entry, in call order and without summing, so a booster granted twice
// shows as two entries.
class RecordingBoosterInventory final : public project::Rewards::IBoosterInventory {
public:
    // The id is copied into a string, since the view may not outlive the call.
    void Add(std::string_view boosterId, int amount) override { added.emplace_back(boosterId, amount); }
    std::vector<std::pair<std::string, int>> added;
};

// The player owns no skin, and every unlock or fragment grant is refused. It is there because the
// reward entities need a receiver.
class NoSkins final : public project::Rewards::ISkinRewardsReceiver {
public:
    [[nodiscard]] bool HasSkin(std::string_view) const override { return false; }
    bool TryUnlockSkin(std::string_view, std::string_view, int, std::string_view) override { return false; }
    bool TryEarnFragments(std::string_view, int, std::string_view, int, std::string_view) override {
        return false;
    }
    void TrackCardsEarned(std::span<const std::pair<std::string, int>>) override {}
};

class NoSkipits final : public project::Rewards::ISkipitProvider {
public:
    [[nodiscard]] bool IsSkipitsEnabled() const override { return false; }
};

// Answers 0 to every request, so no amount in these tests can come from a level's rate.
class NoRates final : public project::Rewards::ILevelRewardCalculator {
public:
    [[nodiscard]] int GetRewardWithFactor(std::string_view, int, float) const override { return 0; }
};

// A snapshot the test writes.
class FixedResultRewards final : public Gameplays::ILevelResultRewardsProvider {
public:
    // Returned by value: a caller gets its own copy, and the test can write win and lose directly,
    // including amounts that no configured range would draw.
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetWinRewards() override { return win; }
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetLoseRewards() override { return lose; }
    std::vector<project::Rewards::RewardEntityData> win;
    std::vector<project::Rewards::RewardEntityData> lose;
};

// Shorthand for one reward record; its last field is left null.
inline project::Rewards::RewardEntityData Reward(project::Rewards::ERewardType type, std::string id,
                                                 int amount) {
    return {type, std::move(id), amount, nullptr};
}

// Most members hold on to ones declared above them, and C++ builds members in declaration order.
// Moving one above what it takes would hand over an object not yet built. Destruction runs the
// other way, so the store, being first, outlives the rest.
class PvpResultsRig {
public:
    // Though set here, placements is still built at its place in the class, after boosters and
    // before the configurator that takes it. With false the booster itself stays known; just its
    // placement is absent.
    explicit PvpResultsRig(bool winBoosterPlaced = true)
        : placements(
              winBoosterPlaced
                  ? std::vector<Boosters::BoosterPlacementData>{{Boosters::EBoosterPlacement::PVP_LEVEL_WIN,
                                                                 "booster_1"}}
                  : std::vector<Boosters::BoosterPlacementData>{}) {}

    // Dereferenced unchecked, which relies on "Soft" being among the configs below.
    [[nodiscard]] Quenby::Currencies::Currency& Soft() { return *currencies.GetCurrency("Soft"); }
    // The rounded score, not the raw currency amount, so a half point would not show exactly.
    [[nodiscard]] int Stars() const { return score.Amount(); }

    testing_support::SaveCountingStore store;
    Quenby::Currencies::CurrenciesConfigs configs{{Currency("Soft"), Currency("PvpScores")}};
    Quenby::Currencies::CurrenciesFactory factory{configs, store};
    Quenby::Currencies::CurrencyManager currencies{configs, factory};
    PvpPlayerScoreController score{currencies};
    Boosters::BoosterConfigCollection boosters{{boosters_testing::Booster("booster_1", 1, 1, {})},
                                               std::nullopt};
    Boosters::BoosterPlacementsConfig placements;
    Boosters::BoosterConfigurator configurator{boosters, placements};
    RecordingBoosterInventory inventory;
    economy_testing::FakeLevelProvider level;
    NoRates rates;
    NoSkipits skipits;
    NoSkins skins;
    project::Rewards::RewardsConfigs rewardsConfigs;
    project::Rewards::RewardEntityDataFactory rewardFactory{rewardsConfigs, skipits};
    project::Rewards::RewardsEntitiesProvider entities{rates, level, rewardFactory, skins, currencies};
    Gameplays::MetaConfig meta;
    Gameplays::SoftRateProvider softRates{meta};
    Gameplays::SoftByLevelRewardCalculator soft{softRates, level};
    platform::Clock clock;
    platform::SignalService signals{clock};
    Gameplays::EventUIDispatcher ui{signals};
    Gameplays::EndGameEventDispatcher endGame;
    // The screens get the same store the currencies are built on, so a test's onSave hook sees the
    // saves they make.
    PvpResultScreenServices services{store, endGame, ui, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Both lists start empty. A test fills the one it needs before a screen prepares its rewards.
    FixedResultRewards snapshot;

private:
    // Static, so the initialiser of configs can call it while the rig is still being built.
    static Quenby::Currencies::CurrencyConfig Currency(const char* id) {
        Quenby::Currencies::CurrencyConfig config;
        config.Type = id;
        return config;
    }
};

}  // namespace brevok::Pvp::testing
