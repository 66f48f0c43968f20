// An invented player nickname, for the PvP opponents, the player's default nickname and the
// region-rush rivals.
#pragma once

#include <string>

namespace brevok::Pvp {

class INamesGenerator {
public:
    virtual ~INamesGenerator() = default;
    [[nodiscard]] virtual std::string GenerateNickname() = 0;
};

}  // namespace brevok::Pvp
