/*
 * Draws the route through the stages and animates one stage's completion on it. On show, the
 * progress controller puts all finished stages in place at once: line, points and chests.
 * PlayAnimation then runs three steps in a chain, each started by the callback of the one before:
 * the line grows, the point pulses, the chest opens. The parts advance in their own Update by
 * adding frame time to _elapsed. A run number shared by the steps lets a cancel or a new run stop
 * the steps left over from an older one.
 */
#include "pvp/region_rush/ui/rules/UIRegionRushRoute.h"

#include <algorithm>

#include <string>

#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLineRenderer.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/windows/RegionRushLeaderboardRulesController.h"

namespace brevok::RegionRush::UI {

namespace {

// The time step comes from the loop clock of the component's own scene, so the line, the points
// and the chests in one scene advance by the same amount each frame.
float FrameTime(const platform::Component& component) {
    return component.GetScene().Manager().Loop().GetClock().DeltaTime();
}

// The callback is taken out and the member emptied before the call. The callback may start the
// same animation again and store a new one, which clearing afterwards would erase. An empty
// callback is allowed and does nothing.
void Finish(std::function<void()>& done) {
    if (done) {
        auto callback = std::move(done);
        done = nullptr;
        callback();
    }
}

}  // namespace

void RegionRushRulesProgressData::Register(platform::ComponentRegistry& registry) {
    registry.Register<RegionRushRulesProgressData>("RegionRushRulesProgressData")
        .Field("stage", &RegionRushRulesProgressData::_stage)
        .Field("points", &RegionRushRulesProgressData::_points);
}

void UIRegionRushRulesProgressLineController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushRulesProgressLineController>("UIRegionRushRulesProgressLineController")
        .Field("lineRenderer", &UIRegionRushRulesProgressLineController::_lineRenderer)
        .Field("progressData", &UIRegionRushRulesProgressLineController::_progressData)
        .Field("animationDurationPerStage",
               &UIRegionRushRulesProgressLineController::_animationDurationPerStage);
}

void UIRegionRushRulesProgressLineController::Awake() {
    if (platform::UiLineRenderer* line = _lineRenderer.Get()) {
        // Keeps the template's own points as the base of the line. ShowStage and the animation add
        // to the same list, so ResetLine could not find the start again without this copy, and
        // Awake must run before the first ResetLine.
        _startPoints = line->Points();
    }
}

// Stages are matched by their own number, not by their place in the list, so the list may be in
// any order. The first match wins, unset references are passed over, and an unknown stage gives
// null.
const RegionRushRulesProgressData* UIRegionRushRulesProgressLineController::GetStageData(
    int stageNumber) const {
    for (const auto& data : _progressData) {
        if (const RegionRushRulesProgressData* stage = data.Get();
            stage != nullptr && stage->Stage() == stageNumber) {
            return stage;
        }
    }
    return nullptr;
}

void UIRegionRushRulesProgressLineController::ResetLine() {
    Cancel();
    if (platform::UiLineRenderer* line = _lineRenderer.Get()) {
        line->Points() = _startPoints;
    }
}

// Adds the stage's points to the end of the line at once. The caller must go through the stages in
// rising order after ResetLine; a stage added twice would have its points in the line twice.
void UIRegionRushRulesProgressLineController::ShowStage(int stageNumber) {
    const RegionRushRulesProgressData* stage = GetStageData(stageNumber);
    platform::UiLineRenderer* line = _lineRenderer.Get();
    if (stage != nullptr && line != nullptr) {
        line->Points().insert(line->Points().end(), stage->Points().begin(), stage->Points().end());
    }
}

void UIRegionRushRulesProgressLineController::ShowAnimationForStage(int stageNumber,
                                                                    std::function<void()> done) {
    Cancel();
    const RegionRushRulesProgressData* stage = GetStageData(stageNumber);
    // The callback must be stored before StartSegment runs, because with nothing to draw
    // StartSegment calls it straight away.
    _done = std::move(done);
    if (stage != nullptr) {
        // Drawn from the last point: segments are taken from the back of the list.
        _segments.assign(stage->Points().rbegin(), stage->Points().rend());
    }
    StartSegment();
}

