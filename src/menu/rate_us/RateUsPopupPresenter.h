// Shows the rate-us popup for the rate-us service through the game's popup spawner, injected.
#pragma once

#include "platform/di/Inject.h"
#include "services/rate_us/RateUsSeams.h"

namespace brevok::Menu {

class IGamePopupDiSpawnService;

class RateUsPopupPresenter final : public Dravik::Ratings::IRateUsPopupPresenter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Ratings::IRateUsPopupPresenter>;
    using Inject = platform::di::Inject<IGamePopupDiSpawnService&>;
    explicit RateUsPopupPresenter(IGamePopupDiSpawnService& popups) : _popups(popups) {}

    void ShowPopup(int estimateOnOpen, std::string_view placement, bool immediately,
                   std::function<void(bool rated, int rating)> closed) override;

private:
    IGamePopupDiSpawnService& _popups;
};

}  // namespace brevok::Menu
