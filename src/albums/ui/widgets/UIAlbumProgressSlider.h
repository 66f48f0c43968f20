// The album progress bar: a slider (an image's fill) with a "{collected}/{total}" counter and two
// looks, not completed and completed (canvas groups, exactly one opaque once a value is set).
//
// Progress is collected / total clamped to 0..1, and 0 for a total below 1; the bar is completed
// when total > 0 and collected >= total. SetData shows values at once and stops a running
// animation. DOSetData counts and fills from the last set collected count over duration, and only
// when the new values are completed fades the not-completed look out and then the completed look
// in (each over duration). However the animation ends (finished, its token cancelled, another set,
// the component disabled or destroyed), the bar is left showing the exact values of that set, unless a
// newer set has taken over the bar, whose values then stand.
// Template fields: "progressSlider" (Image), "counterText" (Text), "uncompleted", "completed"
// (CanvasGroup nodes).
#pragma once

#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

class UIAlbumProgressSlider final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] static float ProgressOf(int collectedCount, int totalCount);
    [[nodiscard]] static bool IsCompleted(int collectedCount, int totalCount);

    // Shows the values at once, stopping a running animation where it is.
    void SetData(int collectedCount, int totalCount);
    // Animates to the values (see above); an already cancelled token changes nothing.
    platform::Task<void> DOSetData(int collectedCount, int totalCount, float duration,
                                   platform::Ease progressEase, platform::CancellationToken token = {});

    [[nodiscard]] int CollectedCount() const { return _collectedCount; }
    [[nodiscard]] bool IsAnimating() const { return _progressCTS.has_value(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopAnimation();

    platform::Ref<platform::Image> _progressSlider;
    platform::Ref<platform::Text> _counterText;
    platform::Ref<platform::CanvasGroup> _uncompletedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _completedCanvasGroup;
    platform::Sequence _progressTween;
    std::optional<platform::CancellationTokenSource> _progressCTS;
    int _collectedCount = 0;
    // Counts the sets, so a superseded animation leaves the newer values alone.
    int _setNumber = 0;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::UI
