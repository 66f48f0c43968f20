// The rules popup's route over all stages: a line across the map with, per stage, its points, a
// lit point and a chest. Instantly, the stages before the current one are drawn, lit and opened;
// animated, one stage is drawn segment by segment, its point pulses and its chest opens. Each
// animation ends with its component: the steps run in the components' own frames, and a newer run
// of a component drops the older one's continuation.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class UiLineRenderer;
}  // namespace platform
namespace brevok::RegionRush {
class RegionRushConfigWrapper;
class RegionRushLeaderboardRulesController;
class RegionRushProvider;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

// One stage's part of the route (a template node): its 1-based stage number and its points in the
// line's coordinates, in drawing order. Template fields: stage, points.
class RegionRushRulesProgressData final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    [[nodiscard]] int Stage() const { return _stage; }
    [[nodiscard]] const std::vector<glm::vec2>& Points() const { return _points; }

private:
    int _stage = 1;
    std::vector<glm::vec2> _points;
};

// Template fields: lineRenderer, progressData, animationDurationPerStage (seconds per segment).
class UIRegionRushRulesProgressLineController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The first route part of that stage; null when there is none.
    [[nodiscard]] const RegionRushRulesProgressData* GetStageData(int stageNumber) const;
    // Appends the stage's points at once.
    void ShowStage(int stageNumber);
    // From the line's last point: per point a new point at the end moved to it over the segment
    // duration; done after the last one (at once for a stage without points).
    void ShowAnimationForStage(int stageNumber, std::function<void()> done);
    // The line back to its template's points (the route's start).
    void ResetLine();
    void Cancel() {
        _segments.clear();
        _done = nullptr;
    }
    [[nodiscard]] float AnimationDurationPerStage() const { return _animationDurationPerStage; }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartSegment();

    platform::Ref<platform::UiLineRenderer> _lineRenderer;
    std::vector<platform::Ref<RegionRushRulesProgressData>> _progressData;
    float _animationDurationPerStage = 0.3f;
    std::vector<glm::vec2> _startPoints;
    std::vector<glm::vec2> _segments;
    glm::vec2 _from{0.0f};
    float _elapsed = 0.0f;
    std::function<void()> _done;
};

// A stage's point: lit (its canvas group at alpha 1) or not, and a pulse. Template fields:
// activeCanvasGroup, scaleSize, scaleDuration.
class UIRegionRushRulesProgressPointController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void ChangeActiveState(bool lit);
    // Scales up to scaleSize over half the duration, lights, scales back; then done.
    void PlayAnimation(std::function<void()> done);
    void Cancel();

protected:
    void Update() override;

private:
    platform::Ref<platform::CanvasGroup> _activeCanvasGroup;
    float _scaleSize = 1.4f;
    float _scaleDuration = 0.4f;
    float _elapsed = -1.0f;
    std::function<void()> _done;
};

// One stage's chest: closed and opened looks (sprites from the stage's visuals), glow objects shown
// while it opens. Template fields: stageNumber, closedChestImage, closedChestCanvasGroup,
// openedChestImage, openedChestCanvasGroup, glowObjects, openDuration.
class UIRegionRushRulesChestAnimationController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const RegionRushConfigWrapper& config) { _regionRushConfigWrapper = &config; }

    [[nodiscard]] int StageNumber() const { return _stageNumber; }
    void ChangeState(bool opened);
    void ChangeChestState(bool opened);
    void OpenChestAnimated(std::function<void()> done);
    void Cancel() {
        _done = nullptr;
        _opening = false;
    }

protected:
    void Start() override;
    void Update() override;

private:
    void SetGlow(bool shown);

    int _stageNumber = 1;
    platform::Ref<platform::Image> _closedChestImage;
    platform::Ref<platform::CanvasGroup> _closedChestCanvasGroup;
    platform::Ref<platform::Image> _openedChestImage;
    platform::Ref<platform::CanvasGroup> _openedChestCanvasGroup;
    std::vector<platform::Ref<platform::GameObject>> _glowObjects;
    float _openDuration = 0.5f;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
    bool _isAnimationCompleted = false;
    bool _opening = false;
    float _elapsed = 0.0f;
    std::function<void()> _done;
};

// The chests by stage number. Template field: chestsData.
class UIRegionRushRulesChestsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void ChangeState(int stageNumber, bool opened);
    void OpenChestAnimated(int stageNumber, std::function<void()> done);
    void Cancel();

private:
    [[nodiscard]] UIRegionRushRulesChestAnimationController* Find(int stageNumber) const;

    std::vector<platform::Ref<UIRegionRushRulesChestAnimationController>> _chestsData;
};

// The route view. Template fields: progressLineController, chestsController,
// progressPointsControllers (the point of stage n is entry n - 1).
class UIRegionRushProgressController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config,
                   RegionRushLeaderboardRulesController& leaderboardRules);

    // Draws, lights and opens the stages before the current one.
    void OnShowRequested();
    // The claimed stage (the current one while its rewards wait, else the one before): the line on
    // to it, its point's pulse, its chest's opening; then done.
    void PlayAnimation(std::function<void()> done);

private:
    void CancelAll();
    [[nodiscard]] UIRegionRushRulesProgressPointController* Point(int stageNumber) const;

    platform::Ref<UIRegionRushRulesProgressLineController> _progressLineController;
    platform::Ref<UIRegionRushRulesChestsController> _chestsController;
    std::vector<platform::Ref<UIRegionRushRulesProgressPointController>> _progressPointsControllers;
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
    RegionRushLeaderboardRulesController* _leaderboardRulesController = nullptr;
    unsigned _run = 0;
};

}  // namespace brevok::RegionRush::UI