void UIRegionRushRulesProgressLineController::StartSegment() {
    platform::UiLineRenderer* line = _lineRenderer.Get();
    // Nothing left to draw and no line to draw on both count as finished, so the callback still
    // runs and the chain goes on to the point. The list is emptied so that Update stays idle.
    if (_segments.empty() || line == nullptr) {
        _segments.clear();
        Finish(_done);
        return;
    }
    // A segment starts at the line's present end. On an empty line it starts at its own target, so
    // the first point simply stands there for the segment's duration.
    _from = line->Points().empty() ? _segments.back() : line->Points().back();
    // The added point is a copy of the start and becomes the moving tip, which Update drags to the
    // target. Each segment thus adds exactly one point, and a line that already had points ends up
    // as ShowStage would leave it, up to rounding.
    line->Points().push_back(_from);
    _elapsed = 0.0f;
}

void UIRegionRushRulesProgressLineController::Update() {
    platform::UiLineRenderer* line = _lineRenderer.Get();
    if (_segments.empty() || line == nullptr) {
        return;
    }
    _elapsed += FrameTime(*this);
    const glm::vec2 to = _segments.back();
    // The duration is spent on each segment, not shared by the stage: with 0.5 and three points
    // the stage takes about 1.5 seconds. A tip 0.1 into a 0.5 segment is at t = 0.2. A duration of
    // zero or less gives t = 1 without dividing, so one segment is completed per frame.
    const float t =
        _animationDurationPerStage <= 0.0f ? 1.0f : std::min(1.0f, _elapsed / _animationDurationPerStage);
    line->Points().back() = _from + (to - _from) * t;
    if (t >= 1.0f) {
        // The reached target is removed before the next segment begins, since StartSegment reads
        // back() as the new target and an empty list as the end. Time beyond the segment's end is
        // not carried over.
        _segments.pop_back();
        StartSegment();
    }
}

void UIRegionRushRulesProgressPointController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushRulesProgressPointController>("UIRegionRushRulesProgressPointController")
        .Field("activeCanvasGroup", &UIRegionRushRulesProgressPointController::_activeCanvasGroup)
        .Field("scaleSize", &UIRegionRushRulesProgressPointController::_scaleSize)
        .Field("scaleDuration", &UIRegionRushRulesProgressPointController::_scaleDuration);
}

void UIRegionRushRulesProgressPointController::ChangeActiveState(bool lit) {
    if (platform::CanvasGroup* group = _activeCanvasGroup.Get()) {
        group->SetAlpha(lit ? 1.0f : 0.0f);
    }
}

void UIRegionRushRulesProgressPointController::PlayAnimation(std::function<void()> done) {
    // Cancel comes first because it clears both fields set below. Setting _elapsed to 0 is what
    // wakes Update.
    Cancel();
    _done = std::move(done);
    _elapsed = 0.0f;
}

// Drops the pending callback without calling it. The scale is put back because a pulse stopped
// halfway would leave the point enlarged; whether the point is lit is not changed. A negative
// _elapsed marks the idle state.
void UIRegionRushRulesProgressPointController::Cancel() {
    _done = nullptr;
    _elapsed = -1.0f;
    GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f));
}

