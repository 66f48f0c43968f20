/*
 * Moves the battle camera between a view of the whole level and a view of the current stage,
 * driven by game state and level events. Each preview asks the safe zone calculator for a
 * placement, then either sets the camera at once or hands the placement to Animate, which owns the
 * single running sequence. PreviewStarted and PreviewFinished frame the move, and _previewState
 * changes only when the camera has arrived. Initialize hooks up the events and Dispose unhooks
 * them.
 */
#include "battle/camera/CameraController_v2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/levels/Stage.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "platform/core/Log.h"
#include "platform/render/DrawQueue.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

// Starts from the built-in defaults and overwrites what the JSON supplies, so a partial config is
// valid and one bad number costs only its own field. source serves only as the prefix of the
// messages.
BattleCameraConfig BattleCameraConfig::Load(const nlohmann::json& value, std::string_view source) {
    BattleCameraConfig config;
    if (!value.is_object()) {
        platform::Log::Error("BattleCameraConfig", "Load",
                             fmt::format("{}: not an object; defaults used", source));
        return config;
    }
    auto number = [&](const nlohmann::json& object, const char* key, float fallback, const std::string& at) {
        const auto found = object.find(key);
        // A missing key is normal and falls back silently; only a value of the wrong type is
        // logged.
        if (found == object.end()) {
            return fallback;
        }
        if (!found->is_number()) {
            platform::Log::Error("BattleCameraConfig", "Load", fmt::format("{}.{}: not a number", at, key));
            return fallback;
        }
        return found->get<float>();
    };
    const std::string root(source);
    config.CameraMoveTime = number(value, "cameraMoveTime", config.CameraMoveTime, root);
    if (const auto settings = value.find("defaultSettings");
        settings != value.end() && settings->is_object()) {
        const std::string at = root + ".defaultSettings";
        CameraSettings& camera = config.DefaultSettings;
        // The position is taken whole or not at all: an array of any length but 3 leaves the
        // default in place, without a message.
        if (const auto position = settings->find("position");
            position != settings->end() && position->is_array() && position->size() == 3) {
            camera.Position = {(*position)[0].get<float>(), (*position)[1].get<float>(),
                               (*position)[2].get<float>()};
        }
        camera.Size = number(*settings, "size", camera.Size, at);
        camera.MinSize = number(*settings, "minSize", camera.MinSize, at);
        camera.MaxSize = number(*settings, "maxSize", camera.MaxSize, at);
        if (const auto relative = settings->find("useRelativeSize");
            relative != settings->end() && relative->is_boolean()) {
            camera.UseRelativeSize = relative->get<bool>();
        }
    }
    if (const auto scaler = value.find("scaler"); scaler != value.end() && scaler->is_object()) {
        const std::string at = root + ".scaler";
        Camera2DScalerSettings& settings = config.Scaler;
        // The height must be above 0 because the scaler divides by it to get the reference aspect.
        // Both numbers must be integers, so [1080.5, 1920] keeps the default pair.
        if (const auto resolution = scaler->find("targetResolution");
            resolution != scaler->end() && resolution->is_array() && resolution->size() == 2 &&
            (*resolution)[0].is_number_integer() && (*resolution)[1].is_number_integer() &&
            (*resolution)[1].get<int>() > 0) {
            settings.TargetResolution = {(*resolution)[0].get<int>(), (*resolution)[1].get<int>()};
        }
        settings.TargetSize = number(*scaler, "targetSize", settings.TargetSize, at);
        settings.MinSize = number(*scaler, "minSize", settings.MinSize, at);
        settings.MaxSize = number(*scaler, "maxSize", settings.MaxSize, at);
    }
    // A second, untouched config supplies the fallbacks for the safe zones.
    const BattleCameraConfig defaults;
    if (const auto zone = value.find("commonSafeZone"); zone != value.end()) {
        config.CommonLevelSafeZoneConfig =
            LevelSafeZoneConfig::Load(*zone, root + ".commonSafeZone", defaults.CommonLevelSafeZoneConfig);
    }
    if (const auto zone = value.find("onboardingSafeZone"); zone != value.end()) {
        config.OnboardingLevelSafeZoneConfig = LevelSafeZoneConfig::Load(
            *zone, root + ".onboardingSafeZone", defaults.OnboardingLevelSafeZoneConfig);
    }
    return config;
}

