/*
 * Drives a tutorial step's pointing hand and its arrows as a function of elapsed time. Starting a
 * step builds a timeline from the buildings' world points and records the clock time; Update then
 * calls Apply each frame, which samples the timeline and writes positions, scale and visibility.
 * The timeline's presence, the pause flag and the container flag together decide what shows. Awake
 * has to collect the template's nodes before a step starts, since the number of arrows used is
 * fixed at that moment.
 */
#include "battle/tutorials/UILevelTutorialHandWidget.h"

#include <exception>
#include <string>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelTutorialData.h"
#include "battle/tutorials/UILevelTutorialArrowItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Gameplays {

namespace {

// Upper bound on the arrow nodes Awake looks for; nodes numbered 8 and above are not picked up.
constexpr int MaxArrows = 8;

}  // namespace

void UILevelTutorialHandWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILevelTutorialHandWidget>(registry, "UILevelTutorialHandWidget");
}

void UILevelTutorialHandWidget::Construct(platform::DrawQueue& draw, platform::Clock& clock) {
    _draw = &draw;
    _clock = &clock;
}

void UILevelTutorialHandWidget::Awake() {
    platform::GameObject& root = GetGameObject();
    _hand = platform::Ref<platform::GameObject>(root.Find("hand"));
    // Collection ends at the first gap: with arrow0, arrow1 and arrow3 in the template, only the
    // first two are used.
    for (int i = 0; i < MaxArrows; ++i) {
        platform::GameObject* node = root.Find("arrows/arrow" + std::to_string(i));
        UILevelTutorialArrowItem* arrow =
            node != nullptr ? node->GetComponent<UILevelTutorialArrowItem>() : nullptr;
        if (arrow == nullptr) {
            break;
        }
        _arrows.emplace_back(arrow);
    }
    // No timeline exists yet, so this makes the hand transparent, whatever alpha the template gave
    // it.
    Hide();
}

void UILevelTutorialHandWidget::ActivateStep(const LevelTutorialStepData& step) {
    Subscribe(step);
    PlayHandTween(step);
}

void UILevelTutorialHandWidget::FinishStep(const LevelTutorialStepData&) {
    Unsubscribe();
    StopHandTween();
    _containerShown = false;
    Apply();
}

// Keeps the timeline, so ResumeStep can play the same step again. Apply returns early while paused
// and leaves the arrows alone, which is why they are cleared here.
void UILevelTutorialHandWidget::PauseStep() {
    _containerShown = false;
    ClearArrows();
    _paused = true;
    Apply();
}

void UILevelTutorialHandWidget::ResumeStep() {
    _containerShown = true;
    _paused = false;
    // The sequence starts again from its beginning; the time spent paused is not carried over.
    if (_clock != nullptr) {
        _startTime = _clock->Time();
    }
    Apply();
}

void UILevelTutorialHandWidget::Finish(bool) {
    Unsubscribe();
    StopHandTween();
    _containerShown = false;
    Apply();
}

void UILevelTutorialHandWidget::Hide() {
    _containerShown = false;
    Apply();
}

// Sources must not be null and must live until Unsubscribe, because the list keeps raw pointers to
// them.
void UILevelTutorialHandWidget::Subscribe(const LevelTutorialStepData& step) {
    // Drops the handlers of a step that was replaced without FinishStep; otherwise its buildings
    // would still switch this hand.
    Unsubscribe();
    for (Building* source : step.Source) {
        const platform::SubscriptionId id =
            source->SelectedStateChanged.Subscribe([this](Building&, bool selected) {
                _containerShown = !selected;
                Apply();
            });
        _sourceSubscriptions.emplace_back(source, id);
    }
}

void UILevelTutorialHandWidget::Unsubscribe() {
    for (auto& [source, id] : _sourceSubscriptions) {
        source->SelectedStateChanged.Unsubscribe(id);
    }
    _sourceSubscriptions.clear();
}

