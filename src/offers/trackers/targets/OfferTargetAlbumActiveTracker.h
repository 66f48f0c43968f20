// Holds while "an album is running" (the albums give an end time) equals the config's status;
// evaluated at start and at each of the albums' four events.
#pragma once

#include <array>

#include "offers/trackers/BaseOfferTracker.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOffersAlbumsProvider;

class OfferTargetAlbumActiveTracker final : public BaseOfferTargetTracker<OfferTargetAlbumActiveConfig> {
public:
    using Inject = platform::di::Inject<IOffersAlbumsProvider&>;
    explicit OfferTargetAlbumActiveTracker(IOffersAlbumsProvider& albums)
        : BaseOfferTargetTracker("OfferTargetAlbumActiveTracker"), _albums(albums) {}
    ~OfferTargetAlbumActiveTracker() override { InternalStopTracking(); }

    [[nodiscard]] std::string GetDebugInfo() const override;

protected:
    void InternalStartTracking() override;
    void InternalStopTracking() override;

private:
    void Evaluate();

    IOffersAlbumsProvider& _albums;
    std::array<platform::SubscriptionId, 4> _subscriptions{};
};

}  // namespace brevok::OfferSystem
