// What a step of contacts does to the fighters: who is killed, by whom, with which effect, and what
// a stacked fighter keeps.
#include "battle/collisions/FightersCollisionsSystem.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/support/FighterBattle.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// The owners of the fighters whose HIT bursts wait to be handed out.
std::vector<PlayerType> HitOwners(const BattleStepEvents& events) {
    std::vector<PlayerType> owners;
    for (const BattleStepEvent& event : events.Pending()) {
        if (event.Kind == EBattleStepEvent::FighterBurst &&
            event.Effect == static_cast<int>(EFighterFXEffect::HIT)) {
            owners.push_back(event.Owner);
        }
    }
    return owners;
}

struct FighterCase {
    PlayerType Owner;
    float X;
    int Amount;
    std::optional<PlayerType> Killer;  // empty: it survives
    int AmountAfter;                   // when it survives
    bool Hit;
};

struct CollisionCase {
    std::string Name;
    bool WithAmounts;
    std::vector<FighterCase> Fighters;
};

void PrintTo(const CollisionCase& c, std::ostream* out) {
    *out << c.Name;
}

// The fate of one fighter as the failure output shows it.
std::string KilledBy(const std::optional<PlayerType>& killer) {
    return killer ? "killed by owner " + std::to_string(static_cast<int>(*killer)) : "alive";
}

class FightersCollisionsSystemTest : public ::testing::TestWithParam<CollisionCase> {
protected:
    battle_testing::FighterBattle _battle;
};

TEST_P(FightersCollisionsSystemTest, EachTouchedFighterIsHurtByTheOwnerItMetAndThePlayersHitShows) {
    const CollisionCase& c = GetParam();
    // Far from the buildings, so only the contacts act on the fighters.
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    auto& spawner = _battle.Context.Resolve<FightersSpawner>();
    std::vector<Fighter*> fighters;
    for (const FighterCase& f : c.Fighters) {
        const glm::vec2 at{f.X, 30.0f};
        const glm::vec2 path[] = {at, at + glm::vec2{0.0f, 1.0f}};
        fighters.push_back(spawner.Spawn(f.Owner, at, 0.0f, nullptr, nullptr, path, f.Amount).TheFighter);
    }
    std::vector<std::optional<PlayerType>> killers(fighters.size());
    _battle.Context.Resolve<FighterEvents>().FighterKilled.Subscribe(
        [&](Fighter& fighter, PlayerType killer) {
            for (std::size_t i = 0; i < fighters.size(); ++i) {
                if (fighters[i] == &fighter) {
                    killers[i] = killer;
                }
            }
        });

    _battle.Context.Resolve<FightersCollisionsSystem>().DetectCollisions(c.WithAmounts);

    std::vector<PlayerType> expectedHits;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterCase& f = c.Fighters[i];
        EXPECT_EQ(KilledBy(killers[i]), KilledBy(f.Killer)) << c.Name << ": fighter " << i;
        if (!f.Killer) {
            EXPECT_EQ(fighters[i]->Amount(), f.AmountAfter) << c.Name << ": fighter " << i;
        }
        if (f.Hit) {
            expectedHits.push_back(f.Owner);
        }
    }
    EXPECT_EQ(HitOwners(_battle.Context.Resolve<BattleStepEvents>()), expectedHits)
        << c.Name << ": the owners of the fighters hit";
    EXPECT_EQ(spawner.ActiveFightersCount(),
              static_cast<int>(std::count(killers.begin(), killers.end(), std::nullopt)))
        << c.Name;
}

// Fighters 0.2 wide: 0.3 apart touch, 0.6 apart do not.
INSTANTIATE_TEST_SUITE_P(
    Contacts, FightersCollisionsSystemTest,
    ::testing::Values(CollisionCase{"both of a plain contact die, the player's with a hit",
                                    false,
                                    {{PlayerType::Player, 0.0f, 1, PlayerType::Second, 0, true},
                                     {PlayerType::Second, 0.3f, 1, PlayerType::Player, 0, false},
                                     {PlayerType::Third, 5.0f, 1, std::nullopt, 1, false}}},
                      CollisionCase{"a plain fighter touching two enemies falls to the first spawned",
                                    false,
                                    {{PlayerType::Third, 0.0f, 1, PlayerType::Second, 0, false},
                                     {PlayerType::Second, 0.3f, 1, PlayerType::Third, 0, false},
                                     {PlayerType::Player, 0.6f, 1, PlayerType::Second, 0, true}}},
                      CollisionCase{"a stack keeps what the first enemy it met did not take",
                                    true,
                                    {{PlayerType::Player, 0.0f, 5, std::nullopt, 2, false},
                                     {PlayerType::Second, 0.3f, 3, PlayerType::Player, 0, false},
                                     {PlayerType::Second, -0.3f, 3, PlayerType::Player, 0, false}}},
                      CollisionCase{"a smaller player stack dies with a hit, the bigger enemy shrinks",
                                    true,
                                    {{PlayerType::Second, 0.0f, 5, std::nullopt, 3, false},
                                     {PlayerType::Player, 0.3f, 2, PlayerType::Second, 0, true}}},
                      CollisionCase{"equal stacks both die, a bot's with no effect",
                                    true,
                                    {{PlayerType::Player, 0.0f, 4, PlayerType::Third, 0, true},
                                     {PlayerType::Third, 0.3f, 4, PlayerType::Player, 0, false}}}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace brevok::Gameplays
