// The bonus building on a real battle: who gets the extra fighters, when, and what its badge does.
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingService.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/FighterBattle.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;

// Goes into the bonus config below, and the tests work out from it when a badge should appear.
constexpr float ShowDelay = 0.6f;
// Differs from the 10 most cases put in the template, so a result shows which of the two amounts
// was used.
constexpr int ConfigAmount = 7;

// One building of a test stage; bonus: it carries the bonus, with the template's amount when set.
struct Placed {
    // The defaults let a stage be written as short brace lists: {owner, 20} is a plain building,
    // and {owner, 5, true} carries a bonus with no amount of its own.
    Placed(PlayerType owner, int population = 10, bool bonus = false, std::optional<int> amount = {})
        : Owner(owner), Population(population), Bonus(bonus), Amount(amount) {}

    PlayerType Owner;
    int Population;
    bool Bonus;
    // Empty means that the amount of the config applies.
    std::optional<int> Amount;
};

// A battle with only the bonus mechanic; one per case, so each starts its own battle.
class BonusBattle {
public:
    // The callback binds _tweens, so that member has to be built before _battle, which is given
    // the callback. The installer list holds only the bonus module, which leaves out the other
    // mechanics.
    BonusBattle()
        : _battle(false, [this](platform::di::Container& container) {
              container.BindInstance(_tweens);
              MechanicConfigsLibrary configs;
              configs.Bonuses.push_back({"bonus", ConfigAmount, ShowDelay});
              BattleMechanicsAssetInstaller(BattleMechanicsConfig{}, std::move(configs),
                                            {std::make_shared<AdditionalFightersBuildingsMechanicModuleInstaller>()})
                  .InstallBindings(container);
          }) {}

    // stages: the buildings of each stage; the first stage is played.
    LevelInfo& Play(const std::vector<std::vector<Placed>>& stages) {
        LevelTemplate level;
        level.Name = "bonus";
        for (const std::vector<Placed>& buildings : stages) {
            LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
            for (const Placed& placed : buildings) {
                LevelTemplate::BuildingEntry& entry =
                    battle_testing::AddRowBuilding(stage, placed.Owner, placed.Population);
                if (placed.Bonus) {
                    BonusCarrierSettings& bonus = entry.Settings.Mechanics.Bonus.emplace();
                    bonus.Config = "bonus";
                    // Copied as an optional, so an unset amount reaches the template still unset.
                    bonus.Amount = placed.Amount;
                }
            }
        }
        std::vector<PlayerType> owners;
        // Needs at least one stage, since the owners are taken from the one that is played.
        for (const Placed& placed : stages[0]) {
            owners.push_back(placed.Owner);
        }
        return battle_testing::PlayLevel(_battle.Context, _battle.Level, level, owners);
    }

    Building& At(int index) { return _battle.At(index); }
    // The true argument also finds badges that are switched off. The result is dereferenced
    // unchecked, so ask only for buildings that carry the bonus.
    AdditionalFightersBuildingView& ViewOf(const Building& building) {
        return *_battle.Context.Resolve<BattleMechanicViews>().Find<AdditionalFightersBuildingView>(building, true);
    }
    // Only one mechanic module is installed, so the first service is the bonus one. at() throws if
    // there is none.
    IBattleMechanicService& Service() {
        return *_battle.Context.Container().ResolveAll<IBattleMechanicService>().at(0);
    }
    // The views' tweens and delays run on a clock of their own.
    void StepViews(double seconds) { _tweenStepper.StepSeconds(seconds); }
    platform::Clock& ViewsClock() { return _tweenStepper.Clock(); }
    battle_testing::FighterBattle& Battle() { return _battle; }

private:
    // The order of these three members matters: the tween manager runs on the stepper's loop, and
    // the battle binds the tween manager. They are destroyed in reverse, so the battle goes first.
    testing_support::FrameStepper _tweenStepper;
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    battle_testing::FighterBattle _battle;
};

