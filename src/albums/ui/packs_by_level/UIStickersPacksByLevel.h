// A packs-by-wins view on the main menu: the bar and counter of the progress towards the next pack,
// shown or hidden through its container's alpha by StickersPacksByLevelViewsRegistry, which it
// joins once both injected and enabled (whichever comes last) and leaves when disabled. The window
// drives its animations:
//  - AnimateViewDataAsync bumps the bump target up by the config's Bump.Strength, runs the bar
//    from the shown wins to the wins, and bumps back;
//  - PlayBumpAndHideAsync lets the animator play until its "completed" event, then hides;
//  - ShowAndPlayBumpAsync shows the given (next) target at once and plays the animator the same way.
// Disabling or destroying the view stops a running bump and leaves the bump target at scale 1; an
// animation of a view disabled or destroyed meanwhile ends quietly (a hide still hides a live view),
// so a caller waiting on several views goes on with the others. Template fields: "eventsPerformer"
// (AsyncAnimatorEventsPerformer), "containerCanvasGroup" (CanvasGroup), "progressWidget"
// (UIStickersPacksByLevelProgressWidget), "bumpTarget" (node).
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "albums/core/packs_by_level/StickersPacksByLevelViewData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::StickersPacksByLevel {

class AsyncAnimatorEventsPerformer;
class StickersPacksByLevelViewsRegistry;
class UIStickersPacksByLevelProgressWidget;
struct StickersPacksByLevelViewConfig;

class UIStickersPacksByLevel final : public platform::Component {
public:
    static constexpr std::string_view CompletedAnimationEvent = "completed";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(StickersPacksByLevelViewsRegistry& registry, const StickersPacksByLevelViewConfig& config);

    // Container alpha 1, then the view data at once.
    void Show(const StickersPacksByLevelViewData& viewData);
    // Container alpha 0.
    void Hide();
    void SetVisibleState(bool visible);
    [[nodiscard]] bool IsVisible() const;

    // The bump target's centre in world units; (0, 0) without a bump target.
    [[nodiscard]] glm::vec2 BumpPosition() const;

    // The shown wins (the shown count while wins wait to be presented, else the wins while below
    // the target, else the shown count) over the target, without animation.
    void SetViewDataInstant(const StickersPacksByLevelViewData& viewData);
    platform::Task<void> AnimateViewDataAsync(StickersPacksByLevelViewData viewData);
    platform::Task<void> PlayBumpAndHideAsync(StickersPacksByLevelViewData viewData);
    platform::Task<void> ShowAndPlayBumpAsync(StickersPacksByLevelViewData viewData);

    [[nodiscard]] UIStickersPacksByLevelProgressWidget* ProgressWidget() const {
        return _progressWidget.Get();
    }
    [[nodiscard]] bool IsBumping() const { return _bumpTween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryRegister();
    void StopBumpTween();
    // False when the view was disabled or destroyed meanwhile.
    platform::Task<bool> BumpToAsync(glm::vec2 scale);
    // False when the view was destroyed meanwhile.
    platform::Task<bool> WaitForCompletedAsync();

    platform::Ref<AsyncAnimatorEventsPerformer> _eventsPerformer;
    platform::Ref<platform::CanvasGroup> _containerCanvasGroup;
    platform::Ref<UIStickersPacksByLevelProgressWidget> _progressWidget;
    platform::Ref<platform::GameObject> _bumpTarget;
    StickersPacksByLevelViewsRegistry* _registry = nullptr;
    const StickersPacksByLevelViewConfig* _config = nullptr;
    bool _isInjected = false;
    bool _inEnabled = false;
    bool _isRegistered = false;
    platform::Tween _bumpTween;
    // Cancelled when the view is disabled (renewed when it is enabled again) or destroyed.
    platform::CancellationTokenSource _activeLifetime;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
