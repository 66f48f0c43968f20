/*
 * Checks the quest target that is met once PvP is unlocked, driven by the real level counter over
 * an in-memory store. A stub supplies PvP's activation level or reports that there is none, and
 * the fixture counts the provider's change announcements while the tests move the level up and
 * down.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "battle/progress/GameplayDataController.h"
#include "platform/store/InMemorySettingsStore.h"
#include "quests/game/targets/QuestTargets.h"

namespace {

namespace Game = brevok::Quests;

class PvpFromLevel final : public Game::IPvpActivationLevel {
public:
    explicit PvpFromLevel(int level) : _level(level) {}
    [[nodiscard]] bool TryGetActivateFromLevel(int& level) const override {
        level = _level;
        return true;
    }

private:
    int _level;
};

class NoPvpActivationLevel final : public Game::IPvpActivationLevel {
public:
    [[nodiscard]] bool TryGetActivateFromLevel(int& /*level*/) const override { return false; }
};

// Subscribes before Initialize, so an announcement made during initialization would show up in the
// count. The provider is declared after the gameplay data it is built on.
struct PvpUnlockFixture {
    explicit PvpUnlockFixture(const Game::IPvpActivationLevel& pvp) : provider(gameplayData, pvp) {
        provider.Changed.Subscribe([this](std::type_index) { ++changes; });
        provider.Initialize();
    }
    [[nodiscard]] bool Unlocked() const {
        return provider.Evaluate(Dravik::Quests::QuestTargetPvpUnlockData());
    }

    platform::InMemorySettingsStore store;
    brevok::Gameplays::GameplayDataController gameplayData{store};
    Game::QuestTargetPvpUnlockProvider provider;
    int changes = 0;
};

TEST(QuestTargetPvpUnlockProviderTest, StaysLockedWhileTheGameHasNoPvp) {
    const NoPvpActivationLevel noPvp;
    PvpUnlockFixture fixture(noPvp);

    for (int i = 0; i < 30; ++i) {
        fixture.gameplayData.IncAbsoluteLevelNum();
    }

    EXPECT_FALSE(fixture.Unlocked());
    EXPECT_EQ(fixture.changes, 0);
}

// Announcements follow the locked state and not the level. Three level-ups cross the threshold
// once and give 1 change; two level-downs cross it back and give the second, so five level steps
// make 2 announcements.
TEST(QuestTargetPvpUnlockProviderTest, UnlocksAtPvpsLevelAndAnnouncesOnlyTheChange) {
    const PvpFromLevel pvp(3);
    PvpUnlockFixture fixture(pvp);
    EXPECT_FALSE(fixture.Unlocked());

    fixture.gameplayData.IncAbsoluteLevelNum();
    EXPECT_FALSE(fixture.Unlocked());
    EXPECT_EQ(fixture.changes, 0);

    fixture.gameplayData.IncAbsoluteLevelNum();
    fixture.gameplayData.IncAbsoluteLevelNum();
    EXPECT_TRUE(fixture.Unlocked());
    EXPECT_EQ(fixture.changes, 1);

    fixture.gameplayData.DecAbsoluteLevelNum();
    fixture.gameplayData.DecAbsoluteLevelNum();
    EXPECT_FALSE(fixture.Unlocked());
    EXPECT_EQ(fixture.changes, 2);
}

}  // namespace
