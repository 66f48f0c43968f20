// DemoFlow: the screens `brevok` shows until the game's own loading screen and
// menu replace them; the composition root hands it to the runner as the first flow.
//
// It builds a canvas in the app's persistent scene holding the Home and Shop
// screens and a popup root, all from the templates in assets/ui/demo/, and a
// FlowController running the flow graph ui/demo/flow. The buttons raise the
// graph's signals (Demo/OpenShop, Demo/Back); Info opens the Info popup and
// its Close button hides it. The back button closes the newest popup, or,
// with none open, raises Demo/Back. The flow starts on the first frame after
// construction, when Home plays its show animation.
//
// Build it after App::Start and destroy it before the app; its objects are
// destroyed with it. View and popup pointers it returns are valid until the
// next frame. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/runner/Game.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {
class App;
}  // namespace platform

namespace project {

class DemoFlow final : public platform::GameFlow {
public:
    static constexpr std::string_view SignalCategory = "Demo";
    static constexpr std::string_view OpenShopSignal = "OpenShop";
    static constexpr std::string_view BackSignal = "Back";
    static constexpr std::string_view InfoPopupName = "DemoInfoPopup";

    explicit DemoFlow(platform::App& app);
    ~DemoFlow() override;
    DemoFlow(const DemoFlow&) = delete;
    DemoFlow& operator=(const DemoFlow&) = delete;

    // The running graph; null before the first frame or when its asset did not load.
    [[nodiscard]] platform::FlowGraph* Graph() const;
    // The active node's name ("Home", "Shop"), or empty while the graph is not running.
    [[nodiscard]] std::string_view ActiveScreen() const;
    // The screens; null when a template did not load.
    [[nodiscard]] platform::View* Home() const { return _home.Get(); }
    [[nodiscard]] platform::View* Shop() const { return _shop.Get(); }
    // The newest popup that is not hiding or hidden, or null.
    [[nodiscard]] platform::Popup* NewestPopup() const;

    // Shows the Info popup; null (logged) when it cannot be made.
    platform::Popup* OpenInfo();
    // Hides the newest open popup; false when none is open.
    bool CloseNewestPopup();

private:
    void BuildScreens();
    void WireButton(platform::GameObject& root, std::string_view path, platform::Event<>::Handler handler);
    void OnBackPressed();
    void Raise(std::string_view signal);

    platform::App& _app;
    platform::Ref<platform::GameObject> _root;
    platform::Ref<platform::GameObject> _popupRoot;
    platform::Ref<platform::View> _home;
    platform::Ref<platform::View> _shop;
    platform::Ref<platform::FlowController> _flow;
    platform::SubscriptionId _backSubscription = 0;
};

}  // namespace project
