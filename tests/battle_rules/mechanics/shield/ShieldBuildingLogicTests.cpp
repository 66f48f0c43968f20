// A building's shield points: damage, captures, ability shields and the zone that destroys
// attackers, on a real battle.
#include "battle_rules/mechanics/shield/ShieldBuildingLogic.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/FighterEvents.h"
#include "battle/fighters/IRebornAfterDieResolver.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/mechanics/shield/ShieldBattle.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using shield_testing::ShieldBattle;
using shield_testing::Site;

// Either flag alone is enough to put a fighter out of play: it must still be active and must not
// have died.
bool IsInPlay(const Fighter& fighter) {
    return fighter.Data().IsActive && !fighter.Data().IsDied;
}

// GoogleTest builds a new fixture for each test, while the cases inside one test share its battle
// and call Play() again. Buildings are addressed by their index in the Play() list, so logics,
// views and fighters are fetched after that call.
class ShieldBuildingLogicTest : public ::testing::Test {
protected:
    // Counts the kills of each fighter.
    void CountKills() {
        // The handler appends on every kill without looking for repeats, so a fighter killed twice
        // would be listed twice. It has to be subscribed before the tick whose kills are checked.
        _battle.Resolve<FighterEvents>().FighterKilled.Subscribe(
            [this](Fighter& fighter, PlayerType) { _killed.push_back(&fighter); });
    }

    ShieldBattle _battle;
    std::vector<Fighter*> _killed;
};

// AbsorbDamage() spends the ability points, then the placed ones, and returns what neither could
// take. With 3 ability points and 6 damage, the ability part drops to 0, the other 3 come out of
// the placed 5 and leave 2, and nothing is returned.
TEST_F(ShieldBuildingLogicTest, DamageTakesTheAbilityPointsFirstAndShowsTheRoundedTotal) {
    struct Case {
        float Ability;
        float Damage;
        float AbilityLeft;
        float MechanicLeft;
        float Returned;
        // The text rounds the sum of both parts, not each part: 2.6 + 5 = 7.6 shows "8", and 0.5 +
        // 5 = 5.5 shows "6".
        const char* Text;
    };
    // The placed shield holds 5 points.
    const Case cases[] = {
        {3.0f, 6.0f, 0.0f, 2.0f, 0.0f, "2"},  {3.0f, 2.0f, 1.0f, 5.0f, 0.0f, "6"},
        {0.0f, 8.0f, 0.0f, 0.0f, 3.0f, "5"},  {3.0f, 0.4f, 2.6f, 5.0f, 0.0f, "8"},
        {0.5f, 0.0f, 0.5f, 5.0f, 0.0f, "6"},  {0.0f, 1.5f, 0.0f, 3.5f, 0.0f, "4"},
        {2.0f, -4.0f, 2.0f, 5.0f, 0.0f, "7"},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 10, "shield5"}});
        ShieldBuildingLogic& logic = _battle.Logic(0);
        logic.RefillAbilityShield(c.Ability);

        // Negative damage counts as none: -4 neither heals the shield nor comes back as a negative
        // remainder. Damage 8 against 5 points returns 3.
        const float returned = logic.AbsorbDamage(c.Damage);

        EXPECT_FLOAT_EQ(returned, c.Returned) << c.Ability << " ability, damage " << c.Damage;
        EXPECT_FLOAT_EQ(logic.AbilityShieldAmount(), c.AbilityLeft)
            << c.Ability << " ability, damage " << c.Damage;
        EXPECT_FLOAT_EQ(logic.BattleMechanicShieldAmount(), c.MechanicLeft)
            << c.Ability << " ability, damage " << c.Damage;
        // A shield used up keeps its last text.
        EXPECT_EQ(_battle.View(0).AmountText(), c.Text) << c.Ability << " ability, damage " << c.Damage;
        // The shield is up exactly while the two parts together hold more than 0 points, so a
        // shield drained to exactly 0 is down.
        EXPECT_EQ(logic.IsActive(), logic.GetTotalShieldAmount() > 0.0f);
    }
}

