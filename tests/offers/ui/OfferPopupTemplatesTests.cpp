// The shipped offer popups and their confirmation build without a problem, and each carries the
// parts its offer needs: the popup core and its locks, the close and buy buttons, the countdown,
// the product view (the starter offer with its skin payout line), the confirmation's two answers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "menu/MenuUiFixture.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "monetization/purchases/ui/PurchasesUiComponents.h"
#include "offers/ui/OfferUIComponents.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIIapOfferGroupViewWidget.h"
#include "offers/ui/UIIapOfferPurchaseButtonWidget.h"
#include "offers/ui/UIOfferCloseButtonWidget.h"
#include "offers/ui/UIOfferPopup.h"
#include "offers/ui/UISkinOfferContentPayoutItem.h"
#include "offers/ui/UICountdownWidget.h"
#include "services/analytics/events/UIFlowAnalyticsComponents.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "support/LogCapture.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem::UI;

// Gives the menu fixture the component types that the shipped templates name.
class OfferPopupTemplatesTest : public menu_tests::MenuUiFixture {
protected:
    // Offer popups are assembled from parts of several features, so purchases, store, inventory
    // and analytics are registered besides the offers themselves. This happens before a test
    // builds anything, as a template can only be built from types that are already known.
    OfferPopupTemplatesTest() {
        Quenby::Purchases::UI::RegisterPurchasesUiComponents(_registry);
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        Dravik::Analytics::RegisterUIFlowAnalyticsComponents(_registry, _injectors);
        RegisterOfferUIComponents(_registry, _injectors);
    }
};

// Walks the manifest and not a fixed list, so a newly shipped offer asset is covered at once, and
// a new template also has to be added to the count below.
TEST_F(OfferPopupTemplatesTest, EveryShippedOfferTemplateBuildsWithoutAWarning) {
    // Started before the first template is built, so that warnings from building, constructing and
    // running are all caught.
    testing_support::LogCapture log;
    nlohmann::json manifest;
    std::ifstream(_assets.Root() / "manifest.json") >> manifest;
    int templates = 0;
    for (const auto& [key, entry] : manifest["assets"].items()) {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix.
        if (key.rfind("ui/offers/", 0) != 0) {
            continue;
        }
        if (entry["type"] == "template") {
            platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject());
            // Stops the test on a failed build, since the lines below use the object.
            ASSERT_NE(made, nullptr) << key;
            // The confirmation is constructed by hand so that problems with its buttons would be
            // logged as well.
            if (auto* view = made->GetComponent<UIDoNotMissOutView>()) {
                view->Construct();
            }
            ++templates;
        } else {
            // Assets that are not templates cannot be instantiated here, so it is enough that they
            // load.
            EXPECT_NE(_assets.Load(key), nullptr) << key;
        }
    }
    Frame(2);

    // The two popups, the confirmation and the two menu buttons.
    EXPECT_EQ(templates, 5);
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

// Spawns each popup by name, as the game does with its popups, and checks both the components and
// the node paths of the two buttons.
TEST_F(OfferPopupTemplatesTest, ThePopupsCarryTheirOffersParts) {
    for (const char* name : {"UIStarterOfferPopup", "UINoAdsOfferPopup"}) {
        SCOPED_TRACE(name);
        platform::Popup* popup = _ui.Popups().Spawn(name, {});
        ASSERT_NE(popup, nullptr);
        platform::GameObject& root = popup->GetGameObject();

        EXPECT_EQ(root.Name(), name);
        EXPECT_NE(root.GetComponent<UIOfferPopup>(), nullptr);
        EXPECT_NE(root.GetComponentInChildren<UIOfferCloseButtonWidget>(true), nullptr);
        EXPECT_NE(root.GetComponentInChildren<UIIapOfferPurchaseButtonWidget>(true), nullptr);
        EXPECT_NE(root.GetComponentInChildren<UICountdownWidget>(true), nullptr);
        EXPECT_NE(root.GetComponentInChildren<UIIapOfferGroupViewWidget>(true), nullptr);
        EXPECT_NE(root.Find("panel/close"), nullptr);
        EXPECT_NE(root.Find("panel/buy"), nullptr);
        // Compares two truths: the skin payout line must be there in the starter popup and must be
        // absent from the no-ads one.
        EXPECT_EQ(root.GetComponentInChildren<UISkinOfferContentPayoutItem>(true) != nullptr,
                  std::string(name) == "UIStarterOfferPopup");
    }
    platform::Popup* confirmation = _ui.Popups().Spawn(UIDoNotMissOutView::POPUP_NAME, {});
    ASSERT_NE(confirmation, nullptr);
    auto* view = confirmation->GetGameObject().GetComponent<UIDoNotMissOutView>();
    ASSERT_NE(view, nullptr);
    // The view is constructed before its two buttons are read.
    view->Construct();
    EXPECT_NE(view->CloseButton(), nullptr);
    EXPECT_NE(view->RestorePreviousPopupButton(), nullptr);
}

}  // namespace
}  // namespace offers_tests