void UILevelTutorialHandWidget::PlayHandTween(const LevelTutorialStepData& step) {
    // Comes before the checks, so a step without a hand also ends the previous sequence; the next
    // Apply then makes the hand transparent.
    StopHandTween();
    if (!step.IsShowHandTutorial || step.Source.empty() || step.Target == nullptr || _draw == nullptr) {
        return;
    }
    // The sequence runs over world points, projected every frame: the camera may still be moving to
    // the stage when a step starts, and the window may change its size.
    std::vector<glm::vec2> sources;
    for (const Building* source : step.Source) {
        sources.push_back(source->Position2D());
    }
    _timeline.emplace(sources, step.Target->Position2D(), _timings);
    _startTime = _clock != nullptr ? _clock->Time() : 0.0;
    _paused = false;
    _containerShown = true;
    // Five sources with eight arrows use five; ten sources use eight.
    _arrowsInUse = std::min(static_cast<int>(sources.size()), static_cast<int>(_arrows.size()));
    // Each arrow starts without length on its source, turned towards the next place the hand goes.
    const platform::Camera& camera = _draw->MainCamera();
    for (int i = 0; i < _arrowsInUse; ++i) {
        if (UILevelTutorialArrowItem* arrow = _arrows[static_cast<std::size_t>(i)].Get()) {
            const std::size_t next = static_cast<std::size_t>(i) + 1;
            // With sources A and B and target T, arrow 0 turns towards B and arrow 1 towards T.
            const glm::vec2 ahead = next < sources.size() ? sources[next] : step.Target->Position2D();
            arrow->ResetArrowItemSizeDelta();
            arrow->RotateArrowItem(camera.WorldToScreen(sources[static_cast<std::size_t>(i)]),
                                   camera.WorldToScreen(ahead));
        }
    }
    Apply();
}

void UILevelTutorialHandWidget::StopHandTween() {
    _timeline.reset();
    _paused = false;
    ClearArrows();
}

void UILevelTutorialHandWidget::ClearArrows() {
    // A standard exception while resetting an arrow is logged and goes no further, so the count
    // below is still set to zero and the caller finishes its own steps.
    try {
        for (const auto& ref : _arrows) {
            if (UILevelTutorialArrowItem* arrow = ref.Get()) {
                arrow->ResetArrowItemSizeDelta();
                arrow->GetGameObject().SetActive(false);
            }
        }
    } catch (const std::exception& exception) {
        platform::Log::Error("UILevelTutorialHandWidget", "ClearArrows", exception.what());
    }
    _arrowsInUse = 0;
}

void UILevelTutorialHandWidget::Update() {
    Apply();
}

// Source subscriptions stay in place here; they end with the step, with the next Subscribe or in
// OnDestroy.
void UILevelTutorialHandWidget::OnDisable() {
    StopHandTween();
}

void UILevelTutorialHandWidget::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    Unsubscribe();
}

void UILevelTutorialHandWidget::Apply() {
    platform::GameObject* hand = _hand.Get();
    if (hand == nullptr) {
        return;
    }
    auto* group = hand->GetComponent<platform::CanvasGroup>();
    if (!_timeline || _paused) {
        if (group != nullptr) {
            group->SetAlpha(0.0f);
        }
        return;
    }
    // Subtracted as doubles and narrowed afterwards, so a large clock value costs no precision: a
    // start at 100.0 and a clock at 102.5 give 2.5.
    const float time = static_cast<float>((_clock != nullptr ? _clock->Time() : 0.0) - _startTime);
    // The draw queue needs no check here, as PlayHandTween creates a timeline only when there is
    // one.
    const platform::Camera& camera = _draw->MainCamera();
    const LevelTutorialHandTimeline::Frame frame = _timeline->HandAt(time);
    auto* rect = hand->GetComponent<platform::RectTransform>();
    if (rect != nullptr) {
        rect->SetPosition(camera.WorldToScreen(frame.HandPosition));
    }
    hand->GetTransform().SetLocalScale({frame.HandScale, frame.HandScale});
    if (group != nullptr) {
        group->SetAlpha(_containerShown ? frame.HandAlpha : 0.0f);
    }
    for (int i = 0; i < static_cast<int>(_arrows.size()); ++i) {
        UILevelTutorialArrowItem* arrow = _arrows[static_cast<std::size_t>(i)].Get();
        if (arrow == nullptr) {
            continue;
        }
        const LevelTutorialHandTimeline::Arrow state =
            i < _arrowsInUse ? _timeline->ArrowAt(i, time) : LevelTutorialHandTimeline::Arrow{};
        // The projection scales evenly, so the angle holds on the screen.
        const float length = state.Length * camera.PixelsPerUnit();
        // Arrows of half a pixel or less stay off. At 40 pixels per unit, a length of 0.01 is 0.4
        // pixels and hidden, while 0.02 is 0.8 and shown.
        const bool visible = state.Visible && _containerShown && length > 0.5f;
        arrow->GetGameObject().SetActive(visible);
        if (visible) {
            arrow->SetArrow(camera.WorldToScreen(state.Origin), state.RotationDegrees, length);
        }
    }
}

}  // namespace brevok::Gameplays
