/*
 * Builds the markers of one region bar and runs its animations as awaitable tasks. Setup comes
 * first: it reads the layout once, replaces the markers and sets the fill. The play methods then
 * work on that state, and a marker's index is its stage's position in the data given to Setup.
 * Show and hide drive tweens directly, while fill and marker steps are handed to the child
 * components. Show and hide also stop when the bar is destroyed, through a token linked with the
 * caller's.
 */
#include "menu/region_progress/UIRegionProgressBarEntity.h"

#include "menu/region_progress/TweenAwaiting.h"
#include "menu/region_progress/UIRegionProgressBar.h"
#include "menu/region_progress/UIRegionProgressBarLevelFactory.h"
#include "menu/region_progress/UIRegionProgressLevelEntity.h"
#include "platform/async/WhenAll.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RegionProgress {

void UIRegionProgressBarEntity::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionProgressBarEntity>("UIRegionProgressBarEntity")
        .Field("canvasGroup", &UIRegionProgressBarEntity::_canvasGroup)
        .Field("levelsParent", &UIRegionProgressBarEntity::_levelsParent)
        .Field("progressBarContainer", &UIRegionProgressBarEntity::_progressBarContainer)
        .Field("progressBar", &UIRegionProgressBarEntity::_progressBar)
        .Field("offsetPosition", &UIRegionProgressBarEntity::_offsetPosition);
}

float UIRegionProgressBarEntity::LevelPositionX(float width, int levelsCount, int currentIndex) {
    // A lone marker has no span to spread over; it sits in the middle.
    if (levelsCount <= 1) {
        return 0.0f;
    }
    // The cast to float comes before the division, as integer division would give 0 for every
    // marker but the last. With width 400 and 5 markers, index 0 lands at 0 - 200 = -200, index 1
    // at 0.25 * 400 - 200 = -100 and index 4 at 400 - 200 = 200.
    return static_cast<float>(currentIndex) / static_cast<float>(levelsCount - 1) * width - width / 2.0f;
}

void UIRegionProgressBarEntity::Awake() {
    ReadLayout();
}

void UIRegionProgressBarEntity::ReadLayout() {
    // Both Awake and CreateProgressLevels come here, so markers can be laid out even if Awake has
    // not run yet. Only the first call measures; a later resize of the parent does not change the
    // spacing.
    if (_isWidthRead) {
        return;
    }
    _isWidthRead = true;
    // A group set by the template wins; the node's own group is only the fallback.
    if (!_canvasGroup) {
        _canvasGroup = platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
    // Without a markers' parent the width stays 0, and every marker then lands at x 0.
    if (platform::GameObject* parent = _levelsParent.Get()) {
        _progressBarWidth = platform::RectTransform::Of(*parent).GetRect().size.x;
    }
}

void UIRegionProgressBarEntity::OnDestroy() {
    _destroyed.Cancel();
}

void UIRegionProgressBarEntity::Setup(const RegionProgressDataContainer& data,
                                      UIRegionProgressBarLevelFactory& levelFactory) {
    CreateProgressLevels(data.LevelsData(), levelFactory);
    if (UIRegionProgressBar* bar = _progressBar.Get()) {
        bar->SetProgress(data.Progress());
    }
}

void UIRegionProgressBarEntity::CreateProgressLevels(const std::vector<RegionProgressLevelData>& levelsData,
                                                     UIRegionProgressBarLevelFactory& levelFactory) {
    ReadLayout();
    // The old markers go before new ones are spawned, so a second Setup replaces the set instead
    // of adding to it.
    ClearLevels(levelFactory);
    // Markers hang under the bar's own node when the template names no parent for them.
    platform::GameObject* parent = _levelsParent.Get() != nullptr ? _levelsParent.Get() : &GetGameObject();
    const int count = static_cast<int>(levelsData.size());
    for (int i = 0; i < count; ++i) {
        UIRegionProgressLevelEntity* marker =
            levelFactory.Spawn(levelsData[static_cast<std::size_t>(i)], GetLevelPosition(count, i), *parent);
        // Markers are appended in data order, which is what lets the play methods find a stage's
        // marker by index.
        _levelEntities.emplace_back(marker);
    }
}

glm::vec2 UIRegionProgressBarEntity::GetLevelPosition(int levelsCount, int currentIndex) const {
    return {LevelPositionX(_progressBarWidth, levelsCount, currentIndex), 0.0f};
}

void UIRegionProgressBarEntity::ClearLevels(UIRegionProgressBarLevelFactory& levelFactory) {
    for (const platform::Ref<UIRegionProgressLevelEntity>& marker : _levelEntities) {
        levelFactory.Despawn(marker.Get());
    }
    // The references are dropped after the despawn, so indices used later cannot reach markers of
    // the previous set.
    _levelEntities.clear();
}

void UIRegionProgressBarEntity::ChangeVisibility(bool isActive) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    }
}

float UIRegionProgressBarEntity::Opacity() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    // A bar without a group cannot be faded by this class, so it counts as fully opaque.
    return group != nullptr ? group->Alpha() : 1.0f;
}

