// The fill of a region bar: an image whose fill amount is the region's fill fraction. Template
// field: progressFillImage (node path of the image).
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

namespace brevok::RegionProgress {

class UIRegionProgressBar final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The fill amount; 0 when the bar has no image.
    [[nodiscard]] float Progress() const;
    void SetProgress(float progress);
    // Sets the fill to from and moves it to to over duration seconds; a cancel, or the bar's
    // destruction, stops it where it stands.
    platform::Task<> PlayProgressAnimationAsync(float from, float to, float duration, platform::CancellationToken token);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _progressFillImage;
    platform::CancellationTokenSource _destroyed;
};

}  // namespace brevok::RegionProgress
