// Which points a zone holds.
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneSnapshot.h"

#include <gtest/gtest.h>

namespace brevok::Gameplays::CombatObjectives {
namespace {

TEST(BattleRoyaleZoneSnapshotTest, TheBoundaryIsInsideAndAnInactiveZoneHoldsEverything) {
    // Centre (1, 1), radius 5 and its square, 25.
    constexpr BattleRoyaleZoneSnapshot Zone{true, {1.0f, 1.0f}, 5.0f, 25.0f, 8.0f};
    struct Case {
        glm::vec2 Position;
        bool Inside;
    };
    // (4, 5) is 3 and 4 away from the centre: 9 + 16 = 25, exactly on the edge and inside. At (4,
    // 5.01) the sum is 25.08, just outside.
    for (const Case c : {Case{{1.0f, 1.0f}, true}, Case{{4.0f, 5.0f}, true}, Case{{-2.0f, -3.0f}, true},
                         Case{{4.0f, 5.01f}, false}, Case{{7.0f, 1.0f}, false}}) {
        EXPECT_EQ(Zone.IsInside(c.Position), c.Inside) << c.Position.x << ", " << c.Position.y;
        EXPECT_TRUE(BattleRoyaleZoneSnapshot{}.IsInside(c.Position));
    }
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
