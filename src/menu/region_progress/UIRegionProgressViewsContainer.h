// The registry of the region progress views that are enabled now, in registration order. A view
// registers while it is enabled; the view controller draws and animates every registered view.
// Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"

namespace brevok::RegionProgress {

class IRegionProgressView;

class UIRegionProgressViewsContainer final {
public:
    UIRegionProgressViewsContainer() = default;
    UIRegionProgressViewsContainer(const UIRegionProgressViewsContainer&) = delete;
    UIRegionProgressViewsContainer& operator=(const UIRegionProgressViewsContainer&) = delete;

    [[nodiscard]] const std::vector<IRegionProgressView*>& ActiveViews() const { return _activeViews; }

    // Appends view, then raises Registered.
    void RegisterView(IRegionProgressView& view);
    // Removes the first occurrence of view (none: nothing removed), then raises Unregistered.
    void UnregisterView(IRegionProgressView& view);

    platform::Event<IRegionProgressView&> Registered;
    platform::Event<IRegionProgressView&> Unregistered;

private:
    std::vector<IRegionProgressView*> _activeViews;
};

}  // namespace brevok::RegionProgress
