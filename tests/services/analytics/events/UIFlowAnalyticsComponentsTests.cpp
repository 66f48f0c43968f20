/*
 * Checks the scene components that feed the UI flow trackers, using real views, popups, buttons
 * and a flow graph below the fixture's root. Handlers are added to scene objects and get the
 * shared trackers through Construct; from there the facade leads to one counting back end. The
 * count stays at zero in all three tests, so the real subject is the state the handlers keep and
 * how they come through the destruction of their objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../platform/ui/UiTestSupport.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/UIButtonClickEventHandler.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"
#include "services/analytics/events/UIFlowAnalytics.h"
#include "services/analytics/events/UIFlowAnalyticsHandler.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"

namespace Dravik::Analytics {
namespace {

// Counts what reaches a back end that takes every kind of event.
class CountingWrapper final : public IAnalyticsWrapper {
public:
    [[nodiscard]] EAnalytic Analytic() const override { return EAnalytic::CLOUD; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // The comma expression counts the event and then reports it as accepted.
    bool TrackEvent(std::string_view) override { return ++sent, true; }
    bool TrackEvent(std::string_view, AnalyticsEventsView) override { return ++sent, true; }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}

    int sent = 0;
};

class UIFlowAnalyticsComponentsTest : public ui_tests::UiFixture {
protected:
    // Builds either a plain view or a popup, both handled as View. The view is left hidden, so a
    // later Show is a real change that a handler can notice.
    platform::View& MakeView(platform::GameObject& parent, const char* name, bool popup = false) {
        platform::GameObject& object = Node(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        platform::View& view = popup ? static_cast<platform::View&>(object.AddComponent<platform::Popup>())
                                     : object.AddComponent<platform::View>();
        view.SetId("MENU", name);
        view.Hide(true);
        return view;
    }

    platform::Clock _clock;
    CountingWrapper _cloud;
    std::vector<IAnalyticsWrapper*> _wrappers{&_cloud};
    CommonEventsDataController _common;
    IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Analytic _analytic{_wrappers, _common, _dispatcher};
    UIFlowAnalytics _uiFlow{_analytic};
};

// The button sits in the SETTINGS popup, which itself sits in the MAIN view. The lookup has to
// pass over the popup and answer "MAIN"; an object with no view above it gets an empty placement.
TEST_F(UIFlowAnalyticsComponentsTest, ClicksNameTheNearestScreenViewAndSendNothingWhileSwitchedOff) {
    platform::View& menu = MakeView(Root(), "MAIN");
    platform::View& popup = MakeView(menu.GetGameObject(), "SETTINGS", true);
    platform::GameObject& inPopup = Node(popup.GetGameObject(), "close");
    inPopup.AddComponent<platform::Button>();
    auto& handler = inPopup.AddComponent<UIButtonClickEventHandler>();
    handler.Construct(_uiFlow);
    platform::GameObject& loose = Node(Root(), "loose");
    // Construct is not called on this one, so Placement must work from the scene alone.
    auto& looseHandler = loose.AddComponent<UIButtonClickEventHandler>();

    EXPECT_EQ(handler.Placement(), "MAIN");
    EXPECT_EQ(looseHandler.Placement(), "");
    inPopup.GetComponent<platform::Button>()->Click();
    EXPECT_EQ(_cloud.sent, 0);
}

TEST_F(UIFlowAnalyticsComponentsTest, APopupHandlerKeepsItsShownFlagAndCurrentIdsWithTrackingOff) {
    platform::View& popup = MakeView(Root(), "SETTINGS", true);
    // Beside the popup, awake already, as in a popup's template.
    auto& handler = Node(Root(), "analytics").AddComponent<UIContainerAnalyticsHandler>();
    handler.Construct(_uiFlow);
    // These ids are the defaults. ChangeViewPlacement replaces only the current placement, and
    // ResetIds brings "menu" back after "battle".
    handler.SetIds("settings", "menu");
    handler.SetPopup(&popup);

    handler.ChangeViewPlacement("battle");
    popup.Show();
    // The flag follows the popup even though no event is sent, so bookkeeping must not depend on
    // the tracking switch.
    EXPECT_TRUE(handler.WasShown());
    EXPECT_EQ(handler.CurrentPlacement(), "battle");
    popup.Hide();
    EXPECT_FALSE(handler.WasShown());
    handler.ResetIds();

    EXPECT_EQ(handler.CurrentId(), "settings");
    EXPECT_EQ(handler.CurrentPlacement(), "menu");
    EXPECT_EQ(_cloud.sent, 0);
}

TEST_F(UIFlowAnalyticsComponentsTest, AFlowHandlerWaitsForTheGraphAndOutlivesItsFlowQuietly) {
    MakeView(Root(), "MAIN");
    MakeView(Root(), "SHOP");
    // Created inactive, so the graph key is set before the controller wakes up.
    platform::GameObject& holder = _scene.CreateObject("flow", &Root(), false);
    auto& controller = holder.AddComponent<platform::FlowController>();
    controller.SetGraphKey("ui/test/flow");
    holder.SetActive(true);
    platform::GameObject& analytics = _scene.CreateObject("analytics", &Root());
    auto& handler = analytics.AddComponent<UIFlowAnalyticsHandler>();
    handler.Construct(_uiFlow);
    // The controller has not run a frame yet, so the handler receives a flow whose graph may not
    // be ready and has to wait for it.
    handler.SetFlowHandler(&controller);

    Frame(2);
    ASSERT_TRUE(controller.IsInitialized());
    // Moves the flow while the handler is attached; with tracking off this must not produce an
    // event either.
    controller.Graph()->MoveTo("Menu");
    Frame();
    // The flow goes first: the handler must not touch its nodes afterwards.
    platform::Destroy(holder);
    Frame();
    platform::Destroy(analytics);
    Frame();

    EXPECT_EQ(_cloud.sent, 0);
}

}  // namespace
}  // namespace Dravik::Analytics