// A new owner who is not neutral gets the placed shield at its configured amount, while a neutral
// one gets 0 points. Ability points belong to the old owner and are lost either way, so a building
// with no placed shield ends with nothing.
TEST_F(ShieldBuildingLogicTest, AnOwnerChangeFillsAPlacedShieldForItsNewOwnerAndDropsTheAbilityPoints) {
    struct Case {
        PlayerType StartOwner;
        const char* Shield;
        float Ability;
        PlayerType NewOwner;
        float Mechanic;
        bool IsUp;
    };
    const Case cases[] = {
        {PlayerType::Neutral, "shield", 0.0f, PlayerType::Player, 10.0f, true},
        {PlayerType::Second, "shield6", 3.0f, PlayerType::Player, 6.0f, true},
        {PlayerType::Second, "shield6", 3.0f, PlayerType::Neutral, 0.0f, false},
        {PlayerType::Player, "", 4.0f, PlayerType::Second, 0.0f, false},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Player, 10}, {c.StartOwner, 10, c.Shield}});
        ShieldBuildingLogic& logic = _battle.Logic(1);
        logic.RefillAbilityShield(c.Ability);
        // The hit lands before the capture. In the "shield6" rows it takes 1 of the 3 ability
        // points, so 2 are still there for the owner change to clear.
        logic.AbsorbDamage(1.0f);

        // The logic reference taken above is used again after this call: the capture changes the
        // existing logic's points and does not replace the logic.
        _battle.At(1).ChangeOwnerByOccupy(c.NewOwner);

        const std::string label =
            std::string(c.Shield) + " to owner " + std::to_string(static_cast<int>(c.NewOwner));
        EXPECT_FLOAT_EQ(logic.AbilityShieldAmount(), 0.0f) << label;
        EXPECT_FLOAT_EQ(logic.BattleMechanicShieldAmount(), c.Mechanic) << label;
        EXPECT_EQ(logic.IsActive(), c.IsUp) << label;
        EXPECT_EQ(_battle.View(1).LastTrigger(), c.IsUp ? "Show" : "Hide") << label;
    }
}

TEST_F(ShieldBuildingLogicTest, ANeutralPlacedShieldHoldsNoPointsAndStopsNobodyUntilCaptured) {
    _battle.Play({{PlayerType::Player, 10}, {PlayerType::Neutral, 10, "shield"}});
    ShieldBuildingLogic& logic = _battle.Logic(1);
    // With no position given, the fighter starts where the target's zone already reaches it; the
    // same call against a raised shield costs the fighter its life in one tick. Its survival here
    // therefore comes from the missing points, not from distance.
    Fighter& attacker = _battle.Spawn(0, 1, 3);

    _battle.Service().Tick();

    EXPECT_FLOAT_EQ(logic.GetTotalShieldAmount(), 0.0f);
    EXPECT_FALSE(logic.IsActive());
    EXPECT_TRUE(IsInPlay(attacker));
    // The placed shield's icon shows at 0 points too, the dome does not.
    EXPECT_TRUE(_battle.View(1).IconWidget().IsVisible());
    EXPECT_TRUE(_battle.View(1).LastTrigger().empty());
}

