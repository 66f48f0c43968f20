/*
 * Builds the menu's object tree in its constructor and takes it down in its destructor.
 * Localization and the popup registry are loaded first, then the templates are created layer by
 * layer under one canvas root, and last the flow controller is attached and the main view watched.
 * The order of creation matters, since it sets the order of the layers and the final steps need
 * the views to exist. The objects are held through Ref and checked before use, because the scene
 * may have destroyed them earlier.
 */
#include "menu/shell/MainMenuScene.h"

#include <exception>
#include <string>

#include "menu/shell/MainMenuVisibilityService.h"
#include "menu/shell/UIFlowHandler.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

namespace {

constexpr std::string_view ScreensKey = "ui/menu/screens";
constexpr std::string_view PopupsKey = "ui/menu/popups";
constexpr std::string_view FlowKey = "ui/menu/flow";

// Splits at the first slash only: "MENU/MAIN" gives "MENU" and "MAIN", "A/B/C" gives "A" and
// "B/C", and "MAIN" alone gives "MAIN" with an empty second part.
std::pair<std::string, std::string> SplitAddress(const std::string& address) {
    const std::size_t slash = address.find('/');
    if (slash == std::string::npos) {
        return {address, {}};
    }
    return {address.substr(0, slash), address.substr(slash + 1)};
}

}  // namespace

MainMenuScene::MainMenuScene(platform::UiSystem& ui, platform::Scene& scene, platform::Assets& assets,
                             platform::di::Container& container)
    : _ui(ui) {
    ui.GetLocalization().LoadFolder(assets.Root() / "localization");
    if (auto registry = assets.Load(PopupsKey)) {
        ui.Popups().LoadRegistry(registry->Json(), registry->Path().string());
    }
    // Starts as an empty object because value() throws on JSON that is not an object. If the asset
    // does not load, the lists below come out empty and the canvas, popup root and flow are still
    // made.
    nlohmann::json screens = nlohmann::json::object();
    if (auto asset = assets.Load(ScreensKey)) {
        screens = asset->Json();
    } else {
        platform::Log::Error("MainMenuScene", "MainMenuScene", "the menu's screen list did not load");
    }

    platform::Canvas& canvas = ui.CreateCanvas(scene, std::string(CanvasName));
    platform::GameObject& root = canvas.GetGameObject();
    _root = platform::Ref<platform::GameObject>(root);

    for (const auto& key : screens.value("screens", nlohmann::json::array())) {
        if (key.is_string()) {
            ui.Instantiate(key.get<std::string>(), root, &container);
        }
    }
    const std::string placeholder = screens.value("placeholderTemplate", "");
    for (const auto& entry : screens.value("placeholders", nlohmann::json::array())) {
        // Placeholder screens all come from one template and are told apart by the name, view id
        // and title set below.
        platform::GameObject* screen = ui.Instantiate(placeholder, root, &container);
        if (screen == nullptr) {
            continue;
        }
        const auto [category, name] = SplitAddress(entry.value("view", ""));
        // Without a "name", the second part of the address is used, so the view "SHOP/MAIN" gives
        // an object called "MAIN".
        screen->SetName(entry.value("name", name));
        if (auto* view = screen->GetComponent<platform::View>()) {
            view->SetId(category, name);
        }
        if (auto* title = platform::FindPart<platform::Text>(*screen, "title")) {
            title->SetTerm(entry.value("title", ""));
        }
    }
    for (const auto& key : screens.value("overlays", nlohmann::json::array())) {
        if (key.is_string()) {
            ui.Instantiate(key.get<std::string>(), root, &container);
        }
    }

    platform::GameObject& popups = scene.CreateObject("Popups", &root);
    platform::RectTransform& rect = platform::RectTransform::Of(popups);
    // Anchors at opposite corners with no extra size make the popup root fill its parent whatever
    // the canvas size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    _popupRoot = platform::Ref<platform::GameObject>(popups);
    ui.Popups().SetRoot(&popups);
    // Tooltips draw over the popups.
    for (const auto& key : screens.value("topLayers", nlohmann::json::array())) {
        if (key.is_string()) {
            ui.Instantiate(key.get<std::string>(), root, &container);
        }
    }

    platform::FlowController& flow = root.AddComponent<platform::FlowController>();
    flow.Construct(ui);
    flow.SetGraphKey(std::string(FlowKey));
    _flow = platform::Ref<platform::FlowController>(flow);
    container.Resolve<UIFlowHandler>().Attach(flow);
    // Watch throws unless exactly one main-menu view exists, so it has to follow the templates.
    // The error is caught here because an exception leaving the constructor would skip the
    // destructor, and the objects made above would stay in the scene.
    try {
        container.Resolve<MainMenuVisibilityService>().Watch();
    } catch (const std::exception& error) {
        platform::Log::Error("MainMenuScene", "MainMenuScene", error.what());
    }
}

MainMenuScene::~MainMenuScene() {
    // The popup service is cleared only while it still points at this menu's root, so a root set
    // since by someone else is kept. This comes before the destruction below, so that the service
    // is not left with a pointer to a destroyed object.
    if (_ui.Popups().Root() == _popupRoot.Get()) {
        _ui.Popups().SetRoot(nullptr);
    }
    if (platform::GameObject* root = _root.Get()) {
        platform::DestroyImmediate(*root);
    }
}

platform::FlowGraph* MainMenuScene::Graph() const {
    platform::FlowController* flow = _flow.Get();
    return flow != nullptr ? flow->Graph() : nullptr;
}

}  // namespace brevok::Menu
