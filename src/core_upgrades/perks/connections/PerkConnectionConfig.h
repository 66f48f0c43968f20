// What a connection block follows and how it is placed: the upgrade type whose progress its line
// shows, the block height added to every segment position (also the unit of the segment offsets)
// and the line's rect, whose parent's parent is the reference rect for positions. Set on the block
// template.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace brevok::CoreUpgrades::Perks {

struct PerkConnectionConfig {
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    float _blockHeight = 0.0f;
    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace brevok::CoreUpgrades::Perks
