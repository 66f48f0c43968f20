// Spawns the skip-currency intro popup and shows it; IsShowing while it is up.
#pragma once

#include <functional>
#include <memory>

#include "platform/di/Inject.h"

namespace brevok::Menu {

class IGamePopupDiSpawnService;

class SkipitsIntroPopupController final {
public:
    using Inject = platform::di::Inject<IGamePopupDiSpawnService&>;
    explicit SkipitsIntroPopupController(IGamePopupDiSpawnService& popups) : _popupDiSpawnService(popups) {}
    SkipitsIntroPopupController(const SkipitsIntroPopupController&) = delete;
    SkipitsIntroPopupController& operator=(const SkipitsIntroPopupController&) = delete;

    // completed(claimed) runs once however the popup ends (at once when it cannot be made).
    void Show(std::function<void(bool claimed)> completed);
    [[nodiscard]] bool IsShowing() const { return _isShowing; }

private:
    IGamePopupDiSpawnService& _popupDiSpawnService;
    bool _isShowing = false;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace brevok::Menu
