// The stack of containers that want the back button to close them: a press calls the close action
// of the one registered last (it is not removed here; its owner leaves the stack when it starts
// hiding). A press with an empty stack does nothing. Main thread only.
#pragma once

#include <functional>
#include <list>
#include <utility>

#include "menu/shell/BackButtonWrapper.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {

class HideByBackButtonService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BackButtonWrapper&>;
    explicit HideByBackButtonService(BackButtonWrapper& backButton) : _backButton(backButton) {}
    HideByBackButtonService(const HideByBackButtonService&) = delete;
    HideByBackButtonService& operator=(const HideByBackButtonService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Puts owner's action on top of the stack.
    void RegisterHideAction(const void* owner, std::function<void()> action);
    // Removes owner's topmost entry; nothing when it has none.
    void RemoveHideAction(const void* owner);
    [[nodiscard]] std::size_t Count() const { return _hideActions.size(); }

private:
    void OnBackButtonRaised();

    BackButtonWrapper& _backButton;
    std::list<std::pair<const void*, std::function<void()>>> _hideActions;
    platform::SubscriptionId _raised = 0;
};

}  // namespace brevok::Menu
