/*
 * Shows one level's state by switching the alpha of three canvas groups between 0 and 1, and
 * animates changes of that state with a scale pulse. Setup applies a state at once; the two async
 * methods share PulseAsync, which flips the state halfway through. Canvas groups and labels that
 * do not resolve are skipped, so a template may leave them out. Destroying the component cancels
 * pulses still waiting.
 */
#include "menu/region_progress/UIRegionProgressLevelEntity.h"

#include <string>

#include "menu/region_progress/TweenAwaiting.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RegionProgress {

void UIRegionProgressLevelEntity::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionProgressLevelEntity>("UIRegionProgressLevelEntity")
        .Field("container", &UIRegionProgressLevelEntity::_container)
        .Field("completedCanvasGroup", &UIRegionProgressLevelEntity::_completedCanvasGroup)
        .Field("uncompletedCanvasGroup", &UIRegionProgressLevelEntity::_uncompletedCanvasGroup)
        .Field("currentLevelCanvasGroup", &UIRegionProgressLevelEntity::_currentLevelCanvasGroup)
        .Field("levelTexts", &UIRegionProgressLevelEntity::_levelTexts)
        .Field("scaleAmount", &UIRegionProgressLevelEntity::_scaleAmount);
}

// PAST gives the completed look and CURRENT the highlight on top of the uncompleted look; any
// other state gets the uncompleted look alone. A CURRENT entry of level 7 ends with completed 0,
// uncompleted 1, highlight 1 and "7" on each label.
void UIRegionProgressLevelEntity::Setup(const RegionProgressLevelData& data) {
    ChangeCompletedState(data.State() == RegionProgressLevelData::EState::PAST);
    ChangIsCurrentLevelState(data.State() == RegionProgressLevelData::EState::CURRENT);
    const std::string number = std::to_string(data.Level());
    for (const platform::Ref<platform::Text>& label : _levelTexts) {
        if (platform::Text* text = label.Get()) {
            text->SetText(number);
        }
    }
}

void UIRegionProgressLevelEntity::ChangeCompletedState(bool isCompleted) {
    SetAlpha(_completedCanvasGroup, isCompleted ? 1.0f : 0.0f);
    SetAlpha(_uncompletedCanvasGroup, isCompleted ? 0.0f : 1.0f);
}

void UIRegionProgressLevelEntity::ChangIsCurrentLevelState(bool isCurrentLevel) {
    SetAlpha(_currentLevelCanvasGroup, isCurrentLevel ? 1.0f : 0.0f);
}

// Reads the look back from the group's alpha instead of a stored flag; a missing group or a
// partial alpha such as 0.5 counts as not shown.
bool UIRegionProgressLevelEntity::IsCompletedShown() const {
    const platform::CanvasGroup* group = _completedCanvasGroup.Get();
    return group != nullptr && group->Alpha() >= 1.0f;
}

bool UIRegionProgressLevelEntity::IsCurrentShown() const {
    const platform::CanvasGroup* group = _currentLevelCanvasGroup.Get();
    return group != nullptr && group->Alpha() >= 1.0f;
}

platform::Task<> UIRegionProgressLevelEntity::SetAsCompletedAsync(float duration, platform::CancellationToken token) {
    return PulseAsync(true, duration, std::move(token));
}

platform::Task<> UIRegionProgressLevelEntity::SetAsCurrentAsync(float duration, platform::CancellationToken token) {
    return PulseAsync(false, duration, std::move(token));
}

void UIRegionProgressLevelEntity::OnDestroy() {
    _destroyed.Cancel();
}

platform::Task<> UIRegionProgressLevelEntity::PulseAsync(bool toCompleted, float duration,
                                                         platform::CancellationToken token) {
    // Joins the caller's token with the component's own, so either a cancel or OnDestroy ends the
    // waits below.
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _destroyed.Token()});
    const platform::CancellationToken cancel = linked.Token();
    // Lets the code after the wait find out whether this component still exists before it touches
    // members.
    const std::weak_ptr<const void> life = LifeToken();
    platform::GameObject* container = _container.Get() != nullptr ? _container.Get() : &GetGameObject();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    platform::Tween pulse;
    if (ui != nullptr) {
        platform::Transform& transform = container->GetTransform();
        // Ends tweens already running on this transform, so that an earlier pulse and this one do
        // not both drive its scale.
        ui->Tweens().Kill(&transform);
        // Two yoyo loops of half the duration go up and back: with duration 0.4 and scale 1.2, the
        // marker reaches 1.2 at 0.2 s and is back at its starting scale at 0.4 s.
        pulse = platform::UiTween::Scale(ui->Tweens(), transform, glm::vec2(_scaleAmount), duration / 2.0f)
                    .SetLoops(2, platform::LoopType::Yoyo);
    }
    try {
        co_await platform::Delay(duration / 2.0f, platform::DelayType::Scaled, cancel);
    } catch (const platform::OperationCanceledError&) {
        // The tween runs apart from this coroutine, so it has to be killed here or it would go on
        // after the cancel.
        pulse.Kill();
        throw;
    }
    if (!life.expired()) {
        if (toCompleted) {
            ChangeCompletedState(true);
            SetAlpha(_currentLevelCanvasGroup, 0.0f);
        } else {
            // Only the highlight changes here; the completed or uncompleted look stays as it was.
            SetAlpha(_currentLevelCanvasGroup, 1.0f);
        }
    }
    // The second half is waited out too, so the task ends with the pulse and not at the flip.
    platform::Task<> pulsed = AwaitTweenAsync(pulse, cancel);
    co_await pulsed;
}

void UIRegionProgressLevelEntity::SetAlpha(const platform::Ref<platform::CanvasGroup>& group, float alpha) {
    if (platform::CanvasGroup* canvasGroup = group.Get()) {
        canvasGroup->SetAlpha(alpha);
    }
}

}  // namespace brevok::RegionProgress
