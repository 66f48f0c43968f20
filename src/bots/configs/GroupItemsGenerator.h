// Draws count items from a bot group by its mode: RANDOM picks with repetition, SEQUENTIAL walks the
// list and repeats its last item, UNIQ shuffles and wraps around; the NO_PLAYER modes first remove
// the player's own item. Skins also drop ids the registry lacks (keep). An entry that cannot be
// given is empty. Shuffles use ListHelper's generator, random picks RandomExtensions'. Main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevok::Bots {

struct BaseBotGroupConfigData;

class GroupItemsGenerator {
public:
    // keep: null keeps every id; else ids it refuses are dropped after the mode's preparation.
    [[nodiscard]] static std::vector<std::string> GenerateItems(
        const BaseBotGroupConfigData& group, int count, std::string_view playerItem = {},
        const std::function<bool(const std::string&)>& keep = nullptr);
};

}  // namespace brevok::Bots
