// A headless UI for the menu tests on a manual clock: a 1080x1920 canvas on a 1080x1920 screen (one
// unit per pixel), the game's assets (so the menu's templates and popups load), the menu's
// components registered, and a container with the UI services and the shell's back-button and
// popup services bound. Fingers go through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/ErrorPopupConfig.h"
#include "menu/shell/HideByBackButtonService.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/shell/InfoPopupStylesConfig.h"
#include "menu/shell/MenuShellInstaller.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/assets/Assets.h"
#include "platform/audio/SoundOnClick.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"
#include "support/HeadlessUi.h"

namespace menu_tests {

// The constructor only fills the container; nothing here starts it. A derived fixture adds its own
// bindings in SetUp and then calls _container.Start(), because the services bound for early
// creation belong to that start. The canvas, scene, assets and stepper come from the HeadlessUi
// base, which is built before the members and the constructor body use them.
class MenuUiFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    MenuUiFixture() : HeadlessUi("menu") {
        platform::SoundOnClick::Register(_registry, _injectors);
        brevok::Menu::RegisterMenuComponents(_registry, _injectors);
        _popupRoot = &_scene.CreateObject("Popups", &_canvas.GetGameObject());
        auto& rect = platform::RectTransform::Of(*_popupRoot);
        // Anchors at the two corners with a zero size delta stretch the root over the whole
        // canvas, so popups under it are laid out against the full 1080x1920.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        _ui.Popups().SetRoot(_popupRoot);
        // A popup list that fails to load is skipped here without failing the fixture; the tests
        // that spawn popups are the ones to notice.
        if (auto registry = _assets.Load("ui/menu/popups")) {
            _ui.Popups().LoadRegistry(registry->Json(), "ui/menu/popups");
        }
        _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");

        // The context is filled before the container gets its address. The container keeps using
        // this member, so its three pointers must stay valid until the container is gone.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _container.BindInstance(_stepper.Loop());
        _container.BindInstance(_stepper.Clock());
        _container.BindInstance(_stepper.Scheduler());
        _container.BindInstance<platform::ISettingsStore>(_store);
        _container.BindInstance(_input);
        _container.BindInstance(_tweens);
        platform::InstallUi(_container, _ui);
        // Nothing in the fixture resolves these two services, so they are bound NonLazy instead of
        // waiting for a first request.
        _container.BindInterfacesAndSelfTo<brevok::Menu::BackButtonWrapper>().AsSingle().NonLazy();
        _container.BindInterfacesAndSelfTo<brevok::Menu::HideByBackButtonService>().AsSingle().NonLazy();
        _container.BindInstance(_infoStyles);
        _container.BindInstance(_errors);
        _container.Bind<brevok::Menu::InfoPopupService>().AsSingle();
        _container.BindInterfacesAndSelfTo<brevok::Menu::PopupDISpawnService>()
            .FromFactory([](platform::di::Container& owner) {
                // The service receives the container it is bound in, so popups it spawns can draw
                // on the bindings a derived fixture adds as well.
                return std::make_unique<brevok::Menu::PopupDISpawnService>(
                    owner.Resolve<platform::PopupService>(), owner);
            })
            .AsSingle();
    }
    // Scene objects hold the services they were given, so they go first.
    ~MenuUiFixture() override {
        // Destroying the canvas object takes the popup root and the objects parented under it
        // along, while the container's services still exist.
        platform::DestroyImmediate(_canvas.GetGameObject());
        _container.Dispose();
    }

    // Time passes in steps of a sixtieth of a second, not in one jump: half a second is about 30
    // frames, so delays and tweens go through their intermediate states.
    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 1.0 / 60.0); }
    void Back() {
        _ui.BackButton().Fire();
        Frame();
    }
    void Tap(glm::vec2 screen) {
        // Press and release are handled in separate frames, so the UI sees the finger down before
        // it sees it lifted.
        _input.Push({platform::InputEventKind::Down, 0, screen});
        Frame();
        _input.Push({platform::InputEventKind::Up, 0, screen});
        Frame();
    }
    // Open popups under the root, oldest first (shown or showing).
    std::vector<platform::Popup*> OpenPopups() {
        std::vector<platform::Popup*> open;
        for (int i = 0; i < _popupRoot->ChildCount(); ++i) {
            platform::GameObject* child = _popupRoot->GetChild(i);
            // A destroyed child can still be listed under the root, so it is passed over before
            // its components are read.
            if (child == nullptr || child->IsDestroyed()) {
                continue;
            }
            auto* popup = child->GetComponent<platform::Popup>();
            if (popup != nullptr && (popup->IsVisible() || popup->IsShowing())) {
                open.push_back(popup);
            }
        }
        return open;
    }

    // Not owned: it is a child of the canvas object and goes with it in the destructor.
    platform::GameObject* _popupRoot = nullptr;
    platform::InMemorySettingsStore _store;
    platform::di::ObjectContext _objects;
    brevok::Menu::InfoPopupStylesConfig _infoStyles{
        2.0f,
        {brevok::Menu::InfoPopupStyle{brevok::Menu::EInfoPopupStyleId::INFO}},
        brevok::Menu::InfoPopupStyle{}};
    brevok::Menu::ErrorPopupConfig _errors{
        brevok::Menu::IAPErrorType::Default,
        {brevok::Menu::ErrorContent{brevok::Menu::IAPErrorType::Default, "", "Popups/Error/DefaultTitle",
                                    "Popups/Error/DefaultDescription"}}};
    // Declared last and so destroyed first, while the store, the object context and the configs
    // bound into it are still there. A new member that gets bound belongs above this line.
    platform::di::Container _container{&_stepper.Loop()};
};

}  // namespace menu_tests
