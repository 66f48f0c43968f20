// A place in a menu screen that shows at most one region bar and plays the animation steps on it.
// The region progress view component is the game's; the display flow sees views only through this.
// Every step completes at once when the view has no bar and ends with OperationCanceledError when
// its token is canceled. Main thread only.
#pragma once

#include "menu/region_progress/RegionProgressDataContainer.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::RegionProgress {

class UIRegionProgressBarFactory;
class UIRegionProgressBarLevelFactory;

class IRegionProgressView {
public:
    virtual ~IRegionProgressView() = default;

    // False once the view's object is destroyed.
    [[nodiscard]] virtual bool Exists() const = 0;
    // Hands the view the factories its bars and markers come from.
    virtual void Setup(UIRegionProgressBarFactory& barFactory, UIRegionProgressBarLevelFactory& levelFactory) = 0;
    // Draws data at once: on the bar it has, else on a new bar.
    virtual void Show(const RegionProgressDataContainer& data) = 0;
    // Destroys the view's bar, when it has one.
    virtual void DespawnCurrentProgressBar() = 0;

    virtual platform::Task<> PlayProgressAnimationAsync(float fromProgress, float toProgress, float duration,
                                                        platform::CancellationToken token) = 0;
    virtual platform::Task<> PlayLevelCompletedAsync(int index, float duration, platform::CancellationToken token) = 0;
    virtual platform::Task<> PlayLevelCurrentAsync(int index, float duration, platform::CancellationToken token) = 0;
    // Cross-fades from the view's bar to a new bar for data; a view without a bar just gets one.
    virtual platform::Task<> PlayProgressBarChangeAsync(RegionProgressDataContainer data, float duration,
                                                        platform::CancellationToken token) = 0;
};

}  // namespace brevok::RegionProgress
