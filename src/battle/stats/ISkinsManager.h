// The owners' selected skins as the battle stats see them. Bound in the composition over the
// skins manager; faked in tests.
#pragma once

#include "app/types/PlayerType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class ISkinsManager {
public:
    virtual ~ISkinsManager() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // The owner's colour skin and palette; an owner without one gets a default record (logged).
    [[nodiscard]] virtual const PlayerColorSkinModel& GetColorDataByPlayer(app::PlayerType owner) = 0;
    // An owner's selected skins changed.
    platform::Event<app::PlayerType> SkinsChanged;
};

}  // namespace brevok::Gameplays
