// What a debut step sees of its bot: the owner, the stage's buildings (every building index of a
// step points into them), the dispatcher it sends through and the bot's paused flag. Built anew for
// every run of a debut; outlives the run.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Bots {

class IBotDecisionDispatcher;

class DebutStepActionContext {
public:
    DebutStepActionContext(app::PlayerType owner, std::span<Gameplays::Building* const> buildings,
                           IBotDecisionDispatcher& dispatcher, std::function<bool()> isPaused)
        : _owner(owner),
          _buildings(buildings.begin(), buildings.end()),
          _dispatcher(dispatcher),
          _isPaused(std::move(isPaused)) {}

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] std::span<Gameplays::Building* const> Buildings() const { return _buildings; }
    [[nodiscard]] IBotDecisionDispatcher& Dispatcher() const { return _dispatcher; }
    [[nodiscard]] const std::function<bool()>& IsPaused() const { return _isPaused; }

private:
    app::PlayerType _owner;
    // Its own copy: a new level may replace the session's list while a cancelled run winds down.
    std::vector<Gameplays::Building*> _buildings;
    IBotDecisionDispatcher& _dispatcher;
    std::function<bool()> _isPaused;
};

}  // namespace brevok::Bots