void UIRegionRushRulesProgressPointController::Update() {
    if (_elapsed < 0.0f) {
        return;
    }
    _elapsed += FrameTime(*this);
    // The pulse is two equal halves, up and then down. With _scaleDuration 0.4 and _scaleSize 1.5,
    // half is 0.2: at 0.1 the scale is 1.25, at 0.2 it peaks at 1.5, at 0.3 it is 1.25 again. The
    // lower limit prevents a division by zero when the duration is 0.
    const float half = std::max(0.0001f, _scaleDuration * 0.5f);
    float scale = 1.0f;
    if (_elapsed < half) {
        scale = 1.0f + (_scaleSize - 1.0f) * (_elapsed / half);
    } else {
        // The point lights up at its largest size, as the second half begins. The call repeats
        // each frame of that half, which does no harm because it sets the same alpha.
        ChangeActiveState(true);
        scale = _scaleSize + (1.0f - _scaleSize) * std::min(1.0f, (_elapsed - half) / half);
    }
    GetGameObject().GetTransform().SetLocalScale(glm::vec2(scale));
    if (_elapsed >= 2.0f * half) {
        // The idle mark and the exact scale are set before the callback, so a callback that starts
        // a new pulse is not undone by these lines.
        _elapsed = -1.0f;
        GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f));
        Finish(_done);
    }
}

void UIRegionRushRulesChestAnimationController::Register(platform::ComponentRegistry& registry,
                                                         platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushRulesChestAnimationController>(registry,
                                                             "UIRegionRushRulesChestAnimationController")
        .Field("stageNumber", &UIRegionRushRulesChestAnimationController::_stageNumber)
        .Field("closedChestImage", &UIRegionRushRulesChestAnimationController::_closedChestImage)
        .Field("closedChestCanvasGroup", &UIRegionRushRulesChestAnimationController::_closedChestCanvasGroup)
        .Field("openedChestImage", &UIRegionRushRulesChestAnimationController::_openedChestImage)
        .Field("openedChestCanvasGroup", &UIRegionRushRulesChestAnimationController::_openedChestCanvasGroup)
        .Field("glowObjects", &UIRegionRushRulesChestAnimationController::_glowObjects)
        .Field("openDuration", &UIRegionRushRulesChestAnimationController::_openDuration);
}

void UIRegionRushRulesChestAnimationController::Start() {
    if (_regionRushConfigWrapper == nullptr) {
        return;
    }
    // The sprites depend on the chest's own stage number and not on the current stage, so setting
    // them once in Start is enough. Which of the two chests is seen is decided by the canvas
    // groups.
    const RegionRushStageVisualData& visuals = _regionRushConfigWrapper->GetVisualDataForStage(_stageNumber);
    if (platform::Image* closed = _closedChestImage.Get()) {
        closed->SetSpriteName(visuals.ClosedChest);
    }
    if (platform::Image* opened = _openedChestImage.Get()) {
        opened->SetSpriteName(visuals.OpenChest);
    }
}

void UIRegionRushRulesChestAnimationController::SetGlow(bool shown) {
    for (auto& glow : _glowObjects) {
        if (platform::GameObject* object = glow.Get()) {
            object->SetActive(shown);
        }
    }
}

void UIRegionRushRulesChestAnimationController::ChangeState(bool opened) {
    Cancel();
    // An opening turns the glow on and only its last frame turns it off, so one that was cut short
    // would leave it lit without this call.
    SetGlow(false);
    ChangeChestState(opened);
}

// The two chests are stacked states, of which one has alpha 1 and the other 0. Both ChangeState
// and the end of the opening come through here, which keeps them opposite.
void UIRegionRushRulesChestAnimationController::ChangeChestState(bool opened) {
    if (platform::CanvasGroup* closed = _closedChestCanvasGroup.Get()) {
        closed->SetAlpha(opened ? 0.0f : 1.0f);
    }
    if (platform::CanvasGroup* open = _openedChestCanvasGroup.Get()) {
        open->SetAlpha(opened ? 1.0f : 0.0f);
    }
}

// Only arms the animation; Update does the work, so the callback runs from a later Update even
// when the duration is 0. A callback still waiting from an earlier opening is replaced without
// being called.
void UIRegionRushRulesChestAnimationController::OpenChestAnimated(std::function<void()> done) {
    SetGlow(true);
    _isAnimationCompleted = false;
    _done = std::move(done);
    _opening = true;
    _elapsed = 0.0f;
}

