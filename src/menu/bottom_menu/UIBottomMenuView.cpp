/*
 * Ties the bottom bar to two outside signals: the show and hide events of its View, and the level
 * provider's level changes. Awake subscribes to the view; the show handler then takes a level
 * subscription that the hide handler drops, so level changes reach the tabs only in between. The
 * second component works on its own, listening to levels from OnEnable to OnDisable and sharing no
 * state with the first.
 */
#include "menu/bottom_menu/UIBottomMenuView.h"

#include "battle/progress/ILevelProvider.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::BottomMenu {

void UIBottomMenuView::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBottomMenuView>(registry, "UIBottomMenuView");
}

void UIBottomMenuView::Construct(brevok::Gameplays::ILevelProvider& levels) {
    _levels = &levels;
}

void UIBottomMenuView::Awake() {
    platform::GameObject& root = GetGameObject();
    _tabsView = platform::Ref<UIBottomMenuTabsView>(root.GetComponentInChildren<UIBottomMenuTabsView>(true));
    if (platform::View* view = root.GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
}

void UIBottomMenuView::Start() {
    // Covers a view that was already visible when Awake subscribed, whose ShowStarted event would
    // have been missed.
    if (platform::View* view = _view.Get(); view != nullptr && view->IsVisible()) {
        OnShowStarted();
    }
}

void UIBottomMenuView::OnShowStarted() {
    UIBottomMenuTabsView* tabs = _tabsView.Get();
    if (tabs == nullptr || _levels == nullptr) {
        return;
    }
    // This handler can run again without a hide in between, from Start and from the event. Without
    // this line the old id would be overwritten and its callback could no longer be removed.
    _levels->LevelNumChanged.Unsubscribe(_levelChanged);
    _levelChanged = _levels->LevelNumChanged.Subscribe([this](int level) {
        if (UIBottomMenuTabsView* shown = _tabsView.Get()) {
            shown->CheckAvailableTabs(level);
        }
    });
    // The order matters: Init sets the locks that the availability check compares with the level,
    // and the selection is made last.
    tabs->Init();
    tabs->CheckAvailableTabs(_levels->AbsoluteLevelNum());
    tabs->SetCurrentTab(false, true);
}

void UIBottomMenuView::OnHideStarted() {
    if (_levels != nullptr) {
        _levels->LevelNumChanged.Unsubscribe(_levelChanged);
        _levelChanged = 0;
    }
    if (UIBottomMenuTabsView* tabs = _tabsView.Get()) {
        tabs->Deinit();
    }
}

void UIBottomMenuView::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->HideStarted.Unsubscribe(_hideStarted);
    }
    // A bar destroyed while showing must still give up its level subscription, because that
    // callback captures this.
    OnHideStarted();
}

void UINavigationMenuVisibilitySwitcher::Register(platform::ComponentRegistry& registry,
                                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UINavigationMenuVisibilitySwitcher>(registry, "UINavigationMenuVisibilitySwitcher")
        .Field("menuCanvases", &UINavigationMenuVisibilitySwitcher::_menuCanvasPaths);
}

void UINavigationMenuVisibilitySwitcher::Construct(brevok::Gameplays::ILevelProvider& levels,
                                                   brevok::Menu::UIRemoteConfigs& remoteConfigs) {
    _levels = &levels;
    _remoteConfigs = &remoteConfigs;
    // Injection and OnEnable may come in either order; whichever comes second subscribes, since
    // Subscribe does nothing without a level provider.
    if (_enabled) {
        Subscribe();
    }
}

void UINavigationMenuVisibilitySwitcher::OnEnable() {
    _enabled = true;
    Subscribe();
}

void UINavigationMenuVisibilitySwitcher::Subscribe() {
    // A nonzero id means a subscription is already held, so a repeated call adds no second
    // callback.
    if (_levels == nullptr || _levelChanged != 0) {
        return;
    }
    _levelChanged = _levels->LevelNumChanged.Subscribe([this](int level) { Apply(level); });
    Apply(_levels->AbsoluteLevelNum());
}

void UINavigationMenuVisibilitySwitcher::OnDisable() {
    _enabled = false;
    if (_levels != nullptr) {
        _levels->LevelNumChanged.Unsubscribe(_levelChanged);
    }
    _levelChanged = 0;
}

void UINavigationMenuVisibilitySwitcher::Apply(int level) {
    if (_remoteConfigs == nullptr) {
        return;
    }
    // The threshold is read on each call. If it is 5, level 4 hides the canvases and level 5 shows
    // them.
    const bool visible = level >= _remoteConfigs->ui_show_menu_navigation_from_level();
    for (const std::string& path : _menuCanvasPaths) {
        if (platform::GameObject* node = GetGameObject().Find(path)) {
            node->SetActive(visible);
        }
    }
}

}  // namespace brevok::BottomMenu
