/*
 * Stretches the tree's background so that its upper edge tracks a target row while its lower edge
 * stays put. Construct stores the services, subscribes to the show, upgrade and scroll events and
 * then fills in the cached half height. The three handlers and the per-frame step all end in
 * PlaceAt, which turns a world height into a size and a position. They share _targetIndex: showing
 * and upgrading set it, scrolling and the slide read it. While _isAnimated is set the slide alone
 * places the edge.
 */
#include "core_upgrades/perks/cells/UIPerksBackground.h"

#include <algorithm>

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerkPositionProvider.h"
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksBackground::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksBackground>(registry, "UIPerksBackground")
        .Field("backgroundRectTransform", &UIPerksBackground::_backgroundRectTransform)
        .Field("offsetY", &UIPerksBackground::_offsetY);
}

void UIPerksBackground::Construct(PerksGroupDataProvider& provider, PerkPositionProvider& positions,
                                  PerkGroupsPositionProvider& groupPositions, PerksController& controller,
                                  PerksAnimationConfig& animation) {
    _provider = &provider;
    _positions = &positions;
    _groupPositions = &groupPositions;
    _controller = &controller;
    _animation = &animation;
    // The parent must be known before the OnEnable call below, which reads its height. An enable
    // that ran before injection found no parent and left the half height at 0.
    if (platform::RectTransform* background = _backgroundRectTransform.Get()) {
        _parentRect = platform::Ref<platform::RectTransform>(background->ParentRect());
    }
    _shown = controller.DataUpdatedOnShown.Subscribe([this] { OnShown(); });
    _upgraded =
        controller.DataUpdatedOnUpgrade.Subscribe([this](app::EUpgradeType type) { OnUpgraded(type); });
    _scrolled = groupPositions.ScrollerValueChanged.Subscribe([this] { OnScrolled(); });
    OnEnable();
}

void UIPerksBackground::OnDestroy() {
    // A component destroyed before injection still has null services and holds no subscriptions.
    if (_controller != nullptr) {
        _controller->DataUpdatedOnShown.Unsubscribe(_shown);
        _controller->DataUpdatedOnUpgrade.Unsubscribe(_upgraded);
    }
    if (_groupPositions != nullptr) {
        _groupPositions->ScrollerValueChanged.Unsubscribe(_scrolled);
    }
}

// Drops a slide in progress without moving the edge; the next show or scroll places it at
// _targetIndex. The half height read here is kept until the next enable.
void UIPerksBackground::OnEnable() {
    _isAnimated = false;
    _routineRunning = false;
    if (const platform::RectTransform* parent = _parentRect.Get()) {
        _parentHalfHeight = 0.5f * parent->Size().y;
    }
}

// With the gate at 5, row 7 gives 4, the row just under the gate, while rows 3 and 5 are returned
// unchanged.
int UIPerksBackground::TargetRow(int highestLevel, int gate) {
    const int row = PerkIndexCalculator::GetIndexFromLevel(highestLevel);
    return gate < row ? gate - 1 : row;
}

int UIPerksBackground::CurrentTargetRow() const {
    return TargetRow(_provider->GetHighestUpgradeLevel(), _provider->GetNextBlockerIndex());
}

double UIPerksBackground::Now() const {
    return GetScene().Runtime().GetClock().Time();
}

// Example: a local height of 300, an offset of 50 and a half height of 500 give a top of -150,
// that is 150 below the parent's top. With size 1000, pivot 0.5 and position -600 the lower edge
// is -1100, so the height becomes 950 and the position -1100 + 475 = -625.
void UIPerksBackground::PlaceAt(float worldY) {
    platform::RectTransform* background = _backgroundRectTransform.Get();
    platform::RectTransform* parent = _parentRect.Get();
    if (background == nullptr || parent == nullptr) {
        return;
    }
    const platform::Rect rect = parent->GetRect();
    const float centerY = rect.min.y + 0.5f * rect.size.y;
    // Measured from the parent's centre, as the half height is.
    const float localY = parent->GetTransform().InverseTransformPoint({0.0f, worldY}).y - centerY;
    const float top = std::min(localY + _offsetY - _parentHalfHeight, 0.0f);
    // The upper offset moves the top edge only: the lower edge stays where it is.
    const glm::vec2 size = background->SizeDelta();
    const glm::vec2 position = background->AnchoredPosition();
    const float pivot = background->Pivot().y;
    const float lower = position.y - size.y * pivot;
    const float height = top - lower;
    background->SetSizeDelta({size.x, height});
    background->SetAnchoredPosition({position.x, lower + height * pivot});
}

void UIPerksBackground::OnShown() {
    // Later upgrades are compared with this row, so it has to be set before the first purchase;
    // its initial value is just 0.
    _targetIndex = CurrentTargetRow();
    PlaceAt(_positions->GetPositionForIndex(_targetIndex));
}

void UIPerksBackground::OnScrolled() {
    // Scrolling changes the row's world position, so the edge is placed again. During a slide this
    // would jump straight to the end row, and StepAnimation reads fresh positions anyway.
    if (!_isAnimated && _positions != nullptr) {
        PlaceAt(_positions->GetPositionForIndex(_targetIndex));
    }
}

// The bought type is ignored, since only the highest level and the gate decide the row. A purchase
// that leaves both in the same place starts no slide.
void UIPerksBackground::OnUpgraded(app::EUpgradeType) {
    const int target = CurrentTargetRow();
    if (target == _targetIndex) {
        return;
    }
    _targetIndex = target;
    _isAnimated = true;
    _routineRunning = true;
    _animationStart = Now();
    _animationEnd = _animationStart + _animation->BackgroundAnimationDuration();
    // The starting row is found through levels, one level below the target row's own, and not by
    // subtracting one from the index.
    _previousRow = PerkIndexCalculator::GetIndexFromLevel(
        PerkIndexCalculator::GetUpgradeLevelFromIndex(_targetIndex) - 1);
    _animationFrom = _positions->GetPositionForIndex(_previousRow);
    // The first step runs at once, so a duration of zero finishes here without waiting for Update.
    StepAnimation();
}

void UIPerksBackground::Update() {
    // The flag is set only by an upgrade event, so the services are known to be injected when the
    // step uses them.
    if (_routineRunning) {
        StepAnimation();
    }
}

void UIPerksBackground::StepAnimation() {
    const double now = Now();
    // The list can scroll during the slide, so the start is the lower of the height noted at the
    // purchase and the row's present height.
    const float from = std::min(_animationFrom, _positions->GetPositionForIndex(_previousRow));
    const float to = _positions->GetPositionForIndex(_targetIndex);
    const double duration = _animationEnd - _animationStart;
    // Started at 10.0 with a duration of 0.5, a step at 10.2 gives 0.4; from 200 to 300 the edge
    // is then at 240. The test also avoids dividing by zero.
    const float t =
        duration > 0.0 ? static_cast<float>(std::clamp((now - _animationStart) / duration, 0.0, 1.0)) : 1.0f;
    PlaceAt(from + (to - from) * t);
    // The flags fall only after the edge was placed at the end row, and scrolling takes over again
    // from there.
    if (now >= _animationEnd) {
        _isAnimated = false;
        _routineRunning = false;
    }
}

}  // namespace brevok::CoreUpgrades::Perks
