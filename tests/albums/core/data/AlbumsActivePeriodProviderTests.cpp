/*
 * Moves the rig's clock around a generated album and checks when TryGetActiveEndTime reports it as
 * running and which end time it writes. The result and the end time are separate answers: an album
 * that ran out still has an end, while a missing or expired one gives the minimum date.
 */
#include "albums/core/data/AlbumsActivePeriodProvider.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/support/AlbumsCoreRig.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

app::DateTime Local(int day, int hour, int minute, int second) {
    return app::DateTime::FromParts(2025, 3, day, hour, minute, second, 0, app::DateTimeKind::Local);
}

TEST(AlbumsActivePeriodProvider, AlbumOfSevenDaysRunsUntilTheSameTimeAWeekLater) {
    // The final 7 is the duration in days: a start on 1 March at 10:00 ends on 8 March at 10:00.
    AlbumsCoreRig rig(MakeConfig(6, 9), MakeContainer(4, 4, {5, 2, 1, 1, 0}, 7));
    rig.Start();
    (void)rig.Get<AlbumGeneratorController>().GenerateRuntimeData(Local(1, 10, 0, 0));
    const auto& period = rig.Get<AlbumsActivePeriodProvider>();
    struct Case {
        app::DateTime now;
        bool active;
    };
    // The end is exclusive: 09:59:59 on the last day is still active, 10:00:00 is not.
    for (const Case& c : {Case{Local(1, 10, 0, 0), true}, Case{Local(8, 9, 59, 59), true},
                          Case{Local(8, 10, 0, 0), false}, Case{Local(20, 0, 0, 0), false}}) {
        rig.clock.now = c.now;
        app::DateTime end;

        EXPECT_EQ(period.TryGetActiveEndTime(end), c.active) << c.now.Day() << " " << c.now.Hour();
        // Holds for the inactive cases too, so a false result does not mean that the end time is
        // unset.
        EXPECT_EQ(end, Local(8, 10, 0, 0));
    }
}

TEST(AlbumsActivePeriodProvider, NoRunningAlbumGivesFalseAndTheMinimumEnd) {
    AlbumsCoreRig rig;
    rig.Start();
    const auto& period = rig.Get<AlbumsActivePeriodProvider>();
    // An arbitrary date other than the minimum, so the check shows that the call really wrote the
    // value.
    app::DateTime end = Local(1, 1, 1, 1);

    EXPECT_FALSE(period.TryGetActiveEndTime(end));
    EXPECT_EQ(end, app::DateTime::MinValue());

    (void)rig.Get<AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);
    // The clock still stands at the album's start, so only the expired flag can make the album
    // inactive here.
    rig.Get<AlbumsCurrentRuntimeDataController>().SetExpiredState(true, true);
    end = Local(1, 1, 1, 1);

    EXPECT_FALSE(period.TryGetActiveEndTime(end));
    EXPECT_EQ(end, app::DateTime::MinValue());
}

}  // namespace
