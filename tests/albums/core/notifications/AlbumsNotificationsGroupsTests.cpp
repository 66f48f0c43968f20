/*
 * Checks at which moments the three album reminders may be scheduled: packs waiting, album almost
 * expired, album expired. The fixture builds the groups by hand over the services of one started
 * rig, so a change made through the data, grant or pack services shows in the next
 * IsCanBeScheduled call. The two expiry groups follow the days left and the album's expired mark,
 * while the packs group follows the queue and the grant controller. No test schedules anything;
 * each asks for a yes or no at a given time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/grants/AlbumsAutoPackGrantController.h"
#include "albums/core/notifications/AlbumDaysLeft.h"
#include "albums/core/notifications/AlmostExpiredNotificationsGroup.h"
#include "albums/core/notifications/ExpiredNotificationsGroup.h"
#include "albums/core/notifications/HaveStickersPacksNotificationsGroup.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "app/time/DateTimeExtensions.h"
#include "platform/ui/Localization.h"

namespace albums_testing {
namespace {

using Albums::EStickerRarity;

app::DateTime At(int day, int hour, int minute = 0) {
    return app::DateTime::FromParts(2025, 3, day, hour, minute, 0, 0, app::DateTimeKind::Local);
}

class AlbumsNotificationsGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument is the album's length, 7 days, from which the days-left values below
        // are worked out.
        Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2, 1, 1, 0, 0}, 7);
        container.StickersPacksDataContainers().SetBalance(
            {MakePack("start", {EStickerRarity::COMMON}, 1), MakePack("daily", {EStickerRarity::COMMON}, 1)});
        rig = std::make_unique<AlbumsPacksRig>(MakeConfig(2, 4), std::move(container));
        rig->Start();
        auto& current = rig->Get<Albums::AlbumsCurrentRuntimeDataController>();
        auto& config = rig->Get<Albums::AlbumsConfigProvider>();
        // This group takes the queue storage and the grant controller instead of the config, since
        // it has to know both what is queued and what could be granted at the asked time.
        packs = std::make_unique<Albums::HaveStickersPacksNotificationsGroup>(
            groupConfig, localization, current, rig->Get<Albums::AlbumsStickerPackQueueStorage>(),
            rig->Get<Albums::AlbumsAutoPackGrantController>());
        almost = std::make_unique<Albums::AlmostExpiredNotificationsGroup>(groupConfig, localization, current,
                                                                           config);
        expired =
            std::make_unique<Albums::ExpiredNotificationsGroup>(groupConfig, localization, current, config);
    }

    // Declared before the groups, so it is destroyed after them. The groups are built from
    // services that the rig owns, and moving this member below them would end those services
    // first.
    std::unique_ptr<AlbumsPacksRig> rig;
    std::shared_ptr<Albums::AlbumsNotificationsGroupConfig> groupConfig =
        std::make_shared<Albums::AlbumsNotificationsGroupConfig>();
    platform::Localization localization;
    std::unique_ptr<Albums::HaveStickersPacksNotificationsGroup> packs;
    std::unique_ptr<Albums::AlmostExpiredNotificationsGroup> almost;
    std::unique_ptr<Albums::ExpiredNotificationsGroup> expired;
};

// The rig is started but no album is generated, so each group must cope with empty current data
// and answer no.
TEST_F(AlbumsNotificationsGroupsTest, NoAlbumSchedulesNothing) {
    EXPECT_FALSE(packs->IsCanBeScheduled(At(1, 12)));
    EXPECT_FALSE(almost->IsCanBeScheduled(At(1, 12)));
    EXPECT_FALSE(expired->IsCanBeScheduled(At(1, 12)));
}

TEST_F(AlbumsNotificationsGroupsTest, DaysLeftCountFromTheStartDaysMidnight) {
    rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(At(1, 18));
    const Albums::AlbumRuntimeData album =
        rig->Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    struct Case {
        app::DateTime at;
        double daysLeft;
        bool almostExpired;
        bool isExpired;
    };
    // A 7-day album from 1 March 18:00, which runs until 8 March 18:00.
    const Case cases[] = {
        {At(1, 18), 6.25, false, false}, {At(6, 23, 59), 1.0 + 1.0 / 1440.0, false, false},
        {At(7, 0), 1.0, true, false},    {At(7, 12), 0.5, true, false},
        {At(8, 0), 0.0, false, true},    {At(8, 17), -17.0 / 24.0, false, true},
    };
    for (const Case& c : cases) {
        const double daysLeft =
            Albums::AlbumDaysLeft::At(rig->Get<Albums::AlbumsConfigProvider>(), album, c.at);
        // Compared with a tolerance, as fractions such as 1/1440 of a day have no exact double
        // value. The cases at 1.0 and 0.0 also pin which side of each limit belongs to which
        // reminder.
        EXPECT_NEAR(daysLeft, c.daysLeft, 1e-6) << app::DateTimeExtensions::ToSerializableString(c.at);
        EXPECT_EQ(almost->IsCanBeScheduled(c.at), c.almostExpired)
            << app::DateTimeExtensions::ToSerializableString(c.at);
        EXPECT_EQ(expired->IsCanBeScheduled(c.at), c.isExpired)
            << app::DateTimeExtensions::ToSerializableString(c.at);
    }
}

TEST_F(AlbumsNotificationsGroupsTest, AlbumMarkedExpiredSchedulesNeitherExpiryReminder) {
    rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(At(1, 18));
    // Both times below would pass on days alone: 7 March 12:00 has 0.5 days left and 9 March 12:00
    // has -1.5. The mark has to override the day count in each group.
    rig->Get<Albums::AlbumsCurrentRuntimeDataController>().SetExpiredState(true, true);

    EXPECT_FALSE(almost->IsCanBeScheduled(At(7, 12)));
    EXPECT_FALSE(expired->IsCanBeScheduled(At(9, 12)));
}

TEST_F(AlbumsNotificationsGroupsTest, PacksReminderWaitsForAQueuedPackOrTheNextDailyOne) {
    rig->Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(At(1, 10));
    auto& current = rig->Get<Albums::AlbumsCurrentRuntimeDataController>();
    // The start pack is still to come.
    EXPECT_TRUE(packs->IsCanBeScheduled(At(1, 12)));
    Albums::AlbumRuntimeData album = current.CurrentRuntimeData();
    // This grants the start pack alone, because the daily date was set to the same day when the
    // album was made. The next check is true thanks to the queued pack.
    rig->Get<Albums::AlbumsAutoPackGrantController>().TryGrant(album, At(1, 10));
    EXPECT_TRUE(packs->IsCanBeScheduled(At(1, 12)));

    // With the queue emptied, the answer rests on the grant controller alone.
    rig->Get<Albums::AlbumsStickerPackProvider>().ClearQueue();

    // Start pack granted, daily issued today, queue empty: only a later day.
    EXPECT_FALSE(packs->IsCanBeScheduled(At(1, 23)));
    // 2 March 08:00 is just 22 hours after the album was made, so what counts is the change of
    // date and not a full day passed.
    EXPECT_TRUE(packs->IsCanBeScheduled(At(2, 8)));
}

}  // namespace
}  // namespace albums_testing
