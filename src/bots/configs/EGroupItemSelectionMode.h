// How a bot group hands out its items.
#pragma once

#include <optional>
#include <string_view>

namespace brevok::Bots {

enum class EGroupItemSelectionMode {
    RANDOM = 0,
    SEQUENTIAL = 10,
    SEQUENTIAL_NO_PLAYER = 11,
    UNIQ = 20,
    UNIQ_NO_PLAYER = 21
};

// The member of a name; none for an unknown name.
[[nodiscard]] std::optional<EGroupItemSelectionMode> ParseSelectionMode(std::string_view name);

}  // namespace brevok::Bots
