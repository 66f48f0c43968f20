// Settles the active opponents when a PvP match stops: a player's win makes each lose; a player's
// loss makes each opponent whose bot is still alive win and the others lose; leaving or closing
// changes nothing. Opponents may leave their league. The changed database is saved at once.
#pragma once

#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class ForcesBalance;
}  // namespace brevok::Gameplays

namespace brevok::Pvp {

class PvpActiveEnemiesController;
class PvpEnemiesDataController;
class PvpEnemiesGameDataController;

class PvpEnemiesGameResultHandler final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Gameplays::GameplayStateController&, Gameplays::ILevelController&,
                                        Gameplays::ForcesBalance&, PvpActiveEnemiesController&,
                                        PvpEnemiesGameDataController&, PvpEnemiesDataController&>;
    PvpEnemiesGameResultHandler(Gameplays::GameplayStateController& gameplay,
                                Gameplays::ILevelController& levels, Gameplays::ForcesBalance& forces,
                                PvpActiveEnemiesController& active, PvpEnemiesGameDataController& games,
                                PvpEnemiesDataController& data);
    PvpEnemiesGameResultHandler(const PvpEnemiesGameResultHandler&) = delete;
    PvpEnemiesGameResultHandler& operator=(const PvpEnemiesGameResultHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStopped(Gameplays::StopType stopType);

    Gameplays::GameplayStateController& _gameplay;
    Gameplays::ILevelController& _levels;
    Gameplays::ForcesBalance& _forces;
    PvpActiveEnemiesController& _active;
    PvpEnemiesGameDataController& _games;
    PvpEnemiesDataController& _data;
    platform::SubscriptionId _stopped = 0;
};

}  // namespace brevok::Pvp
