// The damage chain reading the battle's timed effects.
#include "battle/occupation/BuildingOccupyService.h"

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/stats/StatsController.h"
#include "battle/support/FighterBattle.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// The stats controller takes effect types as plain integers, hence the cast.
constexpr int BERSERKER = static_cast<int>(EBuildingEffectType::LEADER_BERSERKER);

// Multiplies the damage of an attacker under the berserker effect by its magnitude, on buildings
// of another owner that is not Neutral.
class BerserkerLink final : public IBuildingDamageModifier {
public:
    explicit BerserkerLink(StatsController& stats) : _stats(stats) {}
    float ModifyDamage(Building& building, PlayerType attacker, float damage) override {
        // Looked up on each hit instead of being kept, so an effect that has ended stops counting
        // at once. The result is null when the attacker has no such effect, and the return line
        // tests it before reading the magnitude.
        const TimedEffect* effect = _stats.FindTimedEffect(attacker, BERSERKER);
        const bool enemy = building.Owner() != attacker && building.Owner() != PlayerType::Neutral;
        return effect && enemy ? damage * effect->Magnitude : damage;
    }

private:
    StatsController& _stats;
};

class BuildingOccupyServiceTest : public ::testing::Test {
protected:
    battle_testing::FighterBattle _battle;
};

TEST_F(BuildingOccupyServiceTest, ADamageLinkReadsTheAttackersTimedEffectUntilItEnds) {
    struct Case {
        PlayerType TargetOwner;
        double Now;
        float Removed;
    };
    // Damage is 3 and the magnitude 2. An enemy building at 0.5 loses 3 x 2 = 6, a neutral one the
    // plain 3. At 1.0 the effect, applied with 1.0 as its time, is already over, so the enemy
    // loses 3 again.
    const Case cases[] = {
        {PlayerType::Second, 0.5, 6.0f},
        {PlayerType::Neutral, 0.5, 3.0f},
        {PlayerType::Second, 1.0, 3.0f},
    };
    for (const Case& c : cases) {
        // The target starts with 20, more than the largest hit of 6, so the removed amount is
        // never cut short by an empty building.
        _battle.Play({{PlayerType::Player, 10}, {c.TargetOwner, 20}});
        StatsController& stats = _battle.Context.Resolve<StatsController>();
        BerserkerLink link(stats);
        // The service is given a pointer to link, which is declared first and so outlives it.
        BuildingOccupyService occupy({&link}, _battle.Context.Resolve<BuildingsEventsBus>(), nullptr);
        const TimedEffectId effect = stats.ApplyTimedEffect(PlayerType::Player, BERSERKER, 2.0f, 1.0);

        stats.Step(c.Now);
        const float removed = occupy.ApplyDamageWithoutCapture(_battle.At(1), PlayerType::Player, 3.0f);

        EXPECT_FLOAT_EQ(removed, c.Removed) << static_cast<int>(c.TargetOwner) << " at " << c.Now;
        // In the last case the effect has ended by itself. In the others it is still running and
        // is removed here, so the next case does not start with it.
        if (stats.FindTimedEffect(PlayerType::Player, BERSERKER)) {
            stats.RemoveTimedEffect(effect);
        }
    }
}

}  // namespace
}  // namespace brevok::Gameplays
