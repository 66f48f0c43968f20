// The battle moments the opponents' emoticons react to: a building changing hands (then, when its
// previous owner has nothing left, that owner killed by the new one) and a side dying. It watches
// the buildings of each loaded level's stage, each building once, and lets them go when the level
// is unloaded (the level owns them).
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class ForcesBalance;
class ILevelController;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Pvp {

class PvpActiveEnemiesStatesHandler final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Gameplays::ILevelController&, Gameplays::ForcesBalance&>;
    PvpActiveEnemiesStatesHandler(Gameplays::ILevelController& levels, Gameplays::ForcesBalance& forces);
    PvpActiveEnemiesStatesHandler(const PvpActiveEnemiesStatesHandler&) = delete;
    PvpActiveEnemiesStatesHandler& operator=(const PvpActiveEnemiesStatesHandler&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Watches the owner changes of stage's buildings (and no longer those of the previous stage).
    void SetCurrentLevelStage(Gameplays::Stage& stage);

    // New owner, previous owner.
    platform::Event<app::PlayerType, app::PlayerType> BuildingCaptured;
    platform::Event<app::PlayerType, app::PlayerType> Killed;
    platform::Event<app::PlayerType> Died;

private:
    struct Watched {
        Gameplays::Building* building = nullptr;
        platform::SubscriptionId id = 0;
    };
    void UnwatchBuildings();

    Gameplays::ILevelController& _levels;
    Gameplays::ForcesBalance& _forces;
    std::vector<Watched> _watched;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Pvp
