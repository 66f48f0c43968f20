// The win screen's region rush step: after a won battle that counted for the race, the player's
// race level steps from its value before the win to the new one. It shows after every win while a
// stage runs, and once more for the win that completes a stage (the stage id is stored under
// "region_rush_last_unique_stage_id_shown_on_win"), never while the race is inactive or waiting.
// The start signal is the screen view's show finish (useUiAnimator) or the parent events' trigger.
// Its own animation: "change_level" at changeLevelTime, "completed" at duration. Template fields:
// useUiAnimator, uiAnimator, parentAnimatorEventsHandler, showAnimationStartTrigger, levelText,
// canvasGroup, changeLevelTime, duration.
#pragma once

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ISettingsStore;
class Text;
class View;
}  // namespace platform
namespace app {
class AnimatorEventsHandler;
}
namespace brevok::RegionRush {
class RegionRushProvider;
}

namespace brevok::RegionRush::UI::WinGame {

class UIRegionRushWinGameInformer final : public platform::Component {
public:
    static constexpr const char* region_rush_last_unique_stage_id_shown_on_win =
        "region_rush_last_unique_stage_id_shown_on_win";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, platform::ISettingsStore& store);

    // Whether a win shows: active and (started, or rewards waiting for a stage whose completing win was
    // not shown yet).
    [[nodiscard]] static bool ShouldShow(bool active, bool started, bool collectable, int shownStageId,
                                         int stageId);
    // The start signal: shows when the won battle counted (see above).
    void OnStartSignal();
    // The informer's own animation events.
    void OnAnimationEvent(const std::string& event);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    bool _useUiAnimator = true;
    platform::Ref<platform::View> _uiAnimator;
    platform::Ref<app::AnimatorEventsHandler> _parentAnimatorEventsHandler;
    std::string _showAnimationStartTrigger;
    platform::Ref<platform::Text> _levelText;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _changeLevelTime = 0.6f;
    float _duration = 2.0f;

    RegionRushProvider* _regionRushProvider = nullptr;
    platform::ISettingsStore* _store = nullptr;
    float _elapsed = -1.0f;
    bool _levelChanged = false;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _parentEvent = 0;
};

}  // namespace brevok::RegionRush::UI::WinGame
