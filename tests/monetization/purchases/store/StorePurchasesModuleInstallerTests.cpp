// The store module in the purchases library's container: the facade starts over the billing
// stand-in, and a purchase it starts comes back as a checked payment for its placement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/connectivity/IAdsPurchaseStatus.h"
#include "monetization/purchases/catalog/ProductsCatalogProvider.h"
#include "monetization/purchases/core/IAPAssetInstaller.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/store/StorePurchasesModuleInstaller.h"
#include "platform/runner/App.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"
#include "support/TestContainer.h"

namespace Quenby::Purchases::Wrappers {
namespace {

// Builds a container from the store module and a catalog module holding one product, starts the
// purchases facade and lets it buy that product. Simulated time moves only when the test steps it,
// so each asynchronous call is started, two seconds are stepped and then the outcome is read. The
// resulting order is looked up in the billing service resolved from the same container.
class CatalogModule final : public BaseIAPModuleInstaller {
public:
    void Install(platform::di::Container& container) override {
        container.BindInterfacesAndSelfTo<Catalog::ProductsCatalogProvider>().AsSingle().FromFactory(
            [](platform::di::Container&) {
                platform::BillingCatalog catalog;
                catalog.products.push_back({"hard_pack_1", 0, "Gem Pack", "", 1, 0.99, {}, {{1, "Hard", 80.0, ""}}});
                return std::make_unique<Catalog::ProductsCatalogProvider>(std::move(catalog));
            });
    }
};

TEST(StorePurchasesModuleInstallerTest, TheFacadeBuysThroughTheStandInAndHearsTheCheckedPayment) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    // Before the container, which uses it until it is disposed.
    project::Connectivity::NoAdsNotOwnedStatus noAds;
    // Locals are destroyed in reverse order, so the container goes first and the folder and ad
    // status declared above outlive it.
    testing_support::TestContainer test;
    platform::BillingSdk::Options options;
    options.standIn.folder = folder.Path();
    // Must stay below the two seconds stepped after the purchase, or the answer would come after
    // the checks.
    options.headlessAnswerSeconds = 0.5;
    std::vector<std::shared_ptr<BaseIAPModuleInstaller>> modules{
        std::make_shared<StorePurchasesModuleInstaller>(options, false), std::make_shared<CatalogModule>()};
    test.Container().BindInstance<project::Connectivity::IAdsPurchaseStatus>(noAds);
    IAPAssetInstaller(PurchasesConfig{}, modules).InstallBindings(test.Container());
    platform::di::Container& container = test.Start();
    IAPManager& facade = container.Resolve<IAPManager>();
    std::vector<std::string> placements;
    facade.PurchaseCompleted.Subscribe(
        [&](const PaymentData&, const std::string& placement) { placements.push_back(placement); });

    platform::Task<bool> start = facade.InitializeAsync();
    test.StepSeconds(2.0);
    // Completion is asserted first because the next line reads the task's value.
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_TRUE(testing_support::ValueOf(start));
    ASSERT_TRUE(facade.InitializePurchase("hard_pack_1", "store"));
    test.StepSeconds(2.0);

    // Comparing the whole list also proves that the payment was announced exactly once.
    EXPECT_EQ(placements, (std::vector<std::string>{"store"}));
    const platform::BillingSdk& billing = container.Resolve<platform::BillingSdk>();
    // Hearing the payment does not confirm the order. No confirm call is made, so the single order
    // is still pending.
    ASSERT_EQ(billing.Purchases().size(), 1u);
    EXPECT_EQ(billing.Purchases()[0].state, platform::BillingOrderState::Pending) << "nothing granted it here";
}

}  // namespace
}  // namespace Quenby::Purchases::Wrappers
