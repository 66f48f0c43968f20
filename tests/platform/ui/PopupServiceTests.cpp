/*
 * Checks the life of popups: spawned hidden from a registry of templates, shown, hidden by the
 * back button, then destroyed or kept. The fixture registers an injector, loads the registry and
 * sets the root before a test spawns anything. Showing and hiding take time, so tests step the
 * clock before they look at the result. The last test spawns through a container to see that
 * components get their services before they wake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"

namespace platform {
namespace {

using ui_tests::LogCapture;

struct Clockwork {
    int calls = 0;
};

// Notes whether it was injected before it woke.
class NeedsService final : public Component {
public:
    // Reads the flag that Awake sets. Called first, it finds the flag false and notes true; called
    // after Awake it notes false. If it is never called, service stays null.
    void Construct(Clockwork& clockwork) {
        service = &clockwork;
        injectedBeforeAwake = !awake;
    }
    Clockwork* service = nullptr;
    bool injectedBeforeAwake = false;

protected:
    void Awake() override { awake = true; }

private:
    bool awake = false;
};

class PopupServiceTest : public ui_tests::UiFixture {
protected:
    PopupServiceTest() {
        // Registered before the registry is loaded and before the first spawn, so a template that
        // names NeedsService can be built and injected.
        _injectors.Register<NeedsService>(_registry, "NeedsService");
        auto registry = _assets.Load("ui/test/popups");
        _ui.Popups().LoadRegistry(registry->Json(), registry->Path().string());
        _root = &Node(Root(), "Popups", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        _ui.Popups().SetRoot(_root);
    }

    GameObject* _root = nullptr;
};

TEST_F(PopupServiceTest, SpawnMakesAHiddenPopupUnderTheRootEveryCall) {
    Popup* first = _ui.Popups().Spawn("UIInfoPopup");
    Popup* second = _ui.Popups().Spawn("UIInfoPopup");

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetGameObject().Parent(), _root);
    // New popups are appended, so the second one is child 1.
    EXPECT_EQ(_root->GetChild(1), &second->GetGameObject());
    EXPECT_TRUE(first->IsHidden());
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->PopupName(), "UIInfoPopup");
    // Hidden popups are counted among the views as well.
    EXPECT_EQ(_ui.Views().Count("Popup", "UIInfoPopup"), 2);
}

TEST_F(PopupServiceTest, ShowRaisesTheShowEventsOfTheNewPopup) {
    std::vector<std::string> journal;
    Popup* popup = _ui.Popups().Spawn("UIInfoPopup");
    // Spawn returns the popup still hidden, so subscribing now misses no event.
    popup->ShowStarted.Subscribe([&] { journal.push_back("ShowStarted"); });
    popup->ShowFinished.Subscribe([&] { journal.push_back("ShowFinished"); });

    popup->Show();
    _stepper.StepSeconds(0.3);

    EXPECT_EQ(journal, (std::vector<std::string>{"ShowStarted", "ShowFinished"}));
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(PopupServiceTest, TheBackButtonClosesTheNewestPopupFirstAndNothingWhileDisabled) {
    // The test itself ties the button to the popups; the handler runs only for presses made while
    // the button is enabled.
    _ui.BackButton().EnabledPressed.Subscribe([this] { _ui.Popups().HideNewest(); });
    // KeptPopup is used because it outlives hiding, so IsHidden can still be asked afterwards.
    Ref<Popup> older(_ui.Popups().Show("KeptPopup"));
    Ref<Popup> newer(_ui.Popups().Show("KeptPopup"));
    _stepper.StepSeconds(0.3);

    _ui.BackButton().Disable();
    _ui.BackButton().Fire();
    _stepper.StepSeconds(0.3);
    EXPECT_TRUE(newer->IsVisible());

    _ui.BackButton().Enable();
    _ui.BackButton().Fire();
    _stepper.StepSeconds(0.3);
    EXPECT_TRUE(newer->IsHidden());
    EXPECT_TRUE(older->IsVisible());

    _ui.BackButton().Fire();
    _stepper.StepSeconds(0.3);
    EXPECT_TRUE(older->IsHidden());
    // With both popups hidden there is nothing left to close, and the result says so.
    EXPECT_FALSE(_ui.Popups().HideNewest());
}

TEST_F(PopupServiceTest, AfterHidingAPopupIsDestroyedOrKeptAsRegistered) {
    // A Ref can tell that its popup is gone, where a plain pointer would dangle after the hide.
    Ref<Popup> destroyed(_ui.Popups().Show("UIInfoPopup"));
    Ref<Popup> kept(_ui.Popups().Show("KeptPopup"));
    _stepper.StepSeconds(0.3);

    destroyed->Hide();
    kept->Hide();
    _stepper.StepSeconds(0.3);

    EXPECT_FALSE(destroyed.IsAlive());
    ASSERT_TRUE(kept.IsAlive());
    EXPECT_TRUE(kept->IsHidden());
    // No time is stepped after this call, so the popup must be visible at once.
    kept->Show(true);
    EXPECT_TRUE(kept->IsVisible());
}

TEST_F(PopupServiceTest, BadNamesAndTemplatesGiveNoPopup) {
    LogCapture log;

    // Three different failures: a name not in the registry, a template without a Popup at its
    // root, and a template that cannot be found.
    EXPECT_EQ(_ui.Popups().Spawn("NoSuchPopup"), nullptr);
    EXPECT_EQ(_ui.Popups().Spawn("PlainPopup"), nullptr);
    EXPECT_EQ(_ui.Popups().Spawn("MissingTemplate"), nullptr);

    EXPECT_TRUE(log.AnyWarningContains("no popup named 'NoSuchPopup'"));
    EXPECT_TRUE(log.AnyWarningContains("has no Popup at its root"));
    // The template without a Popup must not leave a stray node behind either.
    EXPECT_EQ(_root->ChildCount(), 0);
}

TEST_F(PopupServiceTest, ABadRegistryIsReportedWithItsSource) {
    LogCapture log;
    const auto document = nlohmann::json::parse(
        R"({"popups": {"A": {"template": "x", "colour": 1}, "B": {}, "C": {"template": "y", "destroyAfterHide": 2}}})");

    const int added = _ui.Popups().LoadRegistry(document, "popups.json");

    // A and C count despite their faults, since an unknown key or a wrong type costs just that
    // key. B has no template and is left out.
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(log.AnyWarningContains("popups.json: popups/A: unknown key 'colour'"));
    EXPECT_TRUE(log.AnyWarningContains("popups.json: popups/B: needs a \"template\" key"));
    EXPECT_TRUE(log.AnyWarningContains("popups.json: popups/C/destroyAfterHide: not a bool"));
    // The number 2 is refused as a bool, so the default of true remains.
    EXPECT_TRUE(_ui.Popups().Find("C")->destroyAfterHide);
}

TEST_F(PopupServiceTest, SpawningThroughTheContainerInjectsBeforeAwake) {
    di::Container container(&_stepper.Loop());
    di::ObjectContext context{&_scene, &_assets, &_injectors};
    // The context and the binding are in place before Start, and the container is started before
    // it spawns.
    container.SetObjectContext(&context);
    container.Bind<Clockwork>().AsSingle();
    container.Start();

    Popup* injected = _ui.Popups().Spawn("InjectedPopup", container);
    // The same template without a container: it still spawns, but nobody hands it the service.
    Popup* plain = _ui.Popups().Spawn("InjectedPopup");

    ASSERT_NE(injected, nullptr);
    ASSERT_NE(plain, nullptr);
    auto* needs = injected->GetComponent<NeedsService>();
    // Bound as single, so resolving again gives the very object that was injected.
    EXPECT_EQ(needs->service, &container.Resolve<Clockwork>());
    EXPECT_TRUE(needs->injectedBeforeAwake);
    EXPECT_EQ(plain->GetComponent<NeedsService>()->service, nullptr);
    // Disposed while the context it was given a pointer to still exists; the context is declared
    // later and would be destroyed first.
    container.Dispose();
}

}  // namespace
}  // namespace platform
