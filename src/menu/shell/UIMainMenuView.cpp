/*
 * Starts the menu's windows queue when the view has finished showing and cancels it when the view
 * goes away. Each show gets its own cancellation source, whose token travels through
 * ShowWindowsQueue into the queue. Hide start, disabling and destruction all end in CancelShow.
 */
#include "menu/shell/UIMainMenuView.h"

#include "menu/region_progress/UIFirstImpressionsMenuWindowQueue.h"
#include "menu/shell/MenuEnterWindowsQueueController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

void UIMainMenuView::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMainMenuView>(registry, "UIMainMenuView");
}

void UIMainMenuView::Construct(MenuEnterWindowsQueueController& windowsQueueController) {
    _windowsQueueController = &windowsQueueController;
}

void UIMainMenuView::Awake() {
    platform::View* view = GetGameObject().GetComponent<platform::View>();
    if (view == nullptr) {
        return;
    }
    _view = platform::Ref<platform::View>(view);
    _shown = view->ShowFinished.Subscribe([this] { SetupAfterShow(); });
    _hiding = view->HideStarted.Subscribe([this] { CancelShow(); });
}

void UIMainMenuView::Start() {
    // The first-impression window is a part of the view, handed to the queue after the bound windows.
    if (_windowsQueueController == nullptr || _firstImpressionsAdded) {
        return;
    }
    if (auto* window =
            GetGameObject().GetComponentInChildren<UIKit::UIFirstImpressionsMenuWindowQueue>(true)) {
        _windowsQueueController->AddWindowToQueue(*window);
        _firstImpressionsAdded = true;
    }
}

void UIMainMenuView::SetupAfterShow() {
    if (_windowsQueueController == nullptr) {
        return;
    }
    // A cancelled source cannot be used again, so a new one is made per show; otherwise the run
    // after the first hide would start already cancelled.
    _showCTS = std::make_unique<platform::CancellationTokenSource>();
    ShowWindowsQueue(_showCTS->Token()).Forget();
}

platform::Task<void> UIMainMenuView::ShowWindowsQueue(platform::CancellationToken token) {
    auto request = [this](platform::CancellationToken runToken) {
        return _windowsQueueController->RequestShow(std::move(runToken));
    };
    co_await request(token);
    // The queue may also return normally after a cancel, so the token is checked before listeners
    // hear that the menu is ready.
    if (!token.IsCancellationRequested()) {
        ShowFinished.Invoke();
    }
}

void UIMainMenuView::CancelShow() {
    // Null until the first show has finished. The source is kept after the cancel, so hide start
    // followed by disabling cancels the same one again.
    if (_showCTS) {
        _showCTS->Cancel();
    }
}

void UIMainMenuView::OnDisable() {
    CancelShow();
}

void UIMainMenuView::OnDestroy() {
    CancelShow();
    if (platform::View* view = _view.Get()) {
        view->ShowFinished.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hiding);
    }
}

}  // namespace brevok::Menu