// Attackers are handled in reverse spawn order, and the last points destroy a whole fighter even
// if it is larger. With 6 points and attackers 4, 4, 4, the newest leaves 2 points, the middle one
// uses those up and is destroyed too, and the oldest survives.
TEST_F(ShieldBuildingLogicTest, TheZoneDestroysTheNewestAttackersFirstUntilThePointsRunOut) {
    struct Case {
        const char* Shield;
        std::vector<int> Amounts;  // in spawn order
        // Runs parallel to Amounts, so both lists need the same length and order.
        std::vector<bool> Survives;
        float PointsLeft;
        const char* Trigger;
    };
    const Case cases[] = {
        {"shield6", {4, 4, 4}, {true, false, false}, 0.0f, "Hide"},
        {"shield5", {20}, {false}, 0.0f, "Hide"},
        {"shield", {3, 2}, {false, false}, 5.0f, "Show"},
        {"shield5", {2, 5, 1}, {true, false, false}, 0.0f, "Hide"},
    };
    for (const Case& c : cases) {
        _battle.Play({{PlayerType::Second, 30}, {PlayerType::Player, 10, c.Shield}});
        std::vector<Fighter*> fighters;
        for (int amount : c.Amounts) {
            fighters.push_back(&_battle.Spawn(0, 1, amount));
        }

        // One tick deals with as many attackers as the points allow. For amounts 2, 5, 1 against 5
        // points, the 1 leaves 4, the 5 takes the shield to 0, and the 2 is left alone.
        _battle.Service().Tick();

        const std::string label =
            std::string(c.Shield) + " with " + std::to_string(c.Amounts.size()) + " attackers";
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            EXPECT_EQ(IsInPlay(*fighters[i]), c.Survives[i]) << label << ", fighter " << i;
        }
        EXPECT_FLOAT_EQ(_battle.Logic(1).GetTotalShieldAmount(), c.PointsLeft) << label;
        EXPECT_EQ(_battle.View(1).LastTrigger(), c.Trigger) << label;
        EXPECT_TRUE(_battle.View(1).IsShaking()) << label;

        // A shield that went down no longer stops anybody.
        _battle.Service().Tick();
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            EXPECT_EQ(IsInPlay(*fighters[i]), c.Survives[i]) << label << ", fighter " << i << " next tick";
        }
        // Survivors are removed before the next case sets up its own battle.
        _battle.Resolve<FightersSpawner>().DespawnAllFighters();
    }
}

