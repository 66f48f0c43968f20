/*
 * Checks how a fighter is killed or damaged through FighterLifeService. A kill raises the shared
 * FighterKilled event, makes the fighter die and records a burst for after the step, while damage
 * only turns into a kill once the amount runs out. The fixture counts both events on one fighter,
 * and each test builds the service with or without the effect store and the reborn resolver.
 */
#include "battle/fighters/FighterLifeService.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/IRebornAfterDieResolver.h"
#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Agrees to every rebirth and leaves the fighter untouched, so the test sees only what the service
// does with the answer.
class AlwaysReborn final : public IRebornAfterDieResolver {
public:
    bool TryReborn(Fighter&, PlayerType) override { return true; }
};

class FighterLifeServiceTest : public ::testing::Test {
protected:
    FighterLifeServiceTest() {
        const glm::vec2 path[] = {{0.0f, 0.0f}, {1.0f, 0.0f}};
        // Three units, the amount the damage test counts down from.
        _fighter.Initialize(PlayerType::Player, 3, nullptr, path, nullptr);
        // A fighter that isn't active ignores Die, so without this call Died would never be
        // raised.
        _fighter.Activate();
        _fighter.Died.Subscribe([this](Fighter&, PlayerType) { ++_died; });
        _events.FighterKilled.Subscribe([this](Fighter&, PlayerType) { ++_killed; });
    }

    // The bursts recorded for after the step.
    [[nodiscard]] std::vector<EFighterFXEffect> Bursts() const {
        std::vector<EFighterFXEffect> bursts;
        for (const BattleStepEvent& event : _effects.Pending()) {
            bursts.push_back(static_cast<EFighterFXEffect>(event.Effect));
        }
        return bursts;
    }

    FighterEvents _events;
    BattleStepEvents _effects;
    Fighter _fighter{0.2f};
    int _died = 0;
    int _killed = 0;
};

TEST_F(FighterLifeServiceTest, ASecondKillRaisesTheEventButNotDied) {
    FighterLifeService life(_events, &_effects, nullptr);
    life.Kill(_fighter, PlayerType::Second, EFighterFXEffect::HIT);
    // The fighter is already dead here: FighterKilled is raised again, Died is not, and NONE adds
    // no second burst.
    life.Kill(_fighter, PlayerType::Second, EFighterFXEffect::NONE);
    EXPECT_EQ(_killed, 2);
    EXPECT_EQ(_died, 1);
    EXPECT_EQ(Bursts(), std::vector<EFighterFXEffect>{EFighterFXEffect::HIT});
}

TEST_F(FighterLifeServiceTest, DamageLowersTheAmountOrKillsBelowOne) {
    FighterLifeService life(_events, nullptr, nullptr);
    // 3 - 2 leaves 1, which is still alive. The next hit takes it to 0, below one, and kills. The
    // service runs here with no effect store at all.
    life.Damage(_fighter, 2, PlayerType::Second, EFighterFXEffect::HIT);
    EXPECT_EQ(_fighter.Amount(), 1);
    EXPECT_EQ(_died, 0);
    life.Damage(_fighter, 1, PlayerType::Second, EFighterFXEffect::HIT);
    EXPECT_EQ(_died, 1);
}

TEST_F(FighterLifeServiceTest, ARebornFighterPlaysNoEffect) {
    AlwaysReborn reborn;
    FighterLifeService life(_events, &_effects, &reborn);
    life.Kill(_fighter, PlayerType::Second, EFighterFXEffect::HIT);
    EXPECT_TRUE(Bursts().empty());
    // The kill is still announced when the fighter is reborn; only the burst is dropped.
    EXPECT_EQ(_killed, 1);
}

}  // namespace
}  // namespace brevok::Gameplays
