// The steps of one booster opening on its screen, in the order they normally follow.
#pragma once

#include <string_view>

namespace brevok::Boosters {

enum class EBoosterState {
    NONE = 0,
    SHOWING = 10,
    IDLE = 20,
    START_OPENING = 30,
    OPENED = 50,
    SHOWING_CARDS = 60,
    CARDS_SHOWN = 70,
    FINISHED = 80,
    CLOSE = 90,
};

// The member's name ("SHOWING"), or "UNKNOWN" for a value that is none of them.
[[nodiscard]] constexpr std::string_view ToString(EBoosterState state) {
    switch (state) {
        case EBoosterState::NONE:
            return "NONE";
        case EBoosterState::SHOWING:
            return "SHOWING";
        case EBoosterState::IDLE:
            return "IDLE";
        case EBoosterState::START_OPENING:
            return "START_OPENING";
        case EBoosterState::OPENED:
            return "OPENED";
        case EBoosterState::SHOWING_CARDS:
            return "SHOWING_CARDS";
        case EBoosterState::CARDS_SHOWN:
            return "CARDS_SHOWN";
        case EBoosterState::FINISHED:
            return "FINISHED";
        case EBoosterState::CLOSE:
            return "CLOSE";
    }
    return "UNKNOWN";
}

}  // namespace brevok::Boosters
