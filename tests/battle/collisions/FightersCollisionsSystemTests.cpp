// What a step of contacts does to the fighters: who is killed, by whom, with which effect, and what
// a stacked fighter keeps.
#include "battle/collisions/FightersCollisionsSystem.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/collisions/FighterCollisionGrid.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/support/CollisionScenes.h"
#include "battle/support/FighterBattle.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// The owners of the fighters whose HIT bursts wait to be handed out.
std::vector<PlayerType> HitOwners(const BattleStepEvents& events) {
    // The owners come back in the order the bursts were recorded, with one entry per burst, so a
    // doubled burst or a changed order shows in a comparison.
    std::vector<PlayerType> owners;
    for (const BattleStepEvent& event : events.Pending()) {
        // A burst event also carries which effect it is, as an int, so the kind alone would let
        // bursts of other effects through.
        if (event.Kind == EBattleStepEvent::FighterBurst &&
            event.Effect == static_cast<int>(EFighterFXEffect::HIT)) {
            owners.push_back(event.Owner);
        }
    }
    return owners;
}

// One fighter of a scene together with its expected end. Its place in the list is its spawn order,
// which decides whom it meets first when it touches several enemies.
struct FighterCase {
    PlayerType Owner;
    float X;
    int Amount;
    std::optional<PlayerType> Killer;  // empty: it survives
    // Not checked for a fighter with a killer, whose rows simply hold 0.
    int AmountAfter;                   // when it survives
    // Whether a HIT burst is expected under this fighter's owner. In the table it is set for the
    // player's dead fighters and not for the bots' or for survivors.
    bool Hit;
};

struct CollisionCase {
    // Goes into the failure messages only. GoogleTest allows no spaces in a test name, so the
    // suite names its cases Case0, Case1 and so on by index.
    std::string Name;
    bool WithAmounts;
    std::vector<FighterCase> Fighters;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const CollisionCase& c, std::ostream* out) {
    *out << c.Name;
}

// The fate of one fighter as the failure output shows it.
std::string KilledBy(const std::optional<PlayerType>& killer) {
    // The owner's number is part of the text, so comparing two of these strings is as strict as
    // comparing the optionals and reads better when it fails.
    return killer ? "killed by owner " + std::to_string(static_cast<int>(*killer)) : "alive";
}

// GoogleTest builds a new fixture for each parameter, so no fighter or waiting event carries over
// from one case to the next.
class FightersCollisionsSystemTest : public ::testing::TestWithParam<CollisionCase> {
protected:
    battle_testing::FighterBattle _battle;
};

// Spawns the row of fighters, runs the detection once by a direct call, then compares killers,
// remaining amounts, HIT bursts and the count of active fighters with the table.
TEST_P(FightersCollisionsSystemTest, EachTouchedFighterIsHurtByTheOwnerItMetAndThePlayersHitShows) {
    const CollisionCase& c = GetParam();
    // Far from the buildings, so only the contacts act on the fighters.
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    auto& spawner = _battle.Context.Resolve<FightersSpawner>();
    std::vector<Fighter*> fighters;
    for (const FighterCase& f : c.Fighters) {
        // All fighters of a case share one y, so the distance between two of them is just the
        // difference of their X values.
        const glm::vec2 at{f.X, 30.0f};
        // A path needs somewhere to lead, here one unit up, but the battle is not stepped after
        // the spawns, so the fighters are not sent along it before the detection.
        const glm::vec2 path[] = {at, at + glm::vec2{0.0f, 1.0f}};
        fighters.push_back(spawner.Spawn(f.Owner, at, 0.0f, nullptr, nullptr, path, f.Amount).TheFighter);
    }
    // One slot per fighter in spawn order, empty until a kill is reported. It has its full size
    // before the handler below writes into it by index.
    std::vector<std::optional<PlayerType>> killers(fighters.size());
    _battle.Context.Resolve<FighterEvents>().FighterKilled.Subscribe(
        [&](Fighter& fighter, PlayerType killer) {
            for (std::size_t i = 0; i < fighters.size(); ++i) {
                // The event names the fighter but not its index, so the slot is found by address.
                if (fighters[i] == &fighter) {
                    killers[i] = killer;
                }
            }
        });

    _battle.Context.Resolve<FightersCollisionsSystem>().DetectCollisions(c.WithAmounts);

    // Built in spawn order and compared as a whole list, so a missing burst, an extra one and a
    // wrong order all fail.
    std::vector<PlayerType> expectedHits;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterCase& f = c.Fighters[i];
        // In the case with two enemies, the fighter at 0.3 touches both 0.0 and 0.6 and must
        // report the owner of the one at 0.0, spawned first. The fighter at 0.6 still dies to the
        // one at 0.3, although that one dies in the same step.
        EXPECT_EQ(KilledBy(killers[i]), KilledBy(f.Killer)) << c.Name << ": fighter " << i;
        if (!f.Killer) {
            // A stack of 5 that meets a 3 keeps 5 - 3 = 2. It also touches a second 3, which must
            // take nothing, though that 3 dies of the contact.
            EXPECT_EQ(fighters[i]->Amount(), f.AmountAfter) << c.Name << ": fighter " << i;
        }
        if (f.Hit) {
            expectedHits.push_back(f.Owner);
        }
    }
    EXPECT_EQ(HitOwners(_battle.Context.Resolve<BattleStepEvents>()), expectedHits)
        << c.Name << ": the owners of the fighters hit";
    // The slots still empty are the survivors. In the first case two of three fighters die, so one
    // must remain active.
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

