// A leader skin's ability: it keeps its config while the sheet gives an equal one, so the battle's
// readers keep a valid pointer, and takes any other config; none clears it.
#include <gtest/gtest.h>

#include <memory>

#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {
namespace {

using Abilities::AbilityConfig;
using Abilities::AbilityData;
using Abilities::LeaderBerserkerSkillConfig;
using Abilities::LeaderIncreaseSpeedSkillConfig;

// Only the id, the image folder and the ability's look are filled in. A leader made this way has
// no ability until SetAbilityBalance gives it one.
LeaderSkin MakeLeader() {
    return LeaderSkin("chief", {}, {}, {}, {}, "images/skins/chief",
                      {"ready", "locked", "d", "portrait", "p"});
}

// Rows at levels 1 and 5, the second with a cooldown 2 lower: Speedup(25) gives 25 and 23. The
// player's delay is fixed at 0, so only the bots' delay can vary.
std::shared_ptr<const AbilityConfig> Speedup(float cooldown, float botDelay = 0.5f) {
    return std::make_shared<const LeaderIncreaseSpeedSkillConfig>(
        std::vector<AbilityData>{{1, 0.5f, 6.0f, cooldown, 0.4f}, {5, 0.6f, 7.0f, cooldown - 2.0f, 0.4f}},
        0.0f, botDelay);
}

TEST(LeaderSkinTest, SetAbilityBalanceKeepsAnEqualConfigAndTakesAnyOther) {
    struct Case {
        const char* name;
        std::shared_ptr<const AbilityConfig> next;
        bool kept;
    };
    // 25.00001f is a different float from 25.0f, so the second case fails if configs are compared
    // bit by bit. The berserker repeats the exact numbers of Speedup(25), 25 and 23 included, so
    // only its kind sets it apart.
    const Case cases[] = {
        {"equal numbers in a new object", Speedup(25.0f), true},
        // Well inside the float tolerance of a sheet's round trip.
        {"a difference below the tolerance", Speedup(25.00001f), true},
        {"another cooldown", Speedup(24.0f), false},
        {"another bot delay", Speedup(25.0f, 1.0f), false},
        {"another kind with the same numbers",
         std::make_shared<const LeaderBerserkerSkillConfig>(
             std::vector<AbilityData>{{1, 0.5f, 6.0f, 25.0f, 0.4f}, {5, 0.6f, 7.0f, 23.0f, 0.4f}}, 0.0f,
             0.5f),
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new leader for each case, so none starts with the config of the one before.
        LeaderSkin leader = MakeLeader();
        const std::shared_ptr<const AbilityConfig> first = Speedup(25.0f);
        leader.SetAbilityBalance(first);
        leader.SetAbilityBalance(test.next);
        // Compares addresses: after an equal config the leader must still hold the first object,
        // not merely equal numbers.
        EXPECT_EQ(leader.AbilityConfig(), test.kept ? first.get() : test.next.get());
        EXPECT_TRUE(leader.HasAbility());
    }
}

TEST(LeaderSkinTest, NoConfigClearsTheAbilityAndTheLookStaysWithTheSkin) {
    LeaderSkin leader = MakeLeader();
    EXPECT_FALSE(leader.HasAbility());
    leader.SetAbilityBalance(Speedup(25.0f));
    ASSERT_TRUE(leader.HasAbility());

    // Null is valid input and means no ability.
    leader.SetAbilityBalance(nullptr);
    EXPECT_FALSE(leader.HasAbility());
    EXPECT_EQ(leader.AbilityConfig(), nullptr);
    // The look was given to the constructor and is not part of the balance, so clearing the
    // ability leaves it alone.
    EXPECT_EQ(leader.AbilityVisualData().ActiveIcon, "ready");
    EXPECT_EQ(leader.AbilityVisualData().ActivationLeader, "portrait");
}

}  // namespace
}  // namespace brevok::Skins
