// The main menu's behaviour: every time its view (MENU/MAIN, on the same object) has finished
// showing it runs the menu's windows queue with a fresh token, and raises ShowFinished when that run
// ends uncancelled (also when the queue refused: a tutorial was active or a run was in progress).
// The view's hide start or the component's disabling cancels the latest run's token. A first-impression
// window on the view's tree joins the queue when the view starts.
#pragma once

#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
}

namespace brevok::Menu {

class MenuEnterWindowsQueueController;

class UIMainMenuView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(MenuEnterWindowsQueueController& windowsQueueController);

    platform::Event<> ShowFinished;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupAfterShow();
    platform::Task<void> ShowWindowsQueue(platform::CancellationToken token);
    void CancelShow();

    platform::Ref<platform::View> _view;
    MenuEnterWindowsQueueController* _windowsQueueController = nullptr;
    std::unique_ptr<platform::CancellationTokenSource> _showCTS;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hiding = 0;
    bool _firstImpressionsAdded = false;
};

}  // namespace brevok::Menu
