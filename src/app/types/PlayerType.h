// The side a building or fighter belongs to: nobody, the player, or one of seven bots.
//
// Values are saved and sent in analytics, so they never change. Any thread.
#pragma once

namespace app {

enum class PlayerType {
    Neutral = 0,
    Player = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    Fifth = 5,
    Sixth = 6,
    Seventh = 7,
    Eighth = 8
};

}  // namespace app
