/*
 * Keeps a locked flag for each BrevokSkin of the collection in _locked and invokes
 * LockedStateChanged when a recomputed flag differs from the kept one. The constructor fills the
 * map; Initialize then subscribes to level and fragment changes. Both events, like SetLockedState,
 * end in Reevaluate, which calls ComputeLocked and compares. IsSkinLocked and, through it,
 * ShouldShowSkin read the map and compute nothing.
 */
#include "skins/skin_system/SkinLockStateService.h"

#include <cassert>

#include "platform/store/ISettingsStore.h"

namespace brevok::Skins {

SkinLockStateService::SkinLockStateService(brevok::Gameplays::ILevelProvider& level,
                                           FragmentsController& fragments,
                                           Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                           platform::ISettingsStore& store)
    : _level(level), _fragments(fragments), _collection(collection), _store(store) {
    // The keys are fixed here, because Reevaluate updates entries but inserts none. Skins of
    // another class are left out, and these first values raise no event.
    for (const auto& skin : _collection.Skins()) {
        if (const auto* game = dynamic_cast<const BrevokSkin*>(skin.get())) {
            _locked[game] = ComputeLocked(*game);
        }
    }
}

void SkinLockStateService::Initialize() {
    // A new level can affect many skins, so the whole collection is gone through; a fragment
    // change names its one skin.
    _subscriptions.Add(_level.LevelNumChanged, [this](int) {
        for (const auto& skin : _collection.Skins()) {
            if (const auto* game = dynamic_cast<const BrevokSkin*>(skin.get())) {
                Reevaluate(*game);
            }
        }
    });
    _subscriptions.Add(_fragments.Changed, [this](const Quenby::SkinSystem::Skin& skin, int) {
        if (const auto* game = dynamic_cast<const BrevokSkin*>(&skin)) {
            Reevaluate(*game);
        }
    });
}

bool SkinLockStateService::IsSkinLocked(const BrevokSkin& skin) const {
    auto found = _locked.find(&skin);
    assert(found != _locked.end() && "SkinLockStateService->IsSkinLocked: the skin is not in the collection");
    return found == _locked.end() || found->second;
}

void SkinLockStateService::SetLockedState(const BrevokSkin& skin, bool isLocked) {
    _store.SetInt("Skin_locked_" + skin.Id(), isLocked ? 1 : 0);
    // Must follow the write, since ComputeLocked reads the flag back from the store. A saved 1 on
    // a skin that is not a ColorSkin still leaves the decision to its rule, so one with ALWAYS
    // stays unlocked and no event is raised.
    Reevaluate(skin);
}

bool SkinLockStateService::ComputeLocked(const BrevokSkin& skin) const {
    const std::string key = "Skin_locked_" + skin.Id();
    if (const auto* color = dynamic_cast<const ColorSkin*>(&skin)) {
        return _store.GetInt(key, color->IsLocked() ? 1 : 0) == 1;
    }
    if (_store.GetInt(key, 1) != 1) {
        return false;
    }
    const bool noFragments = _fragments.GetFragmentsSavingAmountFor(skin.Id(), 0) < 1;
    switch (skin.UnlockRule()) {
        case EUnlockRule::ALWAYS:
            return false;
        case EUnlockRule::BY_LEVEL_NUMBER:
            // With an unlock level of 5, level 5 unlocks and level 4 falls through to the
            // fragments test; 0 sets no level condition.
            if (skin.PlayerLevelUnlock() == 0 || _level.AbsoluteLevelNum() >= skin.PlayerLevelUnlock()) {
                return false;
            }
            return noFragments;
        case EUnlockRule::HAS_FRAGMENTS:
            return noFragments;
        default:
            return true;
    }
}

void SkinLockStateService::Reevaluate(const BrevokSkin& skin) {
    const bool locked = ComputeLocked(skin);
    auto found = _locked.find(&skin);
    if (found == _locked.end() || found->second == locked) {
        return;
    }
    // Stored before the event, so a handler that calls IsSkinLocked already gets the new value.
    found->second = locked;
    LockedStateChanged.Invoke(skin, locked);
}

bool SkinShowInInventoryStateService::ShouldShowSkin(const BrevokSkin& skin) const {
    switch (skin.AvailabilityRule()) {
        case EAvailabilityRule::SHOW_ALWAYS:
            return true;
        case EAvailabilityRule::SHOW_UNLOCKED:
            return !_lockState.IsSkinLocked(skin);
        default:
            return false;
    }
}

}  // namespace brevok::Skins