void UIRegionRushRulesChestAnimationController::Update() {
    if (!_opening) {
        return;
    }
    // The opening: the closed chest shakes larger, then the open one shows.
    _elapsed += FrameTime(*this);
    // With _openDuration 0.8, at 0.4 seconds t is 0.5 and the closed chest is scaled to 1.125; it
    // reaches 1.25 at the end. A duration of zero or less finishes on the first Update.
    const float t = _openDuration <= 0.0f ? 1.0f : std::min(1.0f, _elapsed / _openDuration);
    if (platform::Image* closed = _closedChestImage.Get()) {
        closed->GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f + 0.25f * t));
    }
    if (t >= 1.0f) {
        // All state is settled before the callback: the flags, the closed chest's scale, the glow
        // and the swap to the open chest. The callback may then start another opening, and the
        // closed chest has its normal size when shown again.
        _opening = false;
        _isAnimationCompleted = true;
        if (platform::Image* closed = _closedChestImage.Get()) {
            closed->GetGameObject().GetTransform().SetLocalScale(glm::vec2(1.0f));
        }
        SetGlow(false);
        ChangeChestState(true);
        Finish(_done);
    }
}

void UIRegionRushRulesChestsController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushRulesChestsController>("UIRegionRushRulesChestsController")
        .Field("chestsData", &UIRegionRushRulesChestsController::_chestsData);
}

UIRegionRushRulesChestAnimationController* UIRegionRushRulesChestsController::Find(int stageNumber) const {
    for (const auto& chest : _chestsData) {
        if (UIRegionRushRulesChestAnimationController* target = chest.Get();
            target != nullptr && target->StageNumber() == stageNumber) {
            return target;
        }
    }
    return nullptr;
}

void UIRegionRushRulesChestsController::ChangeState(int stageNumber, bool opened) {
    if (UIRegionRushRulesChestAnimationController* chest = Find(stageNumber)) {
        chest->ChangeState(opened);
    }
}

void UIRegionRushRulesChestsController::OpenChestAnimated(int stageNumber, std::function<void()> done) {
    if (UIRegionRushRulesChestAnimationController* chest = Find(stageNumber)) {
        chest->OpenChestAnimated(std::move(done));
    } else if (done) {
        done();
    }
}

void UIRegionRushRulesChestsController::Cancel() {
    for (auto& chest : _chestsData) {
        if (UIRegionRushRulesChestAnimationController* target = chest.Get()) {
            target->Cancel();
        }
    }
}

void UIRegionRushProgressController::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushProgressController>(registry, "UIRegionRushProgressController")
        .Field("progressLineController", &UIRegionRushProgressController::_progressLineController)
        .Field("chestsController", &UIRegionRushProgressController::_chestsController)
        .Field("progressPointsControllers", &UIRegionRushProgressController::_progressPointsControllers);
}

void UIRegionRushProgressController::Construct(RegionRushProvider& provider,
                                               const RegionRushConfigWrapper& config,
                                               RegionRushLeaderboardRulesController& leaderboardRules) {
    _regionRushProvider = &provider;
    _regionRushConfigWrapper = &config;
    _leaderboardRulesController = &leaderboardRules;
}

// Points are found by position, unlike the line data and the chests, which carry their own
// numbers. Stage 1 is index 0, so the template must list the points in stage order. Stage 0 or a
// stage past the end gives null.
UIRegionRushRulesProgressPointController* UIRegionRushProgressController::Point(int stageNumber) const {
    const int index = stageNumber - 1;
    if (index < 0 || index >= static_cast<int>(_progressPointsControllers.size())) {
        return nullptr;
    }
    return _progressPointsControllers[static_cast<std::size_t>(index)].Get();
}

