/*
 * Keeps a list of joined views and shows or hides them by one rule: an album is running and its
 * progress yields view data. Joining refreshes just that view, while album events refresh the
 * whole list. The list holds plain pointers and owns nothing, so a view must unregister before it
 * is destroyed.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelViewsRegistry.h"

#include <algorithm>
#include <cassert>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs_by_level/StickersPacksByLevelWinsRuntimeDataController.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"

namespace brevok::App::Albums::StickersPacksByLevel {

void StickersPacksByLevelViewsRegistry::Initialize() {
    // Drops earlier subscriptions first, so a repeated Initialize does not refresh the views twice
    // per event. On the first call it does nothing.
    Dispose();
    _subscribed = true;
    _loaded = _current.DataLoaded.Subscribe([this] { RefreshViews(); });
    _updated = _current.DataUpdated.Subscribe([this](bool isNewData) {
        if (isNewData) {
            RefreshViews();
        }
    });
}

void StickersPacksByLevelViewsRegistry::Dispose() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _current.DataLoaded.Unsubscribe(_loaded);
    _current.DataUpdated.Unsubscribe(_updated);
}

UIStickersPacksByLevel& StickersPacksByLevelViewsRegistry::GetView(int index) const {
    assert(index >= 0 && index < Count() && "StickersPacksByLevelViewsRegistry->GetView: index out of range");
    return *_views[static_cast<std::size_t>(index)];
}

bool StickersPacksByLevelViewsRegistry::IsShouldShow() const {
    StickersPacksByLevelViewData viewData;
    return _current.HasCurrentAlbumRuntimeData() && _runtimeData.TryGetViewData(viewData);
}

void StickersPacksByLevelViewsRegistry::Register(UIStickersPacksByLevel& view) {
    // A view that joins again gets no second entry but is still refreshed below.
    if (std::find(_views.begin(), _views.end(), &view) == _views.end()) {
        _views.push_back(&view);
    }
    Refresh(view);
}

void StickersPacksByLevelViewsRegistry::Unregister(UIStickersPacksByLevel& view) {
    // The others keep their order, so when the first view leaves, the next one becomes index 0. A
    // view that never joined changes nothing.
    _views.erase(std::remove(_views.begin(), _views.end(), &view), _views.end());
}

void StickersPacksByLevelViewsRegistry::RefreshViews() {
    // Walks the live list, so Show and Hide must not register or unregister views.
    for (UIStickersPacksByLevel* view : _views) {
        Refresh(*view);
    }
}

void StickersPacksByLevelViewsRegistry::Refresh(UIStickersPacksByLevel& view) {
    StickersPacksByLevelViewData viewData;
    if (_current.HasCurrentAlbumRuntimeData() && _runtimeData.TryGetViewData(viewData)) {
        view.Show(viewData);
    } else {
        view.Hide();
    }
}

}  // namespace brevok::App::Albums::StickersPacksByLevel
