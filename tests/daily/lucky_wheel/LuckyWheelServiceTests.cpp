// Opening the wheel: one popup at a time, the caller's completion after PopupClosed, and an open
// wheel re-laid when the day changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/ui/Popup.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

// Stands in for the wheel's popup and keeps what it was given. It never closes by itself: a test
// calls hidden to play the popup's closing.
class FakeWheelPopup final : public platform::Component, public ILuckyWheelPopup {
public:
    void Show(LuckyWheelSectors sectors, std::string_view placement,
              std::function<void()> onHidden) override {
        shown = std::move(sectors);
        shownPlacement = std::string(placement);
        hidden = std::move(onHidden);
    }
    void UpdatePopup(LuckyWheelSectors sectors) override { updates.push_back(std::move(sectors)); }

    LuckyWheelSectors shown;
    std::string shownPlacement;
    std::function<void()> hidden;
    std::vector<LuckyWheelSectors> updates;
};

// Spawns a wheel popup in the rig's scene, or nothing once broken.
class WheelPopups final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    explicit WheelPopups(platform::Scene& scene) : _scene(scene) {}
    platform::Popup* SpawnPopup(std::string_view name, bool) override {
        // Noted before the check for broken, so names counts the attempts and not just the popups
        // made.
        names.emplace_back(name);
        if (broken) {
            return nullptr;
        }
        platform::GameObject& object = _scene.CreateObject(std::string(name));
        // The wheel popup sits on the same object as the Popup returned below, which is how the
        // caller can get from one to the other. The scene's object owns it, and last only points
        // to it.
        last = &object.AddComponent<FakeWheelPopup>();
        return &object.AddComponent<platform::Popup>();
    }
    platform::Popup* ShowPopup(std::string_view name, bool withInjection) override {
        return SpawnPopup(name, withInjection);
    }

    std::vector<std::string> names;
    FakeWheelPopup* last = nullptr;
    bool broken = false;

private:
    platform::Scene& _scene;
};

class LuckyWheelServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half a second before midnight, so that a step of one second crosses the daily reset. It
        // has to be set before Build, which starts the rig at this time.
        rig.startTime = app::DateTime::FromParts(2026, 3, 5, 23, 59, 59, 500);
        rig.Build();
        popups = std::make_unique<WheelPopups>(*rig.scene);
        tutorial =
            std::make_unique<LuckyWheelSpinTutorialStarter>(rig.tutorialConfig, tutorials, *rig.currency);
        service = std::make_unique<LuckyWheelService>(*rig.order, *popups, *rig.reset, *tutorial);
        service->Initialize();
        // Both events and the callers' completions write to one list, so a test can check their
        // order against each other.
        service->PopupShown.Subscribe(
            [this](const std::string& placement) { events.push_back("shown " + placement); });
        service->PopupClosed.Subscribe([this] { events.push_back("closed"); });
    }
    // The service is disposed while the popups, the tutorial and the rig it refers to are still
    // alive.
    void TearDown() override { service->Dispose(); }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
    Dravik::Tutorials::TutorialsConfigs tutorialConfigs{std::vector<Dravik::Tutorials::TutorialConfig>{}};
    Dravik::Tutorials::TutorialStepSystem steps;
    Dravik::Tutorials::TutorialSystem tutorials{tutorialConfigs, steps, rig.store};
    std::unique_ptr<WheelPopups> popups;
    std::unique_ptr<LuckyWheelSpinTutorialStarter> tutorial;
    std::unique_ptr<LuckyWheelService> service;
    std::vector<std::string> events;
};

TEST_F(LuckyWheelServiceTest, OnePopupAtATimeAndTheCompletionAfterItCloses) {
    // The first request opens the wheel. The second finds it open, so it makes no popup and its
    // completion runs at once, which is why "shop done" comes before "closed". The first
    // completion waits until the popup is hidden and comes after "closed".
    service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::TRIGGERED,
                                 [this] { events.push_back("queue done"); });
    service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::CLICK,
                                 [this] { events.push_back("shop done"); });

    ASSERT_NE(popups->last, nullptr);
    EXPECT_EQ(popups->names, std::vector<std::string>{"UILuckyWheelPopup"});
    EXPECT_EQ(popups->last->shownPlacement, "triggered");
    EXPECT_EQ(popups->last->shown, rig.order->GetCachedRewards());
    popups->last->hidden();
    // Made after the close and without a completion. It opens a second popup, which shows that
    // closing frees the service for the next request.
    service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::CLICK);

    EXPECT_EQ(events, (std::vector<std::string>{"shown triggered", "shop done", "closed", "queue done",
                                                "shown click"}));
    EXPECT_EQ(popups->names.size(), 2u);
}

TEST_F(LuckyWheelServiceTest, TheDailyResetReLaysAnOpenWheel) {
    service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::CLICK);
    const std::string periodBefore = rig.store.GetString(LuckyWheelRewardsDailyOrderService::ResetTimeKey);

    // From 23:59:59.5 to 00:00:00.5 of the next day, with the wheel still open.
    rig.Advance(1.0);

    ASSERT_EQ(popups->last->updates.size(), 1u);
    // The open popup gets the new day's layout, the same sectors that the order service now holds.
    EXPECT_EQ(popups->last->updates[0], rig.order->GetCachedRewards());
    // The new layout could by chance equal the old one, so the changed reset time is what shows
    // that a new period began.
    EXPECT_NE(rig.store.GetString(LuckyWheelRewardsDailyOrderService::ResetTimeKey), periodBefore);
}

TEST_F(LuckyWheelServiceTest, APopupThatCannotBeMadeEndsTheRequestAtOnce) {
    popups->broken = true;
    bool done = false;

    service->ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::AUTOSTART, [&] { done = true; });

    // The completion runs within the call itself, so a caller that waits for it, such as a queue
    // of popups, is not held up.
    EXPECT_TRUE(done);
    // Neither event is raised, since nothing was shown, and the wheel does not count as open
    // afterwards.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(service->IsPopupOpen());
    EXPECT_TRUE(log.AnyWarningContains(
        "LuckyWheelService->ShowLuckyWheelPopup: UILuckyWheelPopup could not be made"));
}

}  // namespace
}  // namespace lucky_wheel_testing
