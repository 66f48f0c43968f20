/*
 * Checks that a handler component shows one of two panels depending on connectivity, and that it
 * refreshes the check when the app resumes or regains focus. Each test makes a handler with its
 * panels set, then calls Construct to inject the check and the purchase status. The handler reacts
 * to status changes only once it is both injected and enabled. Probes go to a counting lambda, so
 * no network is used.
 */
#include "app/connectivity/InternetCheckHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace project::Connectivity {
namespace {

class FakeAdsPurchaseStatus final : public IAdsPurchaseStatus {
public:
    [[nodiscard]] bool IsAdsBought() const override { return bought; }
    bool bought = false;
};

class InternetCheckHandlerTest : public ::testing::Test {
protected:
    // Settings and panels are in place before the caller runs Construct, because an enabled
    // handler switches its panels during that call. The panels belong to the scene and are shared
    // by all handlers a test makes.
    InternetCheckHandler& MakeHandler(bool ignoreAdvertisementStatus) {
        InternetCheckHandler& handler = _scene.CreateObject("gate").AddComponent<InternetCheckHandler>();
        handler.SetIgnoreAdvertisementStatus(ignoreAdvertisementStatus);
        handler.SetPanels({platform::Ref<platform::GameObject>(&_online)},
                          {platform::Ref<platform::GameObject>(&_offline)});
        return handler;
    }

    // Polls at most 500 times with 2 ms of sleep each, so it waits about a second before giving
    // up. It does not fail by itself; the caller's next assertions have to notice a probe that
    // never ended.
    void SettleProbe() {
        for (int i = 0; i < 500 && _check.IsProbing(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            _stepper.Step();
        }
    }

    // The check and the double outlive the scene, whose objects unsubscribe as they go.
    std::atomic<int> _probes{0};
    platform::ConnectivityCheck _check{platform::ConnectivitySettings{"https://probe.example/", 1.0},
                                       [this](const std::string&, double) {
                                           ++_probes;
                                           return true;
                                       }};
    FakeAdsPurchaseStatus _ads;
    testing_support::FrameStepper _stepper;
    // Members are built in declaration order: the stepper must exist before the scene manager
    // takes its loop, and the manager before the scene and the panels.
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("menu");
    platform::GameObject& _online = _scene.CreateObject("online");
    platform::GameObject& _offline = _scene.CreateObject("offline");
};

TEST_F(InternetCheckHandlerTest, PanelsFollowTheStatusUnlessThePlayerMayPlayWithoutIt) {
    struct Case {
        const char* name;
        bool ignore;
        bool adsBought;
        bool forcedOffline;
        bool available;
    };
    // The result is true when the check is online, the status is ignored or no-ads is owned. Only
    // the third row has none of these, so only there does the offline panel show.
    const Case cases[] = {
        {"default settings, offline", true, false, true, true},
        {"ignore off, offline, no-ads owned", false, true, true, true},
        {"ignore off, offline, no no-ads", false, false, true, false},
        {"ignore off, online", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _ads.bought = c.adsBought;
        _check.SetForcedOffline(c.forcedOffline);
        InternetCheckHandler& handler = MakeHandler(c.ignore);

        handler.Construct(_check, _ads);

        EXPECT_EQ(handler.IsAvailable(), c.available);
        EXPECT_EQ(_online.ActiveSelf(), c.available);
        EXPECT_EQ(_offline.ActiveSelf(), !c.available);
        platform::Destroy(handler.GetGameObject());
        // The step lets the destruction finish, so the old handler no longer switches the shared
        // panels when the next case changes the status.
        _stepper.Step();
    }
}

TEST_F(InternetCheckHandlerTest, AStatusChangeSwitchesThePanelsBackWhileWatching) {
    _check.SetForcedOffline(true);
    InternetCheckHandler& handler = MakeHandler(false);
    handler.Construct(_check, _ads);
    ASSERT_TRUE(_offline.ActiveSelf());

    _check.SetForcedOffline(false);
    EXPECT_TRUE(_online.ActiveSelf());
    EXPECT_FALSE(_offline.ActiveSelf());
    handler.SetEnabled(false);
    // A disabled handler no longer follows the check, so the online panel stays on although the
    // status is now offline.
    _check.SetForcedOffline(true);

    EXPECT_TRUE(_online.ActiveSelf());
}

TEST_F(InternetCheckHandlerTest, WatchingStartsWhenBothInjectedAndEnabledWhicheverComesSecond) {
    _check.SetForcedOffline(true);
    InternetCheckHandler& handler = MakeHandler(false);
    handler.SetEnabled(false);
    handler.Construct(_check, _ads);
    // IsAvailable already answers from the injected objects while the handler is disabled; only
    // the panels wait for it to be enabled.
    EXPECT_FALSE(handler.IsAvailable());
    EXPECT_TRUE(_online.ActiveSelf());  // untouched until enabled

    handler.SetEnabled(true);

    EXPECT_FALSE(_online.ActiveSelf());
    EXPECT_TRUE(_offline.ActiveSelf());
}

TEST_F(InternetCheckHandlerTest, ResumingOrRegainingFocusRefreshesTheCheck) {
    InternetCheckHandler& handler = MakeHandler(false);
    handler.Construct(_check, _ads);

    _stepper.Loop().SetPaused(true);
    EXPECT_FALSE(_check.IsProbing());
    _stepper.Loop().SetPaused(false);
    EXPECT_TRUE(_check.IsProbing());
    // The first probe must end here, or the check after the focus change could pass on the probe
    // that resuming started.
    SettleProbe();
    _stepper.Loop().SetFocus(false);
    _stepper.Loop().SetFocus(true);

    EXPECT_TRUE(_check.IsProbing());
    SettleProbe();
    // One probe came from resuming and one from regaining focus. Construct, pausing and losing
    // focus add none.
    EXPECT_EQ(_probes, 2);
}

}  // namespace
}  // namespace project::Connectivity
