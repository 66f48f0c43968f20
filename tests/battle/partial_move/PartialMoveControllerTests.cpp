// The send-half toggle's gate (remote switch and show-from level), the player's saved choice and
// its analytics.
#include "battle/partial_move/PartialMoveController.h"

#include <span>

#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/partial_move/PartialMoveConfigProvider.h"
#include "battle/partial_move/PartialMoveStorage.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/support/InputBattle.h"
#include "platform/store/InMemorySettingsStore.h"

namespace brevok::Gameplays {
namespace {

// Lets a test set the level number directly; the controller reads it through the interface.
class FakeLevel final : public ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    int level = 1;
};

// Puts both values in the storage's defaults, the switch among the booleans and the level among
// the integers, so they are found without a remote fetch.
Quenby::RemoteConfigs::RemoteConfigConsumerParams GameplayStorage(bool enabled, int showFrom) {
    Quenby::RemoteConfigs::RemoteConfigConsumerParams gameplay;
    gameplay.Id = "gameplay";
    gameplay.Default.BoolElements = {{"gameplay_partial_move_enabled", enabled}};
    gameplay.Default.IntElements = {{"gameplay_partial_move_show_from_level", showFrom}};
    return gameplay;
}

// The "gameplay" storage with the toggle's two keys, as the remote configuration serves it.
struct Gate {
    // Each member is built from those declared above it: the storages look at gameplay through a
    // span of one element and are given states, remote points to the storages and provider takes
    // remote. Reordering the members would hand out references to objects not yet constructed.
    Gate(bool enabled, int showFrom) : gameplay(GameplayStorage(enabled, showFrom)) {}
    Quenby::RemoteConfigs::RemoteConfigConsumerParams gameplay;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages{std::span(&gameplay, 1), states};
    PartialMoveRemoteConfig remote{&storages};
    PartialMoveConfigProvider provider{remote};
};

TEST(PartialMoveControllerTest, TheToggleShowsOnlyPastTheShowFromLevelWithTheRemoteSwitchOn) {
    struct Case {
        bool enabled;
        int level;
        bool shows;
    };
    // The show-from level is 5 and the comparison is strict: level 5 is still hidden and level 6
    // shows. With the remote switch off, level 6 does not show either.
    for (const Case& c : {Case{true, 5, false}, Case{true, 6, true}, Case{false, 6, false}}) {
        Gate gate(c.enabled, 5);
        FakeLevel level;
        level.level = c.level;
        platform::InMemorySettingsStore store;
        PartialMoveStorage storage(store);
        PartialMoveController controller(gate.provider, level, storage);
        // The choice is made even where the gate is closed. ShouldApplyPartialMove then needs both
        // the choice and the gate, while IsChosen reports the choice alone.
        controller.SetEnabled(true);

        EXPECT_EQ(controller.CanShowToggle(), c.shows) << "level " << c.level << " switch " << c.enabled;
        EXPECT_EQ(controller.ShouldApplyPartialMove(), c.shows) << "level " << c.level;
        EXPECT_TRUE(controller.IsChosen()) << "the choice is kept whatever the gate";
    }
}

TEST(PartialMoveControllerTest, TheChoiceIsSavedAndReadBackAfterARestart) {
    // Show-from 0 with the fake's level 1 keeps the gate open, so what the controller answers
    // depends on the saved choice.
    Gate gate(true, 0);
    FakeLevel level;
    platform::InMemorySettingsStore store;
    {
        // This scope ends the first storage and controller. Just the settings store lives on, so
        // the pair created after it can know the choice from nowhere else.
        PartialMoveStorage storage(store);
        PartialMoveController controller(gate.provider, level, storage);
        controller.Toggle();
        // The fallback of -1 tells a key that was never written from a stored 0, which matters
        // below, where switching off must write 0.
        EXPECT_EQ(store.GetInt(PartialMoveStorage::Key, -1), 1);
    }
    PartialMoveStorage restarted(store);
    PartialMoveController controller(gate.provider, level, restarted);

    EXPECT_TRUE(controller.ShouldApplyPartialMove());
    controller.Toggle();
    EXPECT_EQ(store.GetInt(PartialMoveStorage::Key, -1), 0);
}

TEST(PartialMoveControllerTest, OnlyAStoredOneReadsAsSendingHalf) {
    Gate gate(true, 0);
    FakeLevel level;
    // Values other than 0 and 1 count as off: 2 and -1 must not read as a choice to send half.
    for (int stored : {0, 1, 2, -1}) {
        platform::InMemorySettingsStore store;
        store.SetInt(PartialMoveStorage::Key, stored);
        PartialMoveStorage storage(store);
        PartialMoveController controller(gate.provider, level, storage);

        EXPECT_EQ(controller.ShouldApplyPartialMove(), stored == 1) << "stored " << stored;
    }
}

TEST(PartialMoveControllerTest, EveryChangeIsReportedOnceAndTheSameValueNotAtAll) {
    // The controller comes from a whole battle here, so its reports reach the analytics back end
    // that the rig records.
    battle_testing::InputBattle rig;
    PartialMoveController& controller = rig.Battle.Context.Resolve<PartialMoveController>();
    int changes = 0;
    controller.Changed.Subscribe([&changes](bool) { ++changes; });

    // Off is already the starting value, so this call must raise nothing.
    controller.SetEnabled(false);
    EXPECT_EQ(changes, 0);
    // On and then off again: two changes, reported as "half" and then "full".
    controller.Toggle();
    controller.Toggle();

    EXPECT_EQ(changes, 2);
    const auto events = rig.Devices.analyticsBackEnd.Named("level_action");
    // An assertion that ends the test, because the lines after it index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters.at("type"), "half");
    EXPECT_EQ(events[1].parameters.at("type"), "full");
    EXPECT_EQ(events[0].parameters.at("id"), "partial_move_switch");
}

}  // namespace
}  // namespace brevok::Gameplays
