// The reinforcement features' popups opened through the game's popup spawner: the offer popup
// injected from the container, the planes popup placed over the battle's main camera view.
// Main thread only.
#pragma once

#include <span>

#include "battle/reinforcements/IReinforcementPopups.h"
#include "platform/di/Inject.h"

namespace platform {
class DrawQueue;
}

namespace brevok::Menu {

class IGamePopupDiSpawnService;

class ReinforcementPopupSpawner final : public Gameplays::Reinforcements::IReinforcementPopupSpawner {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::Reinforcements::IReinforcementPopupSpawner>;
    using Inject = platform::di::Inject<IGamePopupDiSpawnService&, platform::DrawQueue*>;
    ReinforcementPopupSpawner(IGamePopupDiSpawnService& popups, platform::DrawQueue* draw)
        : _popups(popups), _draw(draw) {}

    Gameplays::Reinforcements::IReinforcementOfferPopup* SpawnOfferPopup() override;
    bool ShowPlanes(std::span<Gameplays::Reinforcements::ReinforcementData> data,
                    const Gameplays::ColorPalette& palette, bool dynamic) override;

private:
    IGamePopupDiSpawnService& _popups;
    platform::DrawQueue* _draw = nullptr;
};

}  // namespace brevok::Menu