float UIRegionProgressBarEntity::Progress() const {
    const UIRegionProgressBar* bar = _progressBar.Get();
    return bar != nullptr ? bar->Progress() : 0.0f;
}

platform::Task<> UIRegionProgressBarEntity::PlayShowAsync(float duration, platform::CancellationToken token) {
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _destroyed.Token()});
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::CanvasGroup* group = _canvasGroup.Get();
    platform::GameObject* container = _progressBarContainer.Get();
    if (ui == nullptr || group == nullptr || container == nullptr) {
        // When a needed part is missing the bar still has to end up visible, so the opacity is set
        // at once and the task finishes without waiting.
        ChangeVisibility(true);
        co_return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    auto& rect = platform::RectTransform::Of(*container);
    platform::Transform& transform = container->GetTransform();
    // Tweens left from an earlier show or hide act on these same three targets. They are killed
    // before the start values are set, or they would go on pulling position, scale and opacity
    // toward their own ends.
    tweens.Kill(&rect);
    tweens.Kill(&transform);
    tweens.Kill(group);
    // The start pose is set in full before any tween is made: shifted by the offset, transparent
    // and scaled to nothing. A show therefore looks the same after a hide, which leaves position
    // and scale as they were.
    rect.SetAnchoredPosition(_offsetPosition);
    group->SetAlpha(0.0f);
    transform.SetLocalScale({0.0f, 0.0f});
    const platform::CancellationToken cancel = linked.Token();
    platform::Tween move = platform::UiTween::AnchorPos(tweens, rect, {0.0f, 0.0f}, duration);
    // Move and scale overshoot slightly and settle back, which is what OutBack does; the fade
    // keeps the default ease.
    move.SetEase(platform::Ease::OutBack);
    const platform::Tween fade = platform::UiTween::Fade(tweens, *group, 1.0f, duration);
    platform::Tween scale = platform::UiTween::Scale(tweens, transform, {1.0f, 1.0f}, duration);
    scale.SetEase(platform::Ease::OutBack);
    platform::Task<> moved = AwaitTweenAsync(move, cancel);
    platform::Task<> faded = AwaitTweenAsync(fade, cancel);
    platform::Task<> scaled = AwaitTweenAsync(scale, cancel);
    // The three tweens run at the same time, so the show takes one duration, not three. They share
    // one token, and a cancel therefore stops all of them.
    platform::Task<> shown = platform::WhenAll(moved, faded, scaled);
    co_await shown;
}

platform::Task<> UIRegionProgressBarEntity::PlayHideAsync(float duration, platform::CancellationToken token) {
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _destroyed.Token()});
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (ui == nullptr || group == nullptr) {
        ChangeVisibility(false);
        co_return;
    }
    // Stops a show's fade that may still be running, so two tweens do not pull the opacity in
    // opposite directions. Only the group is touched; move and scale tweens are not stopped here.
    ui->Tweens().Kill(group);
    const platform::Tween fade = platform::UiTween::Fade(ui->Tweens(), *group, 0.0f, duration);
    const platform::CancellationToken cancel = linked.Token();
    platform::Task<> hidden = AwaitTweenAsync(fade, cancel);
    co_await hidden;
}

platform::Task<> UIRegionProgressBarEntity::PlayProgressAnimationAsync(float fromProgress, float toProgress,
                                                                       float duration,
                                                                       platform::CancellationToken token) {
    UIRegionProgressBar* bar = _progressBar.Get();
    if (bar == nullptr) {
        co_return;
    }
    // No linked token is needed here, because the fill component adds its own destruction token to
    // the one passed in.
    platform::Task<> step = bar->PlayProgressAnimationAsync(fromProgress, toProgress, duration, std::move(token));
    co_await step;
}

platform::Task<> UIRegionProgressBarEntity::PlayLevelCompletedAsync(int index, float duration,
                                                                    platform::CancellationToken token) {
    UIRegionProgressLevelEntity* marker =
        index >= 0 && index < static_cast<int>(_levelEntities.size()) ? _levelEntities[static_cast<std::size_t>(index)].Get()
                                                                      : nullptr;
    if (marker == nullptr) {
        co_return;
    }
    platform::Task<> step = marker->SetAsCompletedAsync(duration, std::move(token));
    co_await step;
}

platform::Task<> UIRegionProgressBarEntity::PlayLevelCurrentAsync(int index, float duration,
                                                                  platform::CancellationToken token) {
    UIRegionProgressLevelEntity* marker =
        index >= 0 && index < static_cast<int>(_levelEntities.size()) ? _levelEntities[static_cast<std::size_t>(index)].Get()
                                                                      : nullptr;
    if (marker == nullptr) {
        co_return;
    }
    // Uses the same lookup as the completed step, but moves the marker to its current state. The
    // caller awaits the two steps separately and so decides their order.
    platform::Task<> step = marker->SetAsCurrentAsync(duration, std::move(token));
    co_await step;
}

}  // namespace brevok::RegionProgress
