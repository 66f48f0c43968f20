// Shows the battle royale's zone while it runs: makes the zone view from its template when the zone
// activates, keeps it centred on the zone and at least as wide as the camera's view around it, with
// the safe circle at the zone's radius, and removes it when the zone goes. At the start the safe
// circle closes in from the whole view to the zone over the appear duration (scaled time). Without a
// scene in the container nothing is shown. Main thread only.
#pragma once

#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneSnapshot.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class FrameLoop;
class GameObject;
}  // namespace platform

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class CameraController_v2;
}

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleObjectiveRuntime;
class BattleRoyaleZoneView;
struct BattleRoyaleObjectiveConfig;

class BattleRoyaleZoneVisualController final : public platform::di::IInitializable,
                                               public platform::di::ITickable,
                                               public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleRoyaleObjectiveRuntime&, const BattleRoyaleObjectiveConfig&,
                                        CameraController_v2*, platform::FrameLoop&, platform::di::Container&>;
    // camera may be null: the view is then as wide as the zone.
    BattleRoyaleZoneVisualController(BattleRoyaleObjectiveRuntime& runtime,
                                     const BattleRoyaleObjectiveConfig& config, CameraController_v2* camera,
                                     platform::FrameLoop& loop, platform::di::Container& container);
    BattleRoyaleZoneVisualController(const BattleRoyaleZoneVisualController&) = delete;
    BattleRoyaleZoneVisualController& operator=(const BattleRoyaleZoneVisualController&) = delete;

    void Initialize() override;
    // Advances the appear animation.
    void Tick() override;
    void Dispose() override;

    // The zone view; null while no zone is shown.
    [[nodiscard]] BattleRoyaleZoneView* View() const { return _view.Get(); }
    [[nodiscard]] float TargetSafeRadius01() const { return _targetSafeRadius01; }
    [[nodiscard]] float DisplaySafeRadius01() const { return _displaySafeRadius01; }

private:
    void OnZoneActivated(const BattleRoyaleZoneSnapshot& snapshot);
    void ApplySnapshot(const BattleRoyaleZoneSnapshot& snapshot);
    void DestroyView();
    [[nodiscard]] bool IsAppearing() const;

    BattleRoyaleObjectiveRuntime& _runtime;
    const BattleRoyaleObjectiveConfig& _config;
    CameraController_v2* _cameraController = nullptr;
    platform::FrameLoop& _loop;
    platform::di::Container& _container;
    platform::Ref<BattleRoyaleZoneView> _view;
    platform::Ref<platform::GameObject> _viewRoot;
    float _targetSafeRadius01 = 1.0f;
    float _displaySafeRadius01 = 1.0f;
    float _appearanceTimer = 0.0f;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::CombatObjectives
