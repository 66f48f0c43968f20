// The bonus screen's tutorials: the free first unit, which tutorial is the candidate, and the
// "bonus_selected" step that only the taught kind's pick ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusesService.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "abilities/bonuses/PreBattleBonusesService.h"
#include "abilities/bonuses/tutorials/SelectBonusTutorialStarter.h"
#include "abilities/bonuses/tutorials/TutorialBonusSelectHandler.h"
#include "battle/progress/GameplayDataController.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/store/InMemorySettingsStore.h"

namespace brevok::Bonuses::Tutorials {
namespace {

// A bonus that only answers its config; the tutorial never activates one.
class ConfigOnlyBonus final : public IBonus {
public:
    explicit ConfigOnlyBonus(BonusConfigData data) : _config(data) {}
    [[nodiscard]] EBonusType BonusType() const override { return _config.BonusType(); }
    [[nodiscard]] const BonusConfig& GetBonusConfig() const override { return _config; }
    [[nodiscard]] bool IsActive() const override { return false; }
    // Zero even after a free unit is granted, so these tests read owned units from the amount
    // service and not from the bonus.
    [[nodiscard]] int AvailableAmount() const override { return 0; }
    [[nodiscard]] float Modifier() const override { return _config.Modifier(); }
    [[nodiscard]] int PriceInHard() const override { return _config.PriceInHard(); }
    bool Activate(bool) override { return false; }
    // The opening level itself counts as unlocked: a bonus that opens at 5 is locked at 4 and
    // unlocked at 5.
    [[nodiscard]] bool IsUnlocked(int levelNumber) const override { return levelNumber >= _config.OpenFromLevel(); }
    // Writes the opening level before the check, so the caller gets it for a locked bonus as well.
    [[nodiscard]] bool IsUnlocked(int levelNumber, int& openFromLevel) const override {
        openFromLevel = _config.OpenFromLevel();
        return IsUnlocked(levelNumber);
    }

private:
    BonusConfig _config;
};

Dravik::Tutorials::TutorialConfig SelectTutorial(const std::string& id, const std::string& kind) {
    Dravik::Tutorials::TutorialConfig::TutorialStep step;
    step._id = "select_card";
    step._endTrigger._id = "bonus_selected";
    // Narrows the trigger to one kind, given as the member's name in text, so a pick of another
    // kind raises the same id without ending the step.
    step._endTrigger._parameter = kind;
    return Dravik::Tutorials::TutorialConfig(id, {step});
}

// The screen's services at a campaign level. EXTRA_BASE opens at 5 with tutorials on;
// PRODUCE_SPEED opens at 8 with tutorials on only when asked.
struct TutorialWorld {
    explicit TutorialWorld(int level, bool produceSpeedTutorial = false,
                           std::vector<SelectBonusTutorialStarterConfig> configs = {
                               {"bonus_select_extra_base", EBonusType::EXTRA_BASE},
                               {"bonus_select_produce_speed", EBonusType::PRODUCE_SPEED}}) {
        // The level goes into the store before the data controller is built on it, so the
        // controller finds it whether it reads at construction or later.
        store.SetInt("absolute-level-num", level);
        data = std::make_unique<Gameplays::GameplayDataController>(store);
        bonuses.push_back(std::make_unique<ConfigOnlyBonus>(
            BonusConfigData{EBonusType::EXTRA_BASE, 1.0f, 5, 1, true, 20}));
        bonuses.push_back(std::make_unique<ConfigOnlyBonus>(
            BonusConfigData{EBonusType::PRODUCE_SPEED, 1.25f, 8, 1, produceSpeedTutorial, 20}));
        // The service gets raw pointers. The bonuses vector keeps ownership and is declared before
        // the service, so it is destroyed after it.
        bonusesService = std::make_unique<BonusesService>(std::vector<IBonus*>{bonuses[0].get(), bonuses[1].get()});
        starterConfigs.Configs = std::move(configs);
        // Comes last because it needs the filled config list, the bonuses service and the data
        // controller, which exist only from this point in the constructor.
        starter = std::make_unique<SelectBonusTutorialStarter>(starterConfigs, *bonusesService, amounts, tutorials,
                                                               *data);
    }

