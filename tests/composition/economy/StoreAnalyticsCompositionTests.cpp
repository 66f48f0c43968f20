// The store's purchase reports in the composed game: StoreAnalyticsHandler resolves with the game's
// currencies and analytics, and a coin pack bought for gems reaches the game's analytics back ends
// as item_receive, the gem spend and "shop_buy", in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/types/ECostType.h"
#include "composition/AppComposition.h"
#include "composition/support/HeadlessComposedApp.h"
#include "economy/store/StoreAnalytics.h"
#include "platform/assets/Assets.h"
#include "platform/di/Container.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace project {
namespace {

TEST(StoreAnalyticsCompositionTest, ACoinPackForGemsReachesTheGamesAnalytics) {
    testing_support::HeadlessComposedApp game;
    platform::App& app = game.App();
    // One more back end beside the game's own, started from the first call.
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper recorder;
    app.Project().AddInstaller([&recorder](platform::di::Container& container) {
        container.Bind<Dravik::Analytics::IAnalyticsWrapper>().FromInstance(recorder);
    });
    app.Start();

    app.Project().GetContainer().Resolve<brevok::Store::StoreAnalyticsHandler>().TrackSoftPackPurchase(
        "Soft", "soft_pack_1", app::ECostType::HARD, 40, "store");

    std::vector<std::string> names;
    for (const auto& event : recorder.sent) {
        if (event.name == "item_receive" || event.name == "hard_currency" || event.name == "shop_buy") {
            names.push_back(event.name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"item_receive", "hard_currency", "shop_buy"}));
    const auto bought = recorder.Named("shop_buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].parameters.at("category"), "Soft");
    EXPECT_EQ(bought[0].parameters.at("purch_type"), "hard");
}

}  // namespace
}  // namespace project
