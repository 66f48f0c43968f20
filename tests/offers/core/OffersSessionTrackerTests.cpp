// Session starts for the offers: once at the end of the frame tracking starts, then at every
// session update (a pause included).
#include <gtest/gtest.h>

#include "../system/OfferSystemTestRig.h"
#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/info/session/SessionInfoProvider.h"
#include "offers/core/OffersSessionTracker.h"
#include "support/TestContainer.h"

namespace offers_tests {
namespace {

using brevok::OfferSystem::OffersSessionTracker;

TEST(OffersSessionTrackerTest, StartsOnceAtTheEndOfTheFirstFrameThenAtEverySessionUpdate) {
    testing_support::TestContainer test;
    ManualClock clock;
    auto& container = test.Container();
    container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(clock);
    container.Bind<Dravik::AppInfo::BuildInfoDataProvider>().AsSingle().FromFactory(
        [](platform::di::Container&) {
            return std::make_unique<Dravik::AppInfo::BuildInfoDataProvider>([] {
                return std::optional<Dravik::AppInfo::BuildInfoData>(Dravik::AppInfo::BuildInfoData{});
            });
        });
    Dravik::AppInfo::SessionInfoAssetInstaller(Dravik::AppInfo::SessionInfoConfig(300), {})
        .InstallBindings(container);
    container.BindInterfacesAndSelfTo<OffersSessionTracker>().AsSingle();
    test.Start();
    auto& tracker = container.Resolve<OffersSessionTracker>();
    int starts = 0;
    tracker.SessionStarted.Subscribe([&] { ++starts; });

    tracker.StartTrackingDelayed();
    tracker.StartTrackingDelayed();
    EXPECT_EQ(starts, 0);
    test.Step(1);
    EXPECT_EQ(starts, 1);
    test.Step(5);
    EXPECT_EQ(starts, 1);
    test.Stepper().Loop().SetPaused(true);
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace offers_tests
