/*
 * Connects the services' view provider to the drone entities spawned under the main menu.
 * Construct attaches the view, after which the provider forwards each flight to it: PlayAnimation
 * spawns an entity and awaits its Show for the result. In the other direction, Start subscribes to
 * the menu's ShowFinished and passes it on through the provider. OnDestroy undoes both links.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusView.h"

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusAnimatedEntity.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusViewProvider.h"
#include "menu/shell/UIMainMenuView.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::RoamingBonus::UI {

// Defined here because it needs the full view type, which the provider's header only declares.
// Without a view it returns an already completed task holding false, so an awaiting caller
// continues normally.
platform::Task<bool> UIRoamingBonusViewProvider::PlayAnimation(const RoamingBonusVisualConfig& visual,
                                                               platform::CancellationToken token) {
    if (_view == nullptr) {
        platform::TaskCompletionSource<bool> none;
        none.TrySetResult(false);
        return none.Task();
    }
    return _view->PlayAnimation(visual.UIEntity, std::move(token));
}

void UIRoamingBonusView::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRoamingBonusView>(registry, "UIRoamingBonusView");
}

void UIRoamingBonusView::Construct(UIRoamingBonusViewProvider& provider, platform::UiSystem& ui,
                                   platform::di::Container& container) {
    _provider = &provider;
    _ui = &ui;
    _container = &container;
    // A later view replaces this one in the provider; Detach then ignores the older view, so their
    // order of destruction does not matter.
    _provider->Attach(*this);
}

void UIRoamingBonusView::Start() {
    if (auto* mainMenu = GetGameObject().GetComponentInParent<Menu::UIMainMenuView>()) {
        _mainMenu = platform::Ref<Menu::UIMainMenuView>(mainMenu);
        _showFinished = mainMenu->ShowFinished.Subscribe([this] {
            if (_provider != nullptr) {
                _provider->MenuShowFinished.Invoke();
            }
        });
    } else {
        // Flights still work in this case; only the menu's event is not relayed.
        platform::Log::Warning("UIRoamingBonusView", "Start", "no main menu view above the drone's view");
    }
}

// The subscribed handler captures this, so it must be removed before the view goes away. The menu
// reference is null when Start found no menu.
void UIRoamingBonusView::OnDestroy() {
    if (Menu::UIMainMenuView* mainMenu = _mainMenu.Get()) {
        mainMenu->ShowFinished.Unsubscribe(_showFinished);
    }
    if (_provider != nullptr) {
        _provider->Detach(*this);
    }
}

UIRoamingBonusAnimatedEntity* UIRoamingBonusView::CurrentEntity() const {
    return _current.Get();
}

UIRoamingBonusAnimatedEntity* UIRoamingBonusView::SpawnEntity(const std::string& entityTemplate) {
    if (_ui == nullptr) {
        return nullptr;
    }
    platform::GameObject* object = _ui->Instantiate(entityTemplate, GetGameObject(), _container);
    UIRoamingBonusAnimatedEntity* entity =
        object != nullptr ? object->GetComponent<UIRoamingBonusAnimatedEntity>() : nullptr;
    if (entity == nullptr) {
        platform::Log::Error("UIRoamingBonusView", "SpawnEntity",
                             "the template '" + entityTemplate + "' makes no drone entity");
        // An object without the entity component is removed again, so a wrong template leaves
        // nothing under the view.
        if (object != nullptr) {
            platform::Destroy(*object);
        }
        return nullptr;
    }
    object->SetName(EntityName);
    // Set only on success; after a failed spawn CurrentEntity still refers to the previous entity.
    _current = platform::Ref<UIRoamingBonusAnimatedEntity>(entity);
    return entity;
}

// The template name is taken by value, so the coroutine owns its copy across the await.
platform::Task<bool> UIRoamingBonusView::PlayAnimation(std::string entityTemplate,
                                                       platform::CancellationToken token) {
    UIRoamingBonusAnimatedEntity* entity = SpawnEntity(entityTemplate);
    if (entity == nullptr) {
        co_return false;
    }
    co_return co_await entity->Show(std::move(token));
}

}  // namespace brevok::RoamingBonus::UI
