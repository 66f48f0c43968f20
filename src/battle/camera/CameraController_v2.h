// Drives the battle's one orthographic camera (the draw queue's main camera, which touch input also
// converts through): between battles it frames the whole level with the buildings hidden (the level
// preview); when the countdown ends it moves and zooms to the current stage so every building lies
// inside the safe zone the battle interface leaves free (the stage preview); when the battle stops
// it goes back to the level preview. One animated move at a time; a new move kills the running one.
// Main thread only.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "battle/camera/Camera2DScaler.h"
#include "battle/camera/LevelSafeZoneCalculator.h"
#include "battle/camera/LevelSafeZoneConfig.h"
#include "battle/levels/CameraSettings.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class DrawQueue;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays {

class GameplayDataController;
class GameplayStateController;
class IBattleSkinsSource;
class ILevelController;
class LevelInfo;
class LevelsRemoteConfigs;
class Stage;

// The scene values of the battle camera.
struct BattleCameraConfig {
    CameraSettings DefaultSettings{};
    float CameraMoveTime = 0.6f;
    Camera2DScalerSettings Scaler{};
    LevelSafeZoneConfig CommonLevelSafeZoneConfig{0.04f, 0.04f, 0.12f, 0.08f};
    LevelSafeZoneConfig OnboardingLevelSafeZoneConfig{0.04f, 0.04f, 0.12f, 0.2f};

    // From {"defaultSettings": {...camera...}, "cameraMoveTime": s, "scaler": {"targetResolution": [w, h],
    // "targetSize", "minSize", "maxSize"}, "commonSafeZone": {...}, "onboardingSafeZone": {...}}; missing
    // or bad values keep these defaults (logged with source), a safe zone that leaves no room included.
    [[nodiscard]] static BattleCameraConfig Load(const nlohmann::json& value, std::string_view source);
};

class CameraController_v2 final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float LEVEL_START_DELAY = 0.5f;
    enum class EPreviewState { LEVEL = 0, STAGE = 1 };

    using Inject = platform::di::Inject<BattleCameraConfig, platform::DrawQueue&, platform::TweenManager&,
                                        GameplayStateController&, GameplayDataController&,
                                        LevelsRemoteConfigs&, ILevelController&, IBattleSkinsSource*>;
    CameraController_v2(BattleCameraConfig config, platform::DrawQueue& draw, platform::TweenManager& tweens,
                        GameplayStateController& gameplayState, GameplayDataController& gameplayData,
                        LevelsRemoteConfigs& levelsRemoteConfigs, ILevelController& levelController,
                        IBattleSkinsSource* skins);
    ~CameraController_v2() override;
    CameraController_v2(const CameraController_v2&) = delete;
    CameraController_v2& operator=(const CameraController_v2&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] EPreviewState PreviewState() const { return _previewState; }
    // Whether the buildings are drawn (hidden in a level preview between battles).
    [[nodiscard]] bool AreBuildingsVisible() const { return _buildingsVisible; }
    [[nodiscard]] const platform::Camera& Camera() const;
    [[nodiscard]] const LevelSafeZoneCalculator& SafeZoneCalculator() const {
        return _levelSafeZoneCalculator;
    }
    // The screen point of a world point through the battle camera.
    [[nodiscard]] glm::vec2 WorldToScreenPoint(glm::vec2 world) const;
    // The largest distance from centre to a corner of the visible area.
    [[nodiscard]] float CalculateViewportRadius(glm::vec2 centre) const;

    platform::Event<EPreviewState> PreviewStarted;
    platform::Event<EPreviewState> PreviewFinished;

private:
    void ShowLevelPreviewInstant(LevelInfo* level, bool hideBuildings);
    void ShowLevelPreviewAnimated(LevelInfo* level, float delay, bool hideBuildings);
    void ShowStagePreview(Stage& stage, float delay);
    void Animate(const CameraPlacement& placement, float delay, EPreviewState finishedState);
    void StopAnimation();
    [[nodiscard]] const CameraSettings& SettingsOf(LevelInfo* level) const;
    [[nodiscard]] const LevelSafeZoneConfig& SafeZoneForPlayer() const;

    BattleCameraConfig _config;
    platform::DrawQueue& _draw;
    platform::TweenManager& _tweens;
    GameplayStateController& _gameplayStateController;
    GameplayDataController& _gameplayDataController;
    LevelsRemoteConfigs& _levelsRemoteConfigs;
    ILevelController& _levelController;
    IBattleSkinsSource* _skins = nullptr;
    Camera2DScaler _camera2DScaler;
    LevelSafeZoneCalculator _levelSafeZoneCalculator;
    platform::Sequence _cameraSettingsTween;
    EPreviewState _previewState = EPreviewState::LEVEL;
    bool _buildingsVisible = false;
    platform::SubscriptionId _preStartedSubscription = 0;
    platform::SubscriptionId _stoppedSubscription = 0;
    platform::SubscriptionId _levelChangedSubscription = 0;
};

}  // namespace brevok::Gameplays