TEST(AdditionalFightersBuildingServiceTest, AnArrivalGrantsTheBonusInsideTheCaptureToABotAsToThePlayer) {
    for (const PlayerType captor : {PlayerType::Player, PlayerType::Second}) {
        BonusBattle battle;
        battle.Play({{{captor, 20}, {PlayerType::Neutral, 3, true, 10}}});
        Building& bonus = battle.At(1);
        std::vector<int> populations;
        // Records each population change in order, because the final number alone could not show
        // when the bonus was added.
        bonus.GetPopulation().PopulationUpdated.Subscribe([&](int count) { populations.push_back(count); });

        battle.Battle().Context.Resolve<FightersWaveSpawner>().SpawnAndSend(battle.At(0), bonus, false);
        auto& spawner = battle.Battle().Context.Resolve<FightersSpawner>();
        // Steps until no fighter is left on the field. At least two steps are taken, so a count of
        // zero right after sending does not end the loop, and the cap of 3000 stops it if a
        // fighter never arrives.
        for (int frame = 0; frame < 3000 && (spawner.ActiveFightersCount() > 0 || frame < 2); ++frame) {
            battle.Battle().Context.Step();
        }

        const std::string who = std::to_string(static_cast<int>(captor));
        ASSERT_EQ(bonus.Owner(), captor) << who;
        // 20 sent, 3 to take it, 10 granted.
        EXPECT_EQ(bonus.CurrentPopulation(), 27) << who;
        // Emptied, then the bonus, and only then the capturing fighter's surplus.
        const auto emptied = std::find(populations.begin(), populations.end(), 0);
        // Both asserts guard the reads below, which need two more entries after the zero. The
        // expected run is 0, 10, 11, climbing to 27 as the remaining fighters enter.
        ASSERT_NE(emptied, populations.end()) << who;
        ASSERT_LT(emptied + 2, populations.end()) << who;
        EXPECT_EQ(*(emptied + 1), 10) << who;
        EXPECT_EQ(*(emptied + 2), 11) << who;
        EXPECT_EQ(battle.ViewOf(bonus).LastTrigger(), AdditionalFightersBuildingView::HideTrigger) << who;

        // Another change of owner on the same building must add nothing, as its bonus is already
        // spent.
        bonus.ChangeOwnerByOccupy(PlayerType::Third);
        EXPECT_EQ(bonus.CurrentPopulation(), 27) << who << ": granted once";
    }
}

TEST(AdditionalFightersBuildingServiceTest, EveryCarrierShowsAfterTheDelayOfScaledTimeButOnlyANeutralOneGrants) {
    struct Case {
        PlayerType StartOwner;
        float TimeScale;
        bool Grants;
    };
    const Case cases[] = {
        {PlayerType::Neutral, 1.0f, true},
        {PlayerType::Player, 1.0f, false},
        {PlayerType::Second, 0.5f, false},
    };
    for (const Case& c : cases) {
        BonusBattle battle;
        // Set before the level starts, so the whole delay runs at this scale.
        battle.ViewsClock().SetTimeScale(c.TimeScale);
        battle.Play({{{PlayerType::Third, 20}, {c.StartOwner, 5, true, 10}}});
        AdditionalFightersBuildingView& view = battle.ViewOf(battle.At(1));
        // Turns scaled time into the seconds to step. At scale 0.5 the delay of 0.6 takes 1.2
        // seconds, so the checks fall at 0.96 and 1.44.
        const double delay = ShowDelay / c.TimeScale;
        const std::string what = std::to_string(static_cast<int>(c.StartOwner));

        battle.StepViews(delay * 0.8);
        EXPECT_TRUE(view.LastTrigger().empty()) << what;
        // Tells a badge that is still waiting from one that was never going to show.
        EXPECT_TRUE(view.IsShowPending()) << what;
        // Brings the total to 1.2 times the delay, just past the moment the badge is due.
        battle.StepViews(delay * 0.4);
        EXPECT_EQ(view.LastTrigger(), AdditionalFightersBuildingView::ShowTrigger) << what;
        // A carrier that starts out owned still shows its badge, but with no number on it.
        EXPECT_EQ(view.Text(), c.Grants ? "10" : "") << what;

        battle.At(1).ChangeOwnerByOccupy(PlayerType::Third);
        // Taking over does not change the population by itself, so any gain is the bonus: 5
        // becomes 15 for the neutral start and stays 5 for the others.
        EXPECT_EQ(battle.At(1).CurrentPopulation(), 5 + (c.Grants ? 10 : 0)) << what;
    }
}

