// Ends a menu window shown as a popup or view however it goes away: the window's completion is
// called once, when the view on the same object finishes hiding (its own close, the back key, or
// anything else hiding it) or when the object is destroyed first. Windows attach it when they show.
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class View;
}  // namespace platform

namespace brevok::Menu {

class UIWindowCompletion final : public platform::Component {
public:
    // Adds the watcher to the view's object (or reuses it) and hands it completed.
    static UIWindowCompletion& Watch(platform::View& view, std::function<void()> completed);

protected:
    void OnDestroy() override { Complete(); }

private:
    void Complete();

    platform::Ref<platform::View> _view;
    std::function<void()> _completed;
    platform::SubscriptionId _hidden = 0;
};

}  // namespace brevok::Menu
