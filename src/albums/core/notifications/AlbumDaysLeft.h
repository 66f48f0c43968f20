// The days an album has left at a time, as the expiry reminders count them: its duration less the
// fractional days since the midnight of its start day, so they see the end up to a day before the
// album's exact end.
#pragma once

#include "app/time/DateTime.h"

namespace brevok::App::Albums {

class AlbumRuntimeData;
class AlbumsConfigProvider;

class AlbumDaysLeft final {
public:
    // The album's row (with its fallback) gives the duration.
    [[nodiscard]] static double At(const AlbumsConfigProvider& config, const AlbumRuntimeData& album,
                                   const app::DateTime& time);
};

}  // namespace brevok::App::Albums