TEST(AdditionalFightersBuildingServiceTest, ABuildingMadeNeutralKeepsAnUnspentBonusButASpentOneIsNotOfferedAgain) {
    struct Step {
        PlayerType NewOwner;
        int Gained;
    };
    // Applied one after another to the same building. Neutralizing first leaves the bonus in
    // place, the Player's capture then takes the 10, and after a second neutralizing Second gets
    // nothing.
    const Step steps[] = {
        {PlayerType::Neutral, 0},
        {PlayerType::Player, 10},
        {PlayerType::Neutral, 0},
        {PlayerType::Second, 0},
    };
    BonusBattle battle;
    battle.Play({{{PlayerType::Player, 20}, {PlayerType::Neutral, 5, true, 10}}});
    Building& bonus = battle.At(1);
    for (const Step& step : steps) {
        // Read again for each step, since gains from earlier steps stay in the building.
        const int before = bonus.CurrentPopulation();

        if (step.NewOwner == PlayerType::Neutral) {
            bonus.Neutralize();
        } else {
            bonus.ChangeOwnerByOccupy(step.NewOwner);
        }

        EXPECT_EQ(bonus.CurrentPopulation() - before, step.Gained) << static_cast<int>(step.NewOwner);
    }
}

TEST(AdditionalFightersBuildingServiceTest, TheFirstCaptureSpendsAndHidesTheBonusWhateverItsAmount) {
    struct Case {
        std::optional<int> Amount;
        int Gained;
        const char* Text;
    };
    // Zero and negative amounts add nothing, yet the badge shows them as written, so -3 reads
    // "-3". With no amount in the template, the config's 7 is both shown and granted.
    const Case cases[] = {{10, 10, "10"}, {0, 0, "0"}, {-3, 0, "-3"}, {std::nullopt, ConfigAmount, "7"}};
    for (const Case& c : cases) {
        BonusBattle battle;
        battle.Play({{{PlayerType::Player, 20}, {PlayerType::Neutral, 5, true, c.Amount}}});
        Building& bonus = battle.At(1);
        AdditionalFightersBuildingView& view = battle.ViewOf(bonus);
        // The delay plus the full fade-in, with 0.1 seconds to spare, so the badge is wholly
        // visible before the capture.
        battle.StepViews(ShowDelay + AdditionalFightersBuildingView::ShowSeconds + 0.1);
        ASSERT_FLOAT_EQ(view.Alpha(), 1.0f) << c.Text;
        EXPECT_EQ(view.Text(), c.Text);

        bonus.ChangeOwnerByOccupy(PlayerType::Player);
        // Long enough for the fade-out to finish, so the alpha below is its end value.
        battle.StepViews(AdditionalFightersBuildingView::HideSeconds + 0.1);

        // From a population of 5 this gives 15, 5, 5 and 12 for the four cases.
        EXPECT_EQ(bonus.CurrentPopulation(), 5 + c.Gained) << c.Text;
        EXPECT_EQ(view.LastTrigger(), AdditionalFightersBuildingView::HideTrigger) << c.Text;
        EXPECT_FLOAT_EQ(view.Alpha(), 0.0f) << c.Text;
    }
}

TEST(AdditionalFightersBuildingServiceTest, BadgesOfStagesNotPlayedAreSwitchedOffAfterTheirPresenceIsKnown) {
    BonusBattle battle;
    // The first two stages each have a bonus building and the third has none. Only the first is
    // played.
    LevelInfo& level = battle.Play({{{PlayerType::Player, 20}, {PlayerType::Neutral, 5, true}},
                                    {{PlayerType::Player, 20}, {PlayerType::Neutral, 5, true}},
                                    {{PlayerType::Player, 20}, {PlayerType::Neutral, 5}}});

    EXPECT_TRUE(battle.ViewOf(*level.GetStage(0).Buildings()[1]).IsActive());
    EXPECT_FALSE(battle.ViewOf(*level.GetStage(1).Buildings()[1]).IsActive());
    EXPECT_TRUE(battle.Service().IsActive());
    EXPECT_TRUE(battle.Service().IsActiveOnStage(level.GetStage(0)));
    // Stage 1 still reports the mechanic although its badge is switched off, so the answer must
    // not depend on whether the view is active at the moment.
    EXPECT_TRUE(battle.Service().IsActiveOnStage(level.GetStage(1)));
    EXPECT_FALSE(battle.Service().IsActiveOnStage(level.GetStage(2)));
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