TEST_F(ShieldBuildingLogicTest, FightersNotAttackingTheBuildingOrOutsideItsZonePass) {
    struct Case {
        const char* Name;
        PlayerType Owner;
        int Target;
        glm::vec2 Offset;  // from the shielded building
        bool Survives;
    };
    // The zone is 1.1 around the building; a fighter collides when its own circle touches it.
    const float radius = [this] {
        // A throwaway battle supplies the real collision radius, so the edge cases below follow
        // the fighter's data and not a copied number. The probe stands 50 units off, far from the
        // zone.
        _battle.Play(
            {{PlayerType::Second, 30}, {PlayerType::Player, 10, "shield"}, {PlayerType::Player, 10}});
        return _battle.Spawn(0, 1, 1, glm::vec2{0.0f, -50.0f}).Data().CollisionRadius;
    }();
    // The two edge rows sit 0.01 on either side of the contact distance, 1.1 + radius, once along
    // each axis. The other rows stand at the zone's centre, so distance cannot explain their
    // result.
    const Case cases[] = {
        {"an enemy heading elsewhere", PlayerType::Second, 2, {0.0f, 0.0f}, true},
        {"the owner's own fighter", PlayerType::Player, 1, {0.0f, 0.0f}, true},
        {"an enemy just outside", PlayerType::Second, 1, {1.1f + radius + 0.01f, 0.0f}, true},
        {"an enemy just touching", PlayerType::Second, 1, {0.0f, 1.1f + radius - 0.01f}, false},
        {"a neutral fighter", PlayerType::Neutral, 1, {0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        _battle.Play(
            {{PlayerType::Second, 30}, {PlayerType::Player, 10, "shield"}, {PlayerType::Player, 10}});
        // The last argument sets the fighter's owner apart from that of building 0, which it is
        // spawned from. That is how a neutral fighter, or one of the shield owner's side, can be
        // tried from the same start.
        Fighter& fighter = _battle.Spawn(0, c.Target, 3, _battle.At(1).Position2D() + c.Offset, c.Owner);

        _battle.Service().Tick();

        EXPECT_EQ(IsInPlay(fighter), c.Survives) << c.Name;
        // A destroyed fighter costs its amount, 10 - 3 = 7. One that passes costs nothing and
        // causes no jolt.
        EXPECT_FLOAT_EQ(_battle.Logic(1).GetTotalShieldAmount(), c.Survives ? 10.0f : 7.0f) << c.Name;
        EXPECT_EQ(_battle.View(1).IsShaking(), !c.Survives) << c.Name;
        _battle.Resolve<FightersSpawner>().DespawnAllFighters();
    }
}

// The shielded buildings stand 0.5 apart with zones of 1.1, and both fighters start midway at
// 0.25, inside both zones. A zone reacts only to fighters heading for its own building.
TEST_F(ShieldBuildingLogicTest, OverlappingZonesKillEachFighterOnceAndOnlyTheTargetsShieldPays) {
    CountKills();
    _battle.Play({{PlayerType::Second, 30, "", glm::vec2{-8.0f, 0.0f}},
                  {PlayerType::Player, 10, "shield", glm::vec2{0.0f, 0.0f}},
                  {PlayerType::Player, 10, "shield", glm::vec2{0.5f, 0.0f}}});
    Fighter& toFirst = _battle.Spawn(0, 1, 2, glm::vec2{0.25f, 0.0f});
    Fighter& toSecond = _battle.Spawn(0, 2, 3, glm::vec2{0.25f, 0.0f});

    _battle.Service().Tick();

    EXPECT_FALSE(IsInPlay(toFirst));
    EXPECT_FALSE(IsInPlay(toSecond));
    // A second kill of the same fighter by the neighbouring zone would make this 3 or more.
    EXPECT_EQ(_killed.size(), 2u);
    // Each shield pays for its own attacker alone: 10 - 2 = 8 here and 10 - 3 = 7 for the other.
    EXPECT_FLOAT_EQ(_battle.Logic(1).GetTotalShieldAmount(), 8.0f);
    EXPECT_FLOAT_EQ(_battle.Logic(2).GetTotalShieldAmount(), 7.0f);
}

TEST_F(ShieldBuildingLogicTest, TheZoneRestsOnceTheBattleStops) {
    _battle.Play({{PlayerType::Second, 30}, {PlayerType::Player, 10, "shield"}});
    Fighter& attacker = _battle.Spawn(0, 1, 3);
    // Stopping the game leaves the fighter and the points as they were, so a later tick must find
    // the same attacker in reach and still do nothing.
    _battle.Resolve<GameplayStateController>().StopGame(StopType::Leave);

    _battle.Service().Tick();

    EXPECT_TRUE(IsInPlay(attacker));
    EXPECT_FLOAT_EQ(_battle.Logic(1).GetTotalShieldAmount(), 10.0f);
}

// Answers the first rebirth question (no rebirth) and throws on the next: that kill breaks off.
class ThrowingRebirth final : public IRebornAfterDieResolver {
public:
    // A false answer lets the kill go through. The counter is never reset, so one instance serves
    // one tick with two kills.
    bool TryReborn(Fighter&, PlayerType) override {
        if (++_asked > 1) {
            throw std::runtime_error("no rebirth today");
        }
        return false;
    }

private:
    int _asked = 0;
};

// A plain TEST, because the resolver has to be bound through the constructor of the battle, which
// the fixture builds without arguments.
TEST(ShieldBuildingLogicErrorsTest, AnErrorWhileApplyingTheZoneIsLoggedAndThePointsTakenStayTaken) {
    // Declared before the battle so that it is destroyed after it, and a reference kept by the
    // container stays valid.
    ThrowingRebirth rebirth;
    ShieldBattle battle([&rebirth](platform::di::Container& container) {
        container.BindInstance<IRebornAfterDieResolver>(rebirth);
    });
    battle.Play({{PlayerType::Second, 30}, {PlayerType::Player, 10, "shield"}});
    Fighter& older = battle.Spawn(0, 1, 4);
    Fighter& newer = battle.Spawn(0, 1, 3);
    // Capturing starts after the setup, so the counts below cover the tick alone.
    testing_support::LogCapture log;

    // The newer fighter goes first: its kill completes and takes 3 points. The older one's kill
    // throws, and the error is logged inside Tick() without reaching the caller.
    battle.Service().Tick();

    const std::vector<std::string> errors = log.At(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ShieldBuildingLogic->CheckFighters: [no rebirth today]");
    EXPECT_EQ(log.At(platform::LogLevel::Exception).size(), 1u);
    EXPECT_FALSE(IsInPlay(newer));
    EXPECT_TRUE(IsInPlay(older));
    // 10 - 3 = 7: the finished kill is not rolled back, and the 4 points for the older fighter are
    // not charged because its kill never completed.
    EXPECT_FLOAT_EQ(battle.Logic(1).GetTotalShieldAmount(), 7.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
