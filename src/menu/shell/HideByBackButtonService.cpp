/*
 * Keeps close actions in a list whose front is the top of the stack and runs the front one on each
 * press the wrapper relays. Presses swallowed by a strong disable therefore never reach it.
 */
#include "menu/shell/HideByBackButtonService.h"

#include <algorithm>

namespace brevok::Menu {

void HideByBackButtonService::Initialize() {
    _raised = _backButton.BackButtonRaised.Subscribe([this] { OnBackButtonRaised(); });
}

void HideByBackButtonService::Dispose() {
    _backButton.BackButtonRaised.Unsubscribe(_raised);
}

void HideByBackButtonService::RegisterHideAction(const void* owner, std::function<void()> action) {
    // Newest goes first: after A and then B register, a press runs B, and A is next once B's owner
    // has removed its entry.
    _hideActions.emplace_front(owner, std::move(action));
}

void HideByBackButtonService::RemoveHideAction(const void* owner) {
    // The search starts at the front, so an owner registered twice loses its newer entry first.
    // The owner pointer is only compared, never dereferenced.
    auto found = std::find_if(_hideActions.begin(), _hideActions.end(),
                              [owner](const auto& entry) { return entry.first == owner; });
    if (found != _hideActions.end()) {
        _hideActions.erase(found);
    }
}

void HideByBackButtonService::OnBackButtonRaised() {
    if (_hideActions.empty()) {
        return;
    }
    // A copy: the action may hide its container, which leaves the stack at once.
    std::function<void()> action = _hideActions.front().second;
    action();
}

}  // namespace brevok::Menu
