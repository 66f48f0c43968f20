// Development runs' trace of the mechanics at work, for scripted checks, each line with the battle's
// time: every turret of the stage that starts a shot, every fighter that explodes (a turret's shot, a
// shield's catch) and every change of a current building's shield points, with its population. Bound only in development runs; main thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class BattleStepEvents;
class ILevelController;
struct BattleStepEvent;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;
class ShieldBuildingsService;

class BattleMechanicsDevLog final : public platform::di::IInitializable,
                                    public platform::di::ILateTickable,
                                    public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleStepEvents&, ILevelController&, BattleClock&,
                                        ShieldBuildingsService*, BattleMechanicViews*>;
    BattleMechanicsDevLog(BattleStepEvents& stepEvents, ILevelController& levelController, BattleClock& clock,
                          ShieldBuildingsService* shields, BattleMechanicViews* views);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

private:
    void OnHanded(std::span<const BattleStepEvent> events);

    BattleStepEvents& _stepEvents;
    ILevelController& _levelController;
    BattleClock& _clock;
    ShieldBuildingsService* _shields = nullptr;
    BattleMechanicViews* _views = nullptr;
    platform::SubscriptionId _handed = 0;
    // The shield points of the current stage's buildings at the last frame, in stage order.
    std::vector<float> _shieldPoints;
    std::vector<bool> _shooting;
    const void* _stage = nullptr;
};

}  // namespace brevok::Gameplays::BattleMechanics
