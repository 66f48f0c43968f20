/*
 * Passes four album events on to the offers and answers when the running album ends. The
 * constructor subscribes to the albums system and the current album's data, the lambdas raise this
 * object's own event of the same name, and the destructor takes the subscriptions back.
 */
#include "composition/albums/AlbumsOffersProvider.h"

#include "albums/core/data/AlbumsActivePeriodProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsSystem.h"

namespace project {

AlbumsOffersProvider::AlbumsOffersProvider(brevok::App::Albums::AlbumsSystem& system,
                                           brevok::App::Albums::AlbumsCurrentRuntimeDataController& current,
                                           const brevok::App::Albums::AlbumsActivePeriodProvider& period)
    : _system(system), _current(current), _period(period) {
    _initialized = _system.Initialized.Subscribe([this] { Initialized.Invoke(); });
    _dataLoaded = _current.DataLoaded.Subscribe([this] { DataLoaded.Invoke(); });
    _dataUpdated = _current.DataUpdated.Subscribe([this](bool isNewData) { DataUpdated.Invoke(isNewData); });
    _expired = _current.Expired.Subscribe([this] { Expired.Invoke(); });
}

// The lambdas hold this object's address, so each must be removed before it goes. The event
// sources are held by reference and must still be alive here.
AlbumsOffersProvider::~AlbumsOffersProvider() {
    _system.Initialized.Unsubscribe(_initialized);
    _current.DataLoaded.Unsubscribe(_dataLoaded);
    _current.DataUpdated.Unsubscribe(_dataUpdated);
    _current.Expired.Unsubscribe(_expired);
}

// Nothing is remembered here; the period is asked again on each call.
bool AlbumsOffersProvider::TryGetActiveEndTime(app::DateTime& end) const {
    return _period.TryGetActiveEndTime(end);
}

}  // namespace project