// What one fighter ends a step as.
struct Fate {
    std::optional<PlayerType> Killer;  // empty: it survives
    int Amount = 0;                    // when it survives
    // Compares the amount even when there is a killer, so both sides need the same amount for a
    // dead fighter too.
    bool operator==(const Fate&) const = default;
};

// Lets GoogleTest print a fate in a failed comparison; the amount is shown for survivors only.
std::ostream& operator<<(std::ostream& out, const Fate& fate) {
    return out << KilledBy(fate.Killer) << (fate.Killer ? "" : ", amount " + std::to_string(fate.Amount));
}

// The fates by the plain rule: every pair of fighters in spawn order, each fighter meeting the first
// enemy it overlaps strictly, everything decided on the fighters as they were.
std::vector<Fate> AllPairsFates(const std::vector<Fighter*>& fighters, bool withAmounts) {
    // The values of one fighter that the rule needs, copied before the pairs are walked.
    struct Seen {
        PlayerType Owner;
        glm::vec2 Position;
        float Radius;
        int Amount;
    };
    std::vector<Seen> seen;
    for (const Fighter* fighter : fighters) {
        seen.push_back({fighter->Owner(), fighter->Position2D(), fighter->Data().CollisionRadius, fighter->Amount()});
    }
    std::vector<Fate> fates;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // This reference stays good for the whole pass, because the vector grows again only at the
        // start of the next one.
        Fate& fate = fates.emplace_back();
        // The starting amount stands unless the fighter survives a contact, so a fighter that
        // touches nobody and a killed one both keep it here.
        fate.Amount = seen[i].Amount;
        for (std::size_t j = 0; j < seen.size(); ++j) {
            // Fighters of one owner pass through each other, and a fighter does not meet itself.
            if (j == i || seen[j].Owner == seen[i].Owner) {
                continue;
            }
            const glm::vec2 d = seen[i].Position - seen[j].Position;
            const float reach = seen[i].Radius + seen[j].Radius;
            // Squares are compared, which saves the root. With a reach of 0.4, fighters 0.3 apart
            // meet, since 0.09 < 0.16; at exactly the reach they do not, because the comparison is
            // strict.
            if (d.x * d.x + d.y * d.y < reach * reach) {
                // Without amounts any contact kills. With them the smaller or equal stack dies: 4
                // against 4 kills this one, and the other dies in its own pass, while 5 against 3
                // leaves 2.
                if (!withAmounts || seen[i].Amount <= seen[j].Amount) {
                    fate.Killer = seen[j].Owner;
                } else {
                    fate.Amount = seen[i].Amount - seen[j].Amount;
                }
                // Only the first enemy in spawn order counts. Going on would let a later contact
                // overwrite the killer or the amount.
                break;
            }
        }
    }
    return fates;
}

