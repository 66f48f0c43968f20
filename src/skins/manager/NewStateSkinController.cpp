/*
 * Rules out default skins before asking the seen state, so marking a default as seen changes
 * nothing.
 */
#include "skins/manager/NewStateSkinController.h"

#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

bool NewStateSkinController::ShouldShowNewBadge(const Quenby::SkinSystem::Skin& skin) const {
    if (_skinSystem.IsDefault(skin)) {
        return false;
    }
    return _seenState == nullptr || !_seenState->IsSeen(skin);
}

}  // namespace brevok::Skins
