/*
 * Keeps a list of non-owning view pointers and raises each event after the list has changed, so a
 * handler that reads ActiveViews sees the new state.
 */
#include "menu/region_progress/UIRegionProgressViewsContainer.h"

#include <algorithm>

namespace brevok::RegionProgress {

void UIRegionProgressViewsContainer::RegisterView(IRegionProgressView& view) {
    _activeViews.push_back(&view);
    Registered.Invoke(view);
}

void UIRegionProgressViewsContainer::UnregisterView(IRegionProgressView& view) {
    if (auto found = std::find(_activeViews.begin(), _activeViews.end(), &view); found != _activeViews.end()) {
        _activeViews.erase(found);
    }
    Unregistered.Invoke(view);
}

}  // namespace brevok::RegionProgress
