// Whether the main menu (the view MENU/MAIN) is fully visible: true only in the Visible state, false
// while it shows, hides or is hidden. The menu scene calls Watch once its view exists; exactly one
// such view must exist then (none or several is a broken scene: std::logic_error).
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/View.h"

namespace platform {
class ViewRegistry;
}

namespace brevok::Menu {

class MainMenuVisibilityService final : public platform::di::IDisposable {
public:
    static constexpr const char* Category = "MENU";
    static constexpr const char* Name = "MAIN";

    using Inject = platform::di::Inject<platform::ViewRegistry&>;
    explicit MainMenuVisibilityService(platform::ViewRegistry& views) : _views(views) {}
    MainMenuVisibilityService(const MainMenuVisibilityService&) = delete;
    MainMenuVisibilityService& operator=(const MainMenuVisibilityService&) = delete;

    void Watch();
    void Dispose() override;

    [[nodiscard]] bool IsVisible() const { return _isVisible; }

private:
    platform::ViewRegistry& _views;
    platform::Ref<platform::View> _view;
    platform::SubscriptionId _changed = 0;
    bool _isVisible = false;
};

}  // namespace brevok::Menu
