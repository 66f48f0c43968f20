// The fill of the rank bar: a filled image whose fill amount is the progress through the stage on
// screen (0 to 1). Template field "progressBar": the image (empty: the one on this object).
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class Image;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class UICoreUpgradesProgressView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens);

    // Fill amount = progress (clamped to 0..1 by the image).
    void SetProgress(float progress);
    // Tweens the fill to targetProgress; a cancellation stops it where it stands and ends the task
    // cancelled.
    platform::Task<> SetProgressAnimated(float targetProgress, float duration, platform::Ease ease,
                                         platform::CancellationToken token = {});
    [[nodiscard]] float Progress() const;

    platform::Ref<platform::Image> _progressBar;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::TweenManager* _tweens = nullptr;
    platform::Tween _tween;
};

}  // namespace brevok::CoreUpgrades
