// The packs-by-wins bar: a slider (an image's fill) and a "{wins}/{target}" counter. The counter is
// not clamped (more wins than the target read, say, 5/3); the bar shows wins / target and is empty
// for a target below 1. SetData shows values at once; AnimateDataAsync counts and fills from one
// value to another with the view config's Counter and Progress settings (their defaults before the
// widget is injected). A running animation is stopped where it stands by the next SetData or
// animation, by disabling the widget, and by its destruction; none of these reaches the awaiting
// caller as an error. Template fields: "progressSlider" (Image), "counterText" (Text).
#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::StickersPacksByLevel {

struct StickersPacksByLevelViewConfig;
struct StickersPacksByLevelViewData;

class UIStickersPacksByLevelProgressWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const StickersPacksByLevelViewConfig& config);

    // wins / target as the bar's value; 0 for a target below 1.
    [[nodiscard]] static float ProgressOf(int currentWins, int targetWins);

    void SetData(int currentWins, int targetWins);
    // The view data's wins and target.
    void SetData(const StickersPacksByLevelViewData& viewData);
    // From the shown wins to the wins, over the target.
    platform::Task<void> AnimateDataAsync(const StickersPacksByLevelViewData& viewData);
    platform::Task<void> AnimateDataAsync(int fromWins, int toWins, int targetWins);

    [[nodiscard]] bool IsAnimating() const { return _progressTween.IsActive(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopProgressTween();
    void Write(int wins, int targetWins);

    platform::Ref<platform::Image> _progressSlider;
    platform::Ref<platform::Text> _counterText;
    const StickersPacksByLevelViewConfig* _config = nullptr;
    platform::Sequence _progressTween;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