// The scaler works on the draw queue's main camera and the calculator on the scaler, so the draw
// queue must outlive this object and _camera2DScaler must be declared before
// _levelSafeZoneCalculator.
CameraController_v2::CameraController_v2(BattleCameraConfig config, platform::DrawQueue& draw,
                                         platform::TweenManager& tweens,
                                         GameplayStateController& gameplayState,
                                         GameplayDataController& gameplayData,
                                         LevelsRemoteConfigs& levelsRemoteConfigs,
                                         ILevelController& levelController, IBattleSkinsSource* skins)
    : _config(config),
      _draw(draw),
      _tweens(tweens),
      _gameplayStateController(gameplayState),
      _gameplayDataController(gameplayData),
      _levelsRemoteConfigs(levelsRemoteConfigs),
      _levelController(levelController),
      _skins(skins),
      _camera2DScaler(draw.MainCamera(), config.Scaler),
      _levelSafeZoneCalculator(_camera2DScaler) {
    const BattleCameraConfig defaults;
    // Both zones are checked here as well as read in Load, so a config put together in code goes
    // through the same test.
    _config.CommonLevelSafeZoneConfig = _config.CommonLevelSafeZoneConfig.ValidatedOr(
        defaults.CommonLevelSafeZoneConfig, "CameraController_v2 common safe zone");
    _config.OnboardingLevelSafeZoneConfig = _config.OnboardingLevelSafeZoneConfig.ValidatedOr(
        defaults.OnboardingLevelSafeZoneConfig, "CameraController_v2 onboarding safe zone");
}

// The sequence's callbacks capture this, so it must not outlive the controller.
CameraController_v2::~CameraController_v2() {
    StopAnimation();
}

// Subscribes first, then shows the current level at once, since a level that was set earlier
// raises no LevelChanged for this controller. With no level yet, the default camera settings are
// used.
void CameraController_v2::Initialize() {
    _preStartedSubscription = _gameplayStateController.GamePreStarted.Subscribe([this] {
        LevelInfo* level = _levelController.CurrentLevel();
        // Without a level or a current stage the camera stays where it is.
        if (level && level->CurrentStage()) {
            ShowStagePreview(*level->CurrentStage(), LEVEL_START_DELAY);
        }
    });
    _stoppedSubscription = _gameplayStateController.GameStopped.Subscribe([this](StopType stopType) {
        // A win or a loss holds the stage view for LevelFinishDelay before the camera pulls back;
        // any other stop pulls back at once. The buildings' visibility flag is left as it was.
        const bool decided = stopType == StopType::Win || stopType == StopType::Lose;
        const float delay = decided ? _levelsRemoteConfigs.LevelFinishDelay() : 0.0f;
        ShowLevelPreviewAnimated(_levelController.CurrentLevel(), delay, false);
    });
    _levelChangedSubscription = _levelController.LevelChanged.Subscribe([this](const std::string&,
                                                                               LevelInfo& level) {
        // The auto-started first level cuts straight to its preview; every other level change
        // glides there.
        if (_gameplayDataController.AbsoluteLevelNum() == 1 && _levelsRemoteConfigs.IsAutoStartFirstLevel()) {
            ShowLevelPreviewInstant(&level, true);
        } else {
            ShowLevelPreviewAnimated(&level, 0.0f, true);
        }
    });
    ShowLevelPreviewInstant(_levelController.CurrentLevel(), true);
}

// Must run before destruction once Initialize has run: the subscribed lambdas capture this, and
// the destructor only stops the animation.
void CameraController_v2::Dispose() {
    StopAnimation();
    _gameplayStateController.GamePreStarted.Unsubscribe(_preStartedSubscription);
    _gameplayStateController.GameStopped.Unsubscribe(_stoppedSubscription);
    _levelController.LevelChanged.Unsubscribe(_levelChangedSubscription);
    _preStartedSubscription = _stoppedSubscription = _levelChangedSubscription = 0;
}

const platform::Camera& CameraController_v2::Camera() const {
    return _draw.MainCamera();
}

glm::vec2 CameraController_v2::WorldToScreenPoint(glm::vec2 world) const {
    return _draw.MainCamera().WorldToScreen(world);
}

// The radius of the smallest circle around centre that covers the whole view, found as the
// distance to the farthest corner. For a 6 by 8 view at (0, 0), centre (0, 0) gives 5 and centre
// (3, 4) gives 10, the distance to (-3, -4).
float CameraController_v2::CalculateViewportRadius(glm::vec2 centre) const {
    const platform::Camera& camera = _draw.MainCamera();
    const glm::vec2 half = camera.ViewSize() * 0.5f;
    const glm::vec2 position = camera.Position();
    float radius = 0.0f;
    for (const glm::vec2 corner :
         {position + glm::vec2{-half.x, -half.y}, position + glm::vec2{half.x, -half.y},
          position + glm::vec2{-half.x, half.y}, position + half}) {
        const glm::vec2 delta = corner - centre;
        radius = std::max(radius, std::sqrt(delta.x * delta.x + delta.y * delta.y));
    }
    return radius;
}