    platform::InMemorySettingsStore store;
    // Members are initialised in declaration order, so the store must stay above the members that
    // are built on it.
    BonusAmountService amounts{store};
    std::unique_ptr<Gameplays::GameplayDataController> data;
    std::vector<std::unique_ptr<IBonus>> bonuses;
    std::unique_ptr<BonusesService> bonusesService;
    Dravik::Tutorials::TutorialsConfigs configs{
        {SelectTutorial("bonus_select_extra_base", "EXTRA_BASE"),
         SelectTutorial("bonus_select_produce_speed", "PRODUCE_SPEED")}};
    Dravik::Tutorials::TutorialStepSystem steps;
    Dravik::Tutorials::TutorialSystem tutorials{configs, steps, store};
    SelectBonusTutorialStarterConfigs starterConfigs;
    std::unique_ptr<SelectBonusTutorialStarter> starter;
};

TEST(BonusTutorialTest, TheFirstScreenAtTheUnlockLevelGrantsOneUnitAndStartsTheTutorial) {
    TutorialWorld world(5);

    world.starter->PrepareToStart();
    // The second call finds one unit owned and adds nothing, so the amount stays at 1; a grant on
    // each call would make it 2.
    world.starter->PrepareToStart();

    EXPECT_EQ(world.amounts.GetAmount(EBonusType::EXTRA_BASE), 1);
    EXPECT_TRUE(world.starter->TryStart());
    EXPECT_TRUE(world.steps.IsTutorialActive());
    EXPECT_FALSE(world.starter->TryStart()) << "a running tutorial is never started twice";
}

TEST(BonusTutorialTest, NoFreeUnitOrTutorialWhenItCannotRun) {
    struct Case {
        const char* name;
        int level;
        int owned;
        bool finished;
        SelectBonusTutorialStarterConfig config;
        int expectedAmount;
    };
    // Each row breaks one condition and keeps the others. The last one uses level 9, above
    // PRODUCE_SPEED's 8, so only its switched-off tutorial can stop the grant.
    const std::vector<Case> cases = {
        {"below the unlock level", 4, 0, false, {"bonus_select_extra_base", EBonusType::EXTRA_BASE}, 0},
        {"already finished", 5, 0, true, {"bonus_select_extra_base", EBonusType::EXTRA_BASE}, 0},
        {"units already owned", 5, 2, false, {"bonus_select_extra_base", EBonusType::EXTRA_BASE}, 2},
        {"tutorials off for the kind", 9, 0, false, {"bonus_select_produce_speed", EBonusType::PRODUCE_SPEED}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starter gets only the row's own config; with both, a rejected first one could let
        // the other become the candidate and blur the result.
        TutorialWorld world(c.level, false, {c.config});
        if (c.owned > 0) {
            world.amounts.TrySetAmount(c.config.BonusType, c.owned);
        }
        if (c.finished) {
            // Marks the tutorial finished through the store, after the tutorial system was built,
            // so the row relies on the mark being looked up later than construction.
            world.store.SetInt(Dravik::Tutorials::TutorialSystem::FinishedKey(c.config.TutorialId), 1);
        }

        world.starter->PrepareToStart();

        EXPECT_EQ(world.amounts.GetAmount(c.config.BonusType), c.expectedAmount);
        // Owned units block the free one but not the tutorial. Only the third row is startable: 2
        // units, not finished, level 5, EXTRA_BASE. The rows with 0 units stay false, as nothing
        // was granted to teach with.
        const bool startable = c.owned > 0 && !c.finished && c.level >= 5 && c.config.BonusType == EBonusType::EXTRA_BASE;
        EXPECT_EQ(world.starter->TryStart(), startable);
    }
}

TEST(BonusTutorialTest, OnlyTheFirstUnfinishedConfigIsTheCandidate) {
    // PRODUCE_SPEED's tutorial may run at 9 too, but EXTRA_BASE's comes first.
    TutorialWorld world(9, true);

    // At level 9 both kinds are unlocked (5 and 8) and both have tutorials on, so only the order
    // of the configs decides which one gets the unit.
    world.starter->PrepareToStart();

    EXPECT_EQ(world.amounts.GetAmount(EBonusType::EXTRA_BASE), 1);
    EXPECT_EQ(world.amounts.GetAmount(EBonusType::PRODUCE_SPEED), 0);
}

TEST(BonusTutorialTest, OnlyPickingTheTaughtKindEndsTheStep) {
    TutorialWorld world(5);
    PreBattleBonusesActivator activator(*world.bonusesService);
    PreBattleBonusesService picks(activator);
    TutorialBonusSelectHandler handler(picks, world.steps);
    // The handler has to be listening before the first pick, as it carries picks from the service
    // to the tutorial steps.
    handler.Initialize();
    world.starter->PrepareToStart();
    ASSERT_TRUE(world.starter->TryStart());

    picks.Add(EBonusType::PRODUCE_SPEED);
    EXPECT_TRUE(world.steps.IsTutorialActive()) << "another kind leaves the step running";

    picks.Add(EBonusType::EXTRA_BASE);
    EXPECT_FALSE(world.steps.IsTutorialActive());
    EXPECT_TRUE(world.tutorials.IsTutorialFinished("bonus_select_extra_base"));

    // Finished: the next screen with no units grants nothing.
    world.amounts.TrySetAmount(EBonusType::EXTRA_BASE, 0);
    // The level is still 5 and the amount is back at 0, the same state that earned a unit before,
    // so only the finished mark holds the grant back.
    world.starter->PrepareToStart();
    EXPECT_EQ(world.amounts.GetAmount(EBonusType::EXTRA_BASE), 0);
    // Called while the pick service and the steps are still alive; the handler works with both.
    handler.Dispose();
}

}  // namespace
}  // namespace brevok::Bonuses::Tutorials
