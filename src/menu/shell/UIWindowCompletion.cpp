/*
 * Watch and Complete form a one-shot: Watch first settles what an earlier show left, then stores
 * the new view, callback and subscription; Complete drops all three before it calls the callback.
 */
#include "menu/shell/UIWindowCompletion.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

UIWindowCompletion& UIWindowCompletion::Watch(platform::View& view, std::function<void()> completed) {
    platform::GameObject& object = view.GetGameObject();
    UIWindowCompletion* watcher = object.GetComponent<UIWindowCompletion>();
    if (watcher == nullptr) {
        watcher = &object.AddComponent<UIWindowCompletion>();
    }
    // A window shown again before its earlier show ended completes that one first.
    watcher->Complete();
    watcher->_view = platform::Ref<platform::View>(view);
    watcher->_completed = std::move(completed);
    watcher->_hidden = view.HideFinished.Subscribe([watcher] { watcher->Complete(); });
    return *watcher;
}

void UIWindowCompletion::Complete() {
    if (platform::View* view = _view.Get()) {
        view->HideFinished.Unsubscribe(_hidden);
    }
    _view = {};
    _hidden = 0;
    if (_completed) {
        // Moved out and cleared before the call, so a callback that calls Watch on the same view
        // keeps its new registration.
        auto completed = std::move(_completed);
        _completed = nullptr;
        completed();
    }
}

}  // namespace brevok::Menu
