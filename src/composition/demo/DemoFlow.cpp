/*
 * Runs a two-screen demo on the platform's UI system. The constructor builds a canvas, both
 * screens and a popup layer, then attaches the flow controller that owns the graph. Button clicks
 * and the back button do not switch screens themselves: they raise signals in one category, and
 * the graph decides what follows. Popups stay outside the graph and are shown and hidden directly.
 * The objects are held through Refs and checked on use, since the scene can destroy them
 * independently.
 */
#include "composition/demo/DemoFlow.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/runner/App.h"
#include "platform/ui/Ui.h"

namespace project {

using platform::Button;
using platform::Canvas;
using platform::FindPart;
using platform::FlowController;
using platform::FlowGraph;
using platform::GameObject;
using platform::Log;
using platform::Popup;
using platform::RectTransform;
using platform::Ref;
using platform::Scene;
using platform::UiSystem;
using platform::View;

namespace {

constexpr std::string_view HomeKey = "ui/demo/home";
constexpr std::string_view ShopKey = "ui/demo/shop";
constexpr std::string_view PopupsKey = "ui/demo/popups";
constexpr std::string_view FlowKey = "ui/demo/flow";

// A node that fills its parent.
GameObject& FullScreenNode(Scene& scene, std::string name, GameObject& parent) {
    GameObject& node = scene.CreateObject(std::move(name), &parent);
    RectTransform& rect = RectTransform::Of(node);
    // Anchors at the parent's two corners with a zero size delta make the rect equal to the
    // parent's: under a 1080 by 1920 parent the node is 1080 by 1920, and it follows when the
    // parent resizes.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return node;
}

}  // namespace

DemoFlow::DemoFlow(platform::App& app) : _app(app) {
    UiSystem& ui = _app.Ui();
    Scene& scene = _app.Scenes().PersistentScene();
    Canvas& canvas = ui.CreateCanvas(scene, "DemoCanvas");
    // Must be set before BuildScreens, which dereferences it without a check.
    _root = Ref<GameObject>(canvas.GetGameObject());

    // Without the registry asset the flow still builds its screens.
    if (auto registry = _app.GetAssets().Load(PopupsKey)) {
        ui.Popups().LoadRegistry(registry->Json(), registry->Path().string());
    }
    BuildScreens();
    // Last child, so popups draw over both screens.
    _popupRoot = Ref<GameObject>(FullScreenNode(scene, "Popups", canvas.GetGameObject()));
    ui.Popups().SetRoot(_popupRoot.Get());

    // Added after the screens so that, by its Start, both views have registered.
    FlowController& flow = canvas.GetGameObject().AddComponent<FlowController>();
    flow.Construct(ui);
    flow.SetGraphKey(std::string(FlowKey));
    _flow = Ref<FlowController>(flow);

    // The handler captures this, so the id is kept for the destructor to unsubscribe with.
    _backSubscription = ui.BackButton().EnabledPressed.Subscribe([this] { OnBackPressed(); });
}

DemoFlow::~DemoFlow() {
    // Unsubscribed first, so that no back press can reach a flow that is being torn down.
    _app.Ui().BackButton().EnabledPressed.Unsubscribe(_backSubscription);
    // Clears the popup root only while it is still this flow's; a root set by someone else since
    // then is left in place. It happens before the canvas is destroyed, so the popup service does
    // not keep a pointer to a dead object.
    if (_app.Ui().Popups().Root() == _popupRoot.Get()) {
        _app.Ui().Popups().SetRoot(nullptr);
    }
    // The buttons' handlers point here, so the screens go with the flow.
    if (GameObject* root = _root.Get()) {
        platform::DestroyImmediate(*root);
    }
}

FlowGraph* DemoFlow::Graph() const {
    FlowController* flow = _flow.Get();
    return flow == nullptr ? nullptr : flow->Graph();
}

std::string_view DemoFlow::ActiveScreen() const {
    FlowGraph* graph = Graph();
    if (graph == nullptr || graph->ActiveNode() == nullptr) {
        return {};
    }
    return graph->ActiveNode()->Name();
}

Popup* DemoFlow::NewestPopup() const {
    GameObject* root = _popupRoot.Get();
    if (root == nullptr) {
        return nullptr;
    }
    // Walks from the last child, which counts as the newest. With three popups of which the last
    // is already hiding, the second one is returned.
    for (int i = root->ChildCount() - 1; i >= 0; --i) {
        GameObject* child = root->GetChild(i);
        if (child == nullptr || child->IsDestroyed()) {
            continue;
        }
        Popup* popup = child->GetComponent<Popup>();
        if (popup != nullptr && !popup->IsHidden() && !popup->IsHiding()) {
            return popup;
        }
    }
    return nullptr;
}

Popup* DemoFlow::OpenInfo() {
    Popup* popup = _app.Ui().Popups().Show(InfoPopupName, _app.Project().GetContainer());
    if (popup == nullptr) {
        Log::Error("DemoFlow", "OpenInfo", "the info popup could not be made");
        return nullptr;
    }
    if (auto* close = FindPart<Button>(popup->GetGameObject(), "card/close")) {
        // The handler holds a Ref and not the raw pointer, so a click that arrives after the popup
        // is gone finds null and does nothing.
        Ref<Popup> self(popup);
        close->Clicked.Subscribe([self] {
            if (Popup* shown = self.Get()) {
                shown->Hide();
            }
        });
    }
    return popup;
}

bool DemoFlow::CloseNewestPopup() {
    Popup* popup = NewestPopup();
    if (popup == nullptr) {
        return false;
    }
    popup->Hide();
    return true;
}

// Each screen is built independently: if one template fails to load, its view stays null and its
// buttons are not wired, while the other screen still works.
void DemoFlow::BuildScreens() {
    UiSystem& ui = _app.Ui();
    platform::di::Container& container = _app.Project().GetContainer();
    GameObject& canvas = *_root.Get();

    if (GameObject* home = ui.Instantiate(HomeKey, canvas, &container)) {
        _home = Ref<View>(home->GetComponent<View>());
        WireButton(*home, "buttons/shop", [this] { Raise(OpenShopSignal); });
        WireButton(*home, "buttons/info", [this] { OpenInfo(); });
    }
    if (GameObject* shop = ui.Instantiate(ShopKey, canvas, &container)) {
        _shop = Ref<View>(shop->GetComponent<View>());
        WireButton(*shop, "back", [this] { Raise(BackSignal); });
    }
}

// A template without the named button is skipped silently, so renaming a part in the template also
// means changing the path passed here.
void DemoFlow::WireButton(GameObject& root, std::string_view path, platform::Event<>::Handler handler) {
    if (auto* button = FindPart<Button>(root, path)) {
        button->Clicked.Subscribe(std::move(handler));
    }
}

// The hardware back button undoes the newest step: a popup first, then the screen.
void DemoFlow::OnBackPressed() {
    // One press undoes one step. With a popup open over Shop, the first press hides it and the
    // second raises Back. A popup that is still hiding no longer counts, so a press during its
    // hide animation goes to the graph.
    if (!CloseNewestPopup()) {
        Raise(BackSignal);
    }
}

void DemoFlow::Raise(std::string_view signal) {
    _app.Ui().Signals().Raise(SignalCategory, signal);
}

}  // namespace project
