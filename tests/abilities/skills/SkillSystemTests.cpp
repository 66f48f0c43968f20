/*
 * Drives the skill system with fake skins and with behaviours that write their calls to one shared
 * log, so a test can compare the exact order of applies and removes. A start signal makes the
 * system collect the skills of the owners' skins and abilities and hand them to the behaviour of
 * the matching kind; a stop removes them, and a meta stats update applies them afresh. Tests set
 * the skins first, trigger one of these events and then take the log, which also empties it for
 * the next step.
 */
#include "abilities/skills/SkillSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/SkillConfig.h"
#include "abilities/support/AbilitiesFakes.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "support/LogCapture.h"

namespace brevok::Skills {
namespace {

using app::PlayerType;
using Log = std::vector<std::string>;

// Writes "apply <kind> <owner> <level> <value>" and "remove <kind> <owner>" to a shared log.
template <class TConfig>
class RecordingBehaviour final : public BaseSkillBehaviour<TConfig> {
public:
    // The log is kept by reference, so it must outlive the behaviour; several behaviours share one
    // log to show their order relative to each other.
    RecordingBehaviour(app::ESkillType type, Log& log) : _type(type), _log(log) {}
    [[nodiscard]] app::ESkillType SkillType() const override { return _type; }

protected:
    void InternalApply(PlayerType owner, int level) override {
        // The value is read through the config the base class holds, so that config has to be set
        // before this hook runs. The `this->` is needed because the member comes from a base that
        // depends on the template parameter.
        _log.push_back(fmt::format("apply {} {} {} {}", static_cast<int>(_type), static_cast<int>(owner),
                                   level, this->SkillConfig->GetValue(level)));
    }
    void InternalRemove(PlayerType owner) override {
        _log.push_back(fmt::format("remove {} {}", static_cast<int>(_type), static_cast<int>(owner)));
    }

private:
    app::ESkillType _type;
    Log& _log;
};

// Row value 10 x the row's level, rows at skill levels 1 to 9.
SkillStats Rows() {
    // A distinct value per row makes the row visible in the log: skin level 4 reads the row of
    // level 5 and logs 50.
    std::vector<SkillData> rows;
    for (int level = 1; level < 10; ++level) {
        rows.push_back({level, 10.0f * static_cast<float>(level), 0.0f, 0.0f});
    }
    return SkillStats(rows);
}

template <class TConfig>
std::shared_ptr<const SkillConfig> Skill() {
    return std::make_shared<const TConfig>(Rows());
}

// Member order matters here. The log comes before the behaviours that refer to it, and the context
// comes last, so it is destroyed first, while the skins and behaviours bound into it still exist.
class SkillSystemTest : public ::testing::Test {
protected:
    SkillSystemTest() {
        platform::di::Container& container = _context.Container();
        // All bindings have to be in place before Start, which builds the system with whatever
        // behaviours are bound by then.
        container.BindInstance<ISkillsSkinsSource>(_skins);
        container.BindInstance<ISkillBehaviour>(_duplicate);
        container.BindInstance<ISkillBehaviour>(_reborn);
        container.BindInstance<ISkillBehaviour>(_berserker);
        // The system alone: the module's real behaviours would be second ones of these kinds.
        container.BindInterfacesAndSelfTo<SkillSystem>().AsSingle().NonLazy();
        _context.Start();
    }

    // A skin of level carrying these skills, kept alive by the test.
    SkinSkills Skin(std::vector<std::shared_ptr<const SkillConfig>> configs, int level) {
        // The returned record holds a raw pointer into this list. A growing vector moves the
        // unique_ptrs but not the containers they own, so pointers handed out earlier stay valid.
        _containers.push_back(std::make_unique<SkillsConfigsContainer>(std::move(configs)));
        return {_containers.back().get(), level};
    }
    void StartBattle() {
        _context.Resolve<Gameplays::EventUIDispatcher>().RaiseStreamSignal(Gameplays::Signals::UI::Started);
    }
    void StopBattle() {
        _context.Resolve<Gameplays::GameplayStateController>().StopGame(Gameplays::StopType::Lose);
    }
    // Leaves the log empty, so the next check sees just what happened since this one.
    Log TakeLog() { return std::exchange(_log, {}); }

