// The offers' view of the albums: the albums' start, the current album's loaded, updated and
// expired events, and the running album's end. Subscribes when built, so it must be built before
// the albums start (bound eagerly).
#pragma once

#include "offers/trackers/IOffersAlbumsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumsActivePeriodProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsSystem;
}  // namespace brevok::App::Albums

namespace project {

class AlbumsOffersProvider final : public brevok::OfferSystem::IOffersAlbumsProvider {
public:
    using Interfaces = platform::di::Interfaces<brevok::OfferSystem::IOffersAlbumsProvider>;
    using Inject = platform::di::Inject<brevok::App::Albums::AlbumsSystem&,
                                        brevok::App::Albums::AlbumsCurrentRuntimeDataController&,
                                        const brevok::App::Albums::AlbumsActivePeriodProvider&>;
    AlbumsOffersProvider(brevok::App::Albums::AlbumsSystem& system,
                         brevok::App::Albums::AlbumsCurrentRuntimeDataController& current,
                         const brevok::App::Albums::AlbumsActivePeriodProvider& period);
    ~AlbumsOffersProvider() override;
    AlbumsOffersProvider(const AlbumsOffersProvider&) = delete;
    AlbumsOffersProvider& operator=(const AlbumsOffersProvider&) = delete;

    bool TryGetActiveEndTime(app::DateTime& end) const override;

private:
    brevok::App::Albums::AlbumsSystem& _system;
    brevok::App::Albums::AlbumsCurrentRuntimeDataController& _current;
    const brevok::App::Albums::AlbumsActivePeriodProvider& _period;
    platform::SubscriptionId _initialized = 0;
    platform::SubscriptionId _dataLoaded = 0;
    platform::SubscriptionId _dataUpdated = 0;
    platform::SubscriptionId _expired = 0;
};

}  // namespace project