// Returns a reference into the level or into _config, so it is meant for immediate use, not for
// keeping across a level change.
const CameraSettings& CameraController_v2::SettingsOf(LevelInfo* level) const {
    return level ? level->CurrentCameraSettings() : _config.DefaultSettings;
}

// The onboarding zone applies only while the player has a leader skin whose leader has no ability.
// No leader skin, or no skins source at all, means the common zone.
const LevelSafeZoneConfig& CameraController_v2::SafeZoneForPlayer() const {
    if (_skins) {
        const BattleSkinLook look = _skins->GetSkinLook(app::PlayerType::Player);
        if (look.HasLeaderSkin && !look.LeaderHasAbility) {
            return _config.OnboardingLevelSafeZoneConfig;
        }
    }
    return _config.CommonLevelSafeZoneConfig;
}

void CameraController_v2::ShowLevelPreviewInstant(LevelInfo* level, bool hideBuildings) {
    if (hideBuildings) {
        _buildingsVisible = false;
    }
    const CameraPlacement placement =
        _levelSafeZoneCalculator.CalculateCameraPositionAndSize(SettingsOf(level), true);
    // A running sequence would write its own position and size over these on its next step, so it
    // is stopped before the camera is set.
    StopAnimation();
    platform::Camera& camera = _draw.MainCamera();
    camera.SetPosition({placement.Position.x, placement.Position.y});
    camera.SetOrthographicSize(placement.Size);
    PreviewStarted.Invoke(EPreviewState::LEVEL);
    // The state changes between the two events: PreviewStarted handlers still see the previous
    // state, PreviewFinished handlers the new one.
    _previewState = EPreviewState::LEVEL;
    PreviewFinished.Invoke(EPreviewState::LEVEL);
}

void CameraController_v2::ShowLevelPreviewAnimated(LevelInfo* level, float delay, bool hideBuildings) {
    // Raised before the delay begins, so listeners hear of the move while the camera still stands
    // at its old place.
    PreviewStarted.Invoke(EPreviewState::LEVEL);
    if (hideBuildings) {
        _buildingsVisible = false;
    }
    Animate(_levelSafeZoneCalculator.CalculateCameraPositionAndSize(SettingsOf(level), true), delay,
            EPreviewState::LEVEL);
}

// Unlike the level previews, the placement takes in the stage's buildings, the player's safe zone
// and the camera's aspect at this moment; a later change of aspect does not alter a move already
// under way.
void CameraController_v2::ShowStagePreview(Stage& stage, float delay) {
    PreviewStarted.Invoke(EPreviewState::STAGE);
    _buildingsVisible = true;
    const CameraPlacement placement = _levelSafeZoneCalculator.CalculateCameraPositionAndSize(
        _draw.MainCamera().Aspect(), stage.CurrentCameraSettings(), false, stage.Buildings(),
        SafeZoneForPlayer());
    Animate(placement, delay, EPreviewState::STAGE);
}

void CameraController_v2::Animate(const CameraPlacement& placement, float delay,
                                  EPreviewState finishedState) {
    StopAnimation();
    // The lambdas below capture through this reference to the draw queue's camera, not a local
    // copy, so they stay usable after Animate returns.
    platform::Camera& camera = _draw.MainCamera();
    const glm::vec2 target{placement.Position.x, placement.Position.y};
    platform::Tween move = _tweens.To([&camera] { return camera.Position(); },
                                      [&camera](const glm::vec2& value) { camera.SetPosition(value); },
                                      target, _config.CameraMoveTime);
    platform::Tween zoom = _tweens.To([&camera] { return camera.OrthographicSize(); },
                                      [&camera](float value) { camera.SetOrthographicSize(value); },
                                      placement.Size, _config.CameraMoveTime);
    _cameraSettingsTween = _tweens.NewSequence();
    // The move and the zoom run side by side once the delay is over: a delay of 0.5 and a
    // CameraMoveTime of 1 end the preview after 1.5.
    _cameraSettingsTween.AppendInterval(delay).Append(move).Join(zoom);
    _cameraSettingsTween.OnComplete([this, finishedState] {
        // The handle and the state are settled before listeners run. A listener may start another
        // preview, whose sequence lands in this same handle; clearing it afterwards would lose
        // track of that sequence.
        _cameraSettingsTween = {};
        _previewState = finishedState;
        PreviewFinished.Invoke(finishedState);
    });
}

// Runs before every new placement, so at most one sequence drives the camera. It is also called
// with an empty handle, as on the first preview.
void CameraController_v2::StopAnimation() {
    _cameraSettingsTween.Kill(false);
    _cameraSettingsTween = {};
}

}  // namespace brevok::Gameplays