    Log _log;
    abilities_testing::FakeSkillsSkinsSource _skins;
    RecordingBehaviour<DuplicateOnSpawnSkillConfig> _duplicate{app::ESkillType::DuplicateUnitOnSpawn, _log};
    RecordingBehaviour<RebornAfterDieSkillConfig> _reborn{app::ESkillType::REBORN_AFTER_DIE, _log};
    RecordingBehaviour<Abilities::LeaderBerserkerSkillConfig> _berserker{app::ESkillType::LeaderBerserker,
                                                                         _log};
    std::vector<std::unique_ptr<SkillsConfigsContainer>> _containers;
    // With the battle's own fighter services, which the installed skin skills listen to.
    battle_testing::BattleTestContext _context{{}, 7, true};
};

TEST_F(SkillSystemTest, ABattleStartAppliesEachOwnersBuildingFighterAndLeaderSkillsThenTheAbility) {
    // The skins are set in another order than they are applied in, so the expected order has to
    // come from the system and not from the setup.
    _skins.Of(PlayerType::Third).Building = Skin({Skill<RebornAfterDieSkillConfig>()}, 2);
    _skins.Of(PlayerType::Neutral).Fighter = Skin({Skill<DuplicateOnSpawnSkillConfig>()}, 0);
    _skins.SetAbility(PlayerType::Player,
                      abilities_testing::Ability<Abilities::LeaderBerserkerSkillConfig>(3.0f, 5.0f), 7);
    _skins.Of(PlayerType::Player).Leader = Skin({Skill<DuplicateOnSpawnSkillConfig>()}, 7);
    _skins.Of(PlayerType::Player).Fighter = Skin({Skill<RebornAfterDieSkillConfig>()}, 4);
    // Drops anything logged during setup; what follows comes from the start alone.
    TakeLog();

    StartBattle();

    // Owners in value order; skin skills read the row of level + 1, the ability its own level's.
    EXPECT_EQ(TakeLog(), (Log{"apply 120 0 0 10", "apply 150 1 4 50", "apply 120 1 7 80", "apply 1011 1 7 3",
                              "apply 150 3 2 30"}));
    int level = 0;
    // The level is handed back through the second argument: 7 is the ability's own level, although
    // the same owner's fighter skin has level 4.
    EXPECT_TRUE(_berserker.IsAppliedTo(PlayerType::Player, level));
    EXPECT_EQ(level, 7);
    EXPECT_FALSE(_berserker.IsAppliedTo(PlayerType::Third, level));
}

TEST_F(SkillSystemTest, ASecondSkinWithTheSameSkillIsWarnedAboutAndTheFirstKeepsItsLevel) {
    testing_support::LogCapture logs;
    // The building skin is visited before the fighter skin, so level 1 is applied first and level
    // 3 is the one refused.
    _skins.Of(PlayerType::Player).Building = Skin({Skill<DuplicateOnSpawnSkillConfig>()}, 1);
    _skins.Of(PlayerType::Player).Fighter = Skin({Skill<DuplicateOnSpawnSkillConfig>()}, 3);

    StartBattle();

    int level = 0;
    EXPECT_TRUE(_duplicate.IsAppliedTo(PlayerType::Player, level));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(
        logs.Has(platform::LogLevel::Warning,
                 "BaseSkillBehaviour->TryApply: Failed to apply skill DuplicateUnitOnSpawn for player "
                 "Player with level 3"));
}

TEST_F(SkillSystemTest, ASkillWithoutABehaviourIsWarnedAboutAndTheOthersStillApply) {
    testing_support::LogCapture logs;
    // The kind without a behaviour stands first in the list, so the second skill is applied only
    // if the loop goes on after the warning.
    _skins.Of(PlayerType::Second).Building =
        Skin({Skill<TypedSkillConfig<app::ESkillType::NONE>>(), Skill<RebornAfterDieSkillConfig>()}, 0);

    StartBattle();

    EXPECT_EQ(TakeLog(), (Log{"apply 150 2 0 10"}));
    EXPECT_EQ(logs.Count(platform::LogLevel::Warning,
                         "SkillSystem->UpdateSkills: No behaviour for skill NONE of player Second"),
              1);
}

TEST_F(SkillSystemTest, StopsRemoveEverySkillAndMetaUpdatesReapplyThemAlsoBetweenBattles) {
    _skins.Of(PlayerType::Player).Building = Skin({Skill<RebornAfterDieSkillConfig>()}, 0);
    StartBattle();
    TakeLog();

    StopBattle();
    EXPECT_EQ(TakeLog(), (Log{"remove 150 1"}));

    // A new level while no battle runs: the update reads the skins again, and level 5 gives the
    // row of level 6, hence 60. Nothing is removed first, as the stop has already done that.
    _skins.Of(PlayerType::Player).Building = Skin({Skill<RebornAfterDieSkillConfig>()}, 5);
    _context.Resolve<Gameplays::StatsController>().MetaStatsUpdated.Invoke();
    EXPECT_EQ(TakeLog(), (Log{"apply 150 1 5 60"}));

    StartBattle();
    // The skill is still applied from the update, and a behaviour refuses a second apply for the
    // same owner, so the start has to remove it before applying it again.
    EXPECT_EQ(TakeLog(), (Log{"remove 150 1", "apply 150 1 5 60"}));
}

TEST_F(SkillSystemTest, TheBattleStartEventComesOnlyAtAStartAndAfterTheSkillsAreApplied) {
    _skins.SetAbility(PlayerType::Second,
                      abilities_testing::Ability<Abilities::LeaderBerserkerSkillConfig>(2.0f, 5.0f));
    std::vector<bool> appliedWhenRaised;
    _context.Resolve<SkillSystem>().BattleSkillsApplied.Subscribe([&] {
        int level = 0;
        appliedWhenRaised.push_back(_berserker.IsAppliedTo(PlayerType::Second, level));
    });

    // This applies the skills as well but must not raise the event; the single entry expected
    // below would otherwise be two.
    _context.Resolve<Gameplays::StatsController>().MetaStatsUpdated.Invoke();
    StartBattle();

    EXPECT_EQ(appliedWhenRaised, (std::vector<bool>{true}));
}

TEST_F(SkillSystemTest, AConfigOfAnotherClassIsRefusedAndNothingIsRemovedBeforeAnyApply) {
    testing_support::LogCapture logs;
    const auto reborn = Skill<RebornAfterDieSkillConfig>();

    // With nothing applied, Clear must not reach the remove hook, or the log would hold a line.
    // The two calls after it pass a config of the wrong class and must return false without
    // reaching the hooks either.
    _duplicate.Clear();
    EXPECT_FALSE(_duplicate.TryRemove(*reborn, PlayerType::Player));
    EXPECT_FALSE(_duplicate.TryApply(*reborn, PlayerType::Player, 2));

    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(
        logs.Has(platform::LogLevel::Warning,
                 "BaseSkillBehaviour->TryApply: Failed to apply skill DuplicateUnitOnSpawn for player "
                 "Player with level 2"));
}

TEST_F(SkillSystemTest, TwoBehavioursOfOneKindAreABindingMistake) {
    Log log;
    RecordingBehaviour<DuplicateOnSpawnSkillConfig> twin(app::ESkillType::DuplicateUnitOnSpawn, log);
    // The system looks a behaviour up by its kind, so two of one kind would be ambiguous; the
    // constructor throws instead of choosing one.
    EXPECT_THROW(SkillSystem(_context.Resolve<Gameplays::StatsController>(), _skins,
                             _context.Resolve<Gameplays::GameplayStateController>(), {&_duplicate, &twin}),
                 std::logic_error);
}

}  // namespace
}  // namespace brevok::Skills
