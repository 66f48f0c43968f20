// Counts campaign wins towards the next packs-by-wins target: a battle that stops with a win while
// the level controller plays the campaign (MAIN_SAGA) adds one win. Wins in other modes, losses,
// left and closed battles count nothing. Listens from Initialize to Dispose. Main thread only.
#pragma once

#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelWinsRuntimeDataController;

class StickersPacksByLevelWinsHandler final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<Gameplays::GameplayStateController&, const Gameplays::ILevelController&,
                             StickersPacksByLevelWinsRuntimeDataController&>;
    StickersPacksByLevelWinsHandler(Gameplays::GameplayStateController& gameplay,
                                    const Gameplays::ILevelController& levels,
                                    StickersPacksByLevelWinsRuntimeDataController& runtimeData)
        : _gameplay(gameplay), _levels(levels), _runtimeData(runtimeData) {}
    StickersPacksByLevelWinsHandler(const StickersPacksByLevelWinsHandler&) = delete;
    StickersPacksByLevelWinsHandler& operator=(const StickersPacksByLevelWinsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStopped(Gameplays::StopType stopType);

    Gameplays::GameplayStateController& _gameplay;
    const Gameplays::ILevelController& _levels;
    StickersPacksByLevelWinsRuntimeDataController& _runtimeData;
    platform::SubscriptionId _stopped = 0;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
