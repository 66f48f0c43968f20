// The "new" badge rule of a skin card: never on a default skin; otherwise shown until the inventory
// has marked the skin as seen. Without the inventory's seen state every other skin counts as unseen.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class Skin;
class SkinSystem;
}  // namespace Quenby::SkinSystem

namespace brevok::Skins {

// Which skins the player has seen in the inventory. Bound by the inventory.
class ISkinSeenState {
public:
    virtual ~ISkinSeenState() = default;
    [[nodiscard]] virtual bool IsSeen(const Quenby::SkinSystem::Skin& skin) const = 0;
};

class NewStateSkinController {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&, ISkinSeenState*>;
    NewStateSkinController(Quenby::SkinSystem::SkinSystem& skinSystem, ISkinSeenState* seen)
        : _skinSystem(skinSystem), _seenState(seen) {}

    [[nodiscard]] bool ShouldShowNewBadge(const Quenby::SkinSystem::Skin& skin) const;

private:
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    ISkinSeenState* _seenState = nullptr;
};

}  // namespace brevok::Skins