struct SceneCase {
    battle_testing::CollisionLayout Layout;
    std::size_t Fighters;
    bool WithAmounts;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << battle_testing::NameOf(c.Layout) << ", " << c.Fighters << " fighters"
         << (c.WithAmounts ? ", with amounts" : "");
}

class FightersCollisionsSystemSceneTest : public ::testing::TestWithParam<SceneCase> {
protected:
    battle_testing::FighterBattle _battle;
};

// The benchmarks' scenes, small: below the size from which the search runs on the worker pool and
// above it (the kernel tests cover larger ones).
TEST_P(FightersCollisionsSystemSceneTest, KillsAndAmountsMatchAllPairsFighterByFighter) {
    const SceneCase& c = GetParam();
    // Positions, owners and amounts are parallel lists, read below with one index per fighter.
    const battle_testing::CollisionScene scene(c.Fighters, c.Layout);
    _battle.Play({{PlayerType::Player, 0}, {PlayerType::Second, 0}});
    auto& spawner = _battle.Context.Resolve<FightersSpawner>();
    spawner.Reserve(c.Fighters);
    std::vector<Fighter*> fighters;
    for (std::size_t i = 0; i < c.Fighters; ++i) {
        // Away from the buildings.
        const glm::vec2 at = scene.Positions[i] + glm::vec2{-20.0f, 30.0f};
        const glm::vec2 path[] = {at, at + glm::vec2{0.0f, 1.0f}};
        fighters.push_back(
            spawner.Spawn(scene.Owners[i], at, 0.0f, nullptr, nullptr, path, scene.Amounts[i]).TheFighter);
        // The scene is laid out for one radius. Fighters of another size would overlap
        // differently, so the test stops here instead of comparing a different scene.
        ASSERT_EQ(fighters.back()->Data().CollisionRadius, battle_testing::CollisionScene::Radius);
    }
    // Has to come before the detection, because it reads the live fighters and the detection
    // changes amounts and kills.
    const std::vector<Fate> expected = AllPairsFates(fighters, c.WithAmounts);
    std::vector<Fate> fates(fighters.size());
    _battle.Context.Resolve<FighterEvents>().FighterKilled.Subscribe([&](Fighter& fighter, PlayerType killer) {
        const auto found = std::find(fighters.begin(), fighters.end(), &fighter);
        // The distance from the start of the list is the fighter's spawn index, which is also its
        // index in the expected fates.
        fates[static_cast<std::size_t>(found - fighters.begin())].Killer = killer;
    });

    _battle.Context.Resolve<FightersCollisionsSystem>().DetectCollisions(c.WithAmounts);

    std::size_t killed = 0;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        if (!fates[i].Killer) {
            fates[i].Amount = fighters[i]->Amount();
        } else {
            // A dead fighter's amount means nothing, but the comparison includes it, so the
            // expected value is filled in and only the killer decides.
            fates[i].Amount = expected[i].Amount;
            ++killed;
        }
        EXPECT_EQ(fates[i], expected[i]) << "fighter " << i;
    }
    // Every scene but the sparse one has contacts to get right.
    EXPECT_EQ(killed == 0, c.Layout == battle_testing::CollisionLayout::Sparse);
}

// Four cases for each layout: two sizes, each with and without amounts.
std::vector<SceneCase> SceneCases() {
    std::vector<SceneCase> cases;
    for (const battle_testing::CollisionLayout layout : battle_testing::CollisionLayouts) {
        // The larger size is counted from the grid's own threshold, so it stays above it if that
        // constant changes.
        for (const std::size_t fighters : {std::size_t{300}, FighterCollisionGrid::ParallelFrom + 500}) {
            for (const bool withAmounts : {false, true}) {
                cases.push_back({layout, fighters, withAmounts});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, FightersCollisionsSystemSceneTest, ::testing::ValuesIn(SceneCases()),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             // Layout, size and mode together differ for every case, which
                             // GoogleTest needs because test names in a suite must be unique.
                             return std::string(battle_testing::NameOf(info.param.Layout)) +
                                    std::to_string(info.param.Fighters) +
                                    (info.param.WithAmounts ? "WithAmounts" : "Plain");
                         });

}  // namespace
}  // namespace brevok::Gameplays
