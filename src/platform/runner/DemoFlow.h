// DemoFlow: the screens `brevok` shows until the game has content of its own.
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
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class App;

class DemoFlow {
public:
    static constexpr std::string_view SignalCategory = "Demo";
    static constexpr std::string_view OpenShopSignal = "OpenShop";
    static constexpr std::string_view BackSignal = "Back";
    static constexpr std::string_view InfoPopupName = "DemoInfoPopup";

    explicit DemoFlow(App& app);
    ~DemoFlow();
    DemoFlow(const DemoFlow&) = delete;
    DemoFlow& operator=(const DemoFlow&) = delete;

    // The running graph; null before the first frame or when its asset did not load.
    [[nodiscard]] FlowGraph* Graph() const;
    // The active node's name ("Home", "Shop"), or empty while the graph is not running.
    [[nodiscard]] std::string_view ActiveScreen() const;
    // The screens; null when a template did not load.
    [[nodiscard]] View* Home() const { return _home.Get(); }
    [[nodiscard]] View* Shop() const { return _shop.Get(); }
    // The newest popup that is not hiding or hidden, or null.
    [[nodiscard]] Popup* NewestPopup() const;

    // Shows the Info popup; null (logged) when it cannot be made.
    Popup* OpenInfo();
    // Hides the newest open popup; false when none is open.
    bool CloseNewestPopup();

private:
    void BuildScreens();
    void WireButton(GameObject& root, std::string_view path, Event<>::Handler handler);
    void OnBackPressed();
    void Raise(std::string_view signal);

    App& _app;
    Ref<GameObject> _root;
    Ref<GameObject> _popupRoot;
    Ref<View> _home;
    Ref<View> _shop;
    Ref<FlowController> _flow;
    SubscriptionId _backSubscription = 0;
};

}  // namespace platform
