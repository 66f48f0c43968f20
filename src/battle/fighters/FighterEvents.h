// Battle-wide fighter kills: raised by FighterLifeService before the fighter dies. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Fighter;

class FighterEvents final {
public:
    using Inject = platform::di::Inject<>;
    FighterEvents() = default;
    FighterEvents(const FighterEvents&) = delete;
    FighterEvents& operator=(const FighterEvents&) = delete;

    void InvokeFighterKilled(Fighter& fighter, app::PlayerType killer) {
        FighterKilled.Invoke(fighter, killer);
    }

    // (fighter, killer owner).
    platform::Event<Fighter&, app::PlayerType> FighterKilled;
};

}  // namespace brevok::Gameplays
