// Whether an album runs now and when it ends: the current album's start plus its row's days (the
// row found with its fallback), while the feature is initialised and on and the album not marked
// expired. "Now" is the local clock of IDateTimeProvider.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::Albums {

class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsSystem;

class AlbumsActivePeriodProvider final {
public:
    using Inject = platform::di::Inject<const AlbumsSystem&, const AlbumsConfigProvider&,
                                        const AlbumsCurrentRuntimeDataController&,
                                        const Dravik::AppInfo::IDateTimeProvider&>;
    AlbumsActivePeriodProvider(const AlbumsSystem& system, const AlbumsConfigProvider& configProvider,
                               const AlbumsCurrentRuntimeDataController& runtimeData,
                               const Dravik::AppInfo::IDateTimeProvider& dateTime)
        : _system(system),
          _configProvider(configProvider),
          _runtimeDataController(runtimeData),
          _dateTimeProvider(dateTime) {}
    AlbumsActivePeriodProvider(const AlbumsActivePeriodProvider&) = delete;
    AlbumsActivePeriodProvider& operator=(const AlbumsActivePeriodProvider&) = delete;

    // True while now is before the album's end (endTime = start + duration). Without a running album
    // (not initialised, switched off, none, or marked expired) endTime is the minimum date-time and
    // the result false; after the end the result is false and endTime keeps the end.
    [[nodiscard]] bool TryGetActiveEndTime(app::DateTime& endTime) const;
    // The current album's end (start + its row's days), whatever its state.
    [[nodiscard]] app::DateTime GetEndTime() const;

private:
    const AlbumsSystem& _system;
    const AlbumsConfigProvider& _configProvider;
    const AlbumsCurrentRuntimeDataController& _runtimeDataController;
    const Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::App::Albums
