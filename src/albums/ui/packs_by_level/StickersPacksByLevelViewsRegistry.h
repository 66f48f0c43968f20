// The packs-by-wins views on screen. A view that joins is shown with the current progress when an
// album with packs-by-wins data is running, else hidden. Every view is refreshed the same way when
// the saved album has loaded (DataLoaded) and when a new album is set (DataUpdated(true)); ordinary
// album updates (DataUpdated(false)) leave them to the window, which animates them. Listens from
// Initialize to Dispose. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumsCurrentRuntimeDataController;
}

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelWinsRuntimeDataController;
class UIStickersPacksByLevel;

class StickersPacksByLevelViewsRegistry final : public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<AlbumsCurrentRuntimeDataController&,
                                        const StickersPacksByLevelWinsRuntimeDataController&>;
    StickersPacksByLevelViewsRegistry(AlbumsCurrentRuntimeDataController& current,
                                      const StickersPacksByLevelWinsRuntimeDataController& runtimeData)
        : _current(current), _runtimeData(runtimeData) {}
    StickersPacksByLevelViewsRegistry(const StickersPacksByLevelViewsRegistry&) = delete;
    StickersPacksByLevelViewsRegistry& operator=(const StickersPacksByLevelViewsRegistry&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The joined views in joining order.
    [[nodiscard]] const std::vector<UIStickersPacksByLevel*>& Views() const { return _views; }
    [[nodiscard]] int Count() const { return static_cast<int>(_views.size()); }
    // The view at index; out of range is a programmer mistake (asserted).
    [[nodiscard]] UIStickersPacksByLevel& GetView(int index) const;
    // An album is running and its packs-by-wins data can be shown.
    [[nodiscard]] bool IsShouldShow() const;

    // Adds the view (once) and shows or hides it.
    void Register(UIStickersPacksByLevel& view);
    void Unregister(UIStickersPacksByLevel& view);

private:
    void RefreshViews();
    void Refresh(UIStickersPacksByLevel& view);

    AlbumsCurrentRuntimeDataController& _current;
    const StickersPacksByLevelWinsRuntimeDataController& _runtimeData;
    std::vector<UIStickersPacksByLevel*> _views;
    platform::SubscriptionId _loaded = 0;
    platform::SubscriptionId _updated = 0;
    bool _subscribed = false;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
