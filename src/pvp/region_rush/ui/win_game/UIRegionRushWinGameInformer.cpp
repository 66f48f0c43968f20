/*
 * Plays a short level step on the win screen, driven by a timer of its own. Awake hooks up one
 * start signal; when it comes, OnStartSignal decides whether this win shows, writes the old level
 * and sets _elapsed to zero. Update then advances _elapsed and raises the two animation events,
 * which write the new level and hide the informer. _elapsed is also the running flag: below zero
 * means nothing is playing.
 */
#include "pvp/region_rush/ui/win_game/UIRegionRushWinGameInformer.h"

#include <string>

#include "app/components/AnimatorEventsHandler.h"
#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"

namespace brevok::RegionRush::UI::WinGame {

namespace {
constexpr std::string_view ChangeLevel = "change_level";
constexpr std::string_view Completed = "completed";
}  // namespace

void UIRegionRushWinGameInformer::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushWinGameInformer>(registry, "UIRegionRushWinGameInformer")
        .Field("useUiAnimator", &UIRegionRushWinGameInformer::_useUiAnimator)
        .Field("uiAnimator", &UIRegionRushWinGameInformer::_uiAnimator)
        .Field("parentAnimatorEventsHandler", &UIRegionRushWinGameInformer::_parentAnimatorEventsHandler)
        .Field("showAnimationStartTrigger", &UIRegionRushWinGameInformer::_showAnimationStartTrigger)
        .Field("levelText", &UIRegionRushWinGameInformer::_levelText)
        .Field("canvasGroup", &UIRegionRushWinGameInformer::_canvasGroup)
        .Field("changeLevelTime", &UIRegionRushWinGameInformer::_changeLevelTime)
        .Field("duration", &UIRegionRushWinGameInformer::_duration);
}

void UIRegionRushWinGameInformer::Construct(RegionRushProvider& provider, platform::ISettingsStore& store) {
    _regionRushProvider = &provider;
    _store = &store;
}

// Listens to one source only, picked by _useUiAnimator; the parent handler is ignored while the
// view is in use.
void UIRegionRushWinGameInformer::Awake() {
    if (_useUiAnimator) {
        // Without a view named, the screen the informer sits on.
        if (!_uiAnimator) {
            // The view found is stored in the field, so OnDestroy unsubscribes from the same one.
            _uiAnimator =
                platform::Ref<platform::View>(GetGameObject().GetComponentInParent<platform::View>());
        }
        if (platform::View* view = _uiAnimator.Get()) {
            _showFinished = view->ShowFinished.Subscribe([this] { OnStartSignal(); });
        }
    } else if (app::AnimatorEventsHandler* parent = _parentAnimatorEventsHandler.Get()) {
        _parentEvent = parent->StringReceived.Subscribe([this](const std::string& event) {
            if (event == _showAnimationStartTrigger) {
                OnStartSignal();
            }
        });
    }
}

// The handlers capture this, so they must be removed before the component goes.
void UIRegionRushWinGameInformer::OnDestroy() {
    if (platform::View* view = _uiAnimator.Get()) {
        view->ShowFinished.Unsubscribe(_showFinished);
    }
    if (app::AnimatorEventsHandler* parent = _parentAnimatorEventsHandler.Get()) {
        parent->StringReceived.Unsubscribe(_parentEvent);
    }
}

// Enabling always starts hidden and idle, so a step cut short by disabling does not resume.
void UIRegionRushWinGameInformer::OnEnable() {
    SetShown(false);
}

// Hiding also stops the timer. Showing does not start it; OnStartSignal does that itself.
void UIRegionRushWinGameInformer::SetShown(bool shown) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
    if (!shown) {
        _elapsed = -1.0f;
    }
}

// The ids matter only once the stage is no longer started. With stage 5 collectable and 4 stored
// the win shows; with 5 stored, later wins do not, until another stage starts or becomes
// collectable.
bool UIRegionRushWinGameInformer::ShouldShow(bool active, bool started, bool collectable, int shownStageId,
                                             int stageId) {
    return active && (started || (collectable && shownStageId != stageId));
}

void UIRegionRushWinGameInformer::OnStartSignal() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    const bool started = _regionRushProvider->IsSystemStarted();
    const bool collectable = _regionRushProvider->CanCollectStageRewards();
    const int stageId = _regionRushProvider->GetUniqueStageId();
    if (!ShouldShow(_regionRushProvider->IsSystemActive(), started, collectable,
                    _store->GetInt(region_rush_last_unique_stage_id_shown_on_win, 0), stageId)) {
        return;
    }
    SetShown(true);
    _elapsed = 0.0f;
    _levelChanged = false;
    const int level = _regionRushProvider->GetWinStreakLevel();
    // The level before the win is derived, not remembered: at level 3 the text starts as "2" and
    // change_level turns it into "3".
    if (platform::Text* text = _levelText.Get()) {
        text->SetText(std::to_string(level - 1));
    }
    // Only the win that completes a stage is recorded; wins during a running stage leave the
    // stored id alone. It is saved as the step begins, so leaving the screen early does not bring
    // it back.
    if (!started && collectable) {
        _store->SetInt(region_rush_last_unique_stage_id_shown_on_win, stageId);
        _store->Save();
    }
    platform::Log::Info("UIRegionRushWinGameInformer", "OnStartSignal",
                        "race level " + std::to_string(level - 1) + " -> " + std::to_string(level));
}

// Asks the provider for the level again instead of using the one read at the start signal. Other
// event names are ignored.
void UIRegionRushWinGameInformer::OnAnimationEvent(const std::string& event) {
    if (event == ChangeLevel) {
        if (platform::Text* text = _levelText.Get(); text != nullptr && _regionRushProvider != nullptr) {
            text->SetText(std::to_string(_regionRushProvider->GetWinStreakLevel()));
        }
    } else if (event == Completed) {
        SetShown(false);
    }
}

void UIRegionRushWinGameInformer::Update() {
    if (_elapsed < 0.0f) {
        return;
    }
    // The informer's own animation: the level steps up mid-way and the informer hides at its end.
    _elapsed += GetScene().Manager().Loop().GetClock().UnscaledDeltaTime();
    // With the default times and frames of 0.5 s, the level changes at 1.0 and the informer hides
    // at 2.0. One frame of 2.5 s raises both events, still in this order. The flag keeps the
    // change from repeating on later frames.
    if (!_levelChanged && _elapsed >= _changeLevelTime) {
        _levelChanged = true;
        OnAnimationEvent(std::string(ChangeLevel));
    }
    // Completed sets _elapsed back below zero, so it is raised once per step.
    if (_elapsed >= _duration) {
        OnAnimationEvent(std::string(Completed));
    }
}

}  // namespace brevok::RegionRush::UI::WinGame