void UIRegionRushProgressController::CancelAll() {
    // Raising the number makes the steps already handed out as callbacks stale: each compares its
    // captured number with this one and stops.
    ++_run;
    if (UIRegionRushRulesProgressLineController* line = _progressLineController.Get()) {
        line->Cancel();
    }
    if (UIRegionRushRulesChestsController* chests = _chestsController.Get()) {
        chests->Cancel();
    }
}

void UIRegionRushProgressController::OnShowRequested() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    // An earlier run is cancelled before the state is rebuilt, and the line is reset before stages
    // are added. Without the reset, each show would add the finished stages' points again.
    CancelAll();
    const int current = _regionRushProvider->DataProvider().GetCurrentStageNumber();
    const int stages = _regionRushConfigWrapper->StagesCount();
    UIRegionRushRulesProgressLineController* line = _progressLineController.Get();
    if (line != nullptr) {
        line->ResetLine();
    }
    for (int stage = 1; stage <= stages; ++stage) {
        // Stages below the current one count as finished. With current 3 of 5 stages, 1 and 2 get
        // their line, a lit point and an open chest, while 3 to 5 stay unlit and closed.
        const bool done = stage < current;
        if (done && line != nullptr) {
            line->ShowStage(stage);
        }
        if (UIRegionRushRulesProgressPointController* point = Point(stage)) {
            point->ChangeActiveState(done);
        }
        if (UIRegionRushRulesChestsController* chests = _chestsController.Get()) {
            chests->ChangeState(stage, done);
        }
    }
}

void UIRegionRushProgressController::PlayAnimation(std::function<void()> done) {
    // Without a provider there is nothing to draw, but the callback still runs so the caller can
    // go on.
    if (_regionRushProvider == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    CancelAll();
    // The number is read after CancelAll has raised it; read earlier, it would make this run stale
    // from the start.
    const unsigned run = _run;
    const int current = _regionRushProvider->DataProvider().GetCurrentStageNumber();
    // While a collect request is set, the stage shown as completed is still the current one;
    // otherwise it is the one before. With current 3 the target is 3 or 2. With current 1 and no
    // request it is 0, which has no point, so the pulse is skipped.
    const int target = _leaderboardRulesController->CollectRewardsRequested() ? current : current - 1;
    platform::Log::Info("UIRegionRushProgressController", "PlayAnimation",
                        "the route to stage " + std::to_string(target) + ", its point and its chest");
    // The steps are copied into one another's callbacks, so the caller's callback is held in
    // shared ownership and all copies refer to the same one.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    // The steps are defined from last to first because each one captures the next. A run that has
    // gone stale ends silently here, without calling the caller's callback; the same test is
    // repeated when the chest is done, since a new run may start while it opens.
    auto openChest = [this, run, target, finish] {
        if (run != _run) {
            return;
        }
        if (UIRegionRushRulesChestsController* chests = _chestsController.Get()) {
            chests->OpenChestAnimated(target, [this, run, finish] {
                if (run == _run && *finish) {
                    platform::Log::Info("UIRegionRushProgressController", "PlayAnimation",
                                        "the route is drawn");
                    (*finish)();
                }
            });
        } else if (*finish) {
            (*finish)();
        }
    };
    auto pulse = [this, run, target, openChest] {
        if (run != _run) {
            return;
        }
        // Each missing part is passed over by calling the next step directly, so a template
        // without this point or without a line still reaches the chest and the final callback.
        if (UIRegionRushRulesProgressPointController* point = Point(target)) {
            point->PlayAnimation(openChest);
        } else {
            openChest();
        }
    };
    if (UIRegionRushRulesProgressLineController* line = _progressLineController.Get()) {
        // When there is nothing to draw, the line calls pulse before this call returns, so
        // everything pulse uses has to be ready by now.
        line->ShowAnimationForStage(target, pulse);
    } else {
        pulse();
    }
}

}  // namespace brevok::RegionRush::UI
