// The parts of a leaderboard car. Each overrides only what it shows: the car forwards the data to
// its nested parts; the position places the car on its lane by level (clamped to the lane's top,
// the number shows the true level); the level number counts to a new level; the colour tints its
// images; the first-place mark fades only when its state changes; the dust plays during a drive;
// the animator part drives the body's wheels during a drive and idles by weighted picks between.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "pvp/region_rush/ui/cars/RegionRushIdleAnimations.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform
namespace brevok::RegionRush {
struct RegionRushLeaderboardEntityData;
class RegionRushRandom;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class UIBaseRegionRushLeaderboardEntityWidget : public platform::Component {
public:
    virtual void UpdateData(const RegionRushLeaderboardEntityData&) {}
    virtual void UpdateDataAnimated(const RegionRushLeaderboardEntityData&, float) {}
    virtual void UpdateFirstPlaceNotifierAnimated(bool, float, float) {}
    virtual void UpdateFirstPlaceNotifierInstant(bool) {}
};

// Template fields: widgets (nested parts), canvasGroup.
class UIRegionRushLeaderboardEntityCarWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateData(const RegionRushLeaderboardEntityData& data) override;
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration) override;
    [[nodiscard]] platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

private:
    std::vector<platform::Ref<UIBaseRegionRushLeaderboardEntityWidget>> _widgets;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

// Template fields: containerRectTransform (the lane; the car's parent when not set), unitRectTransform
// (the car).
class UIRegionRushLeaderboardEntityPositionWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    // The car's height on its lane: min(level, max) / max of the room the car has above the bottom.
    [[nodiscard]] static float LanePosition(int level, int maxLevelInStage, float laneHeight,
                                            float carHeight);

    void UpdateData(const RegionRushLeaderboardEntityData& data) override;
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration) override;

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] glm::vec2 Target(const RegionRushLeaderboardEntityData& data) const;
    void KillMove();

    platform::Ref<platform::RectTransform> _containerRectTransform;
    platform::Ref<platform::RectTransform> _unitRectTransform;
    platform::Tween _move;
};

// Template field: stageNumberText.
class UIRegionRushLeaderboardEntityStageWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateData(const RegionRushLeaderboardEntityData& data) override;
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration) override;

protected:
    void Update() override;

private:
    void Write(int level);

    platform::Ref<platform::Text> _stageNumberText;
    int _lastSavedLevel = 0;
    int _countFrom = 0;
    int _countTo = 0;
    float _countDuration = 0.0f;
    float _countElapsed = -1.0f;
};

// Template field: images.
class UIRegionRushLeaderboardEntityColorWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateData(const RegionRushLeaderboardEntityData& data) override;
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float) override { UpdateData(data); }

private:
    std::vector<platform::Ref<platform::Image>> _images;
};

// Template field: canvasGroup.
class UIRegionRushLeaderboardEntityFirstPlaceWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateFirstPlaceNotifierAnimated(bool isFirst, float duration, float delay) override;
    void UpdateFirstPlaceNotifierInstant(bool isFirst) override;
    [[nodiscard]] bool WasFirstPlace() const { return _wasFirstPlace; }

protected:
    void OnDestroy() override;

private:
    void KillFade();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _wasFirstPlace = false;
    platform::Tween _fade;
};

// The dust behind a driving car: each emitter fades in and out over the drive. Template field:
// emitters (canvas groups).
class UIRegionRushLeaderboardEntityParticlesWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration) override;

protected:
    void Update() override;

private:
    std::vector<platform::Ref<platform::CanvasGroup>> _emitters;
    float _duration = 0.0f;
    float _elapsed = -1.0f;
};

// The body's motion: during a drive the wheels' shake follows the speed ramp; otherwise idle
// animations picked by weight, each played a drawn number of times (a play ends with
// "animation_completed"). Template fields: body, triggerNames, weights, showCountMin, showCountMax
// (one idle animation per index), playDuration.
class UIRegionRushLeaderboardEntityAnimatorWidget final : public UIBaseRegionRushLeaderboardEntityWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushRandom& random) { _random = &random; }
    void UpdateData(const RegionRushLeaderboardEntityData& data) override;
    void UpdateDataAnimated(const RegionRushLeaderboardEntityData& data, float duration) override;

    [[nodiscard]] const std::string& CurrentTrigger() const { return _currentTrigger; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartIdle();
    void PickIdle();
    void ApplyPose(float t);

    platform::Ref<platform::RectTransform> _body;
    std::vector<std::string> _triggerNames;
    std::vector<int> _weights;
    std::vector<int> _showCountMin;
    std::vector<int> _showCountMax;
    float _playDuration = 0.8f;

    RegionRushRandom* _random = nullptr;
    std::vector<RegionRushLeaderboardEntityAnimationData> _animationsData;
    std::string _currentTrigger;
    int _animationCompletedCount = 0;
    int _playsWanted = 0;
    float _playElapsed = 0.0f;
    bool _driving = false;
    float _driveDuration = 0.0f;
    float _driveElapsed = 0.0f;
    bool _idling = false;
    glm::vec2 _restPosition{0.0f};
};

}  // namespace brevok::RegionRush::UI
