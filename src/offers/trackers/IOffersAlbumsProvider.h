// What offer conditions read of the sticker albums: when the feature finished starting, when the
// current album's data was loaded, set or updated (true: a new album was generated) or expired,
// and the running album's end. Until the albums land the app binds NoOffersAlbumsProvider.
#pragma once

#include "app/time/DateTime.h"
#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class IOffersAlbumsProvider {
public:
    virtual ~IOffersAlbumsProvider() = default;

    // The running album's end in local time; false (end the zero value) while the feature is not
    // initialised or enabled, no album exists or it is marked expired, or its end has passed.
    virtual bool TryGetActiveEndTime(app::DateTime& end) const = 0;

    platform::Event<> Initialized;
    platform::Event<> DataLoaded;
    platform::Event<bool> DataUpdated;
    platform::Event<> Expired;
};

// No album ever runs: TryGetActiveEndTime is always false and no event is raised.
class NoOffersAlbumsProvider final : public IOffersAlbumsProvider {
public:
    bool TryGetActiveEndTime(app::DateTime& end) const override {
        end = app::DateTime();
        return false;
    }
};

}  // namespace brevok::OfferSystem
