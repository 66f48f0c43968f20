// Whether each game skin is locked: colours by their saved flag (default: built locked or not),
// other skins unlocked by a saved 0 ("Skin_locked_<id>") or else by their unlock rule (always, a
// reached campaign level, any fragment ever received). Re-evaluated when the level changes and when
// a skin's fragments change; a change of a flag is announced.
#pragma once

#include <unordered_map>

#include "battle/progress/ILevelProvider.h"
#include "platform/di/Hooks.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

class SkinLockStateService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<brevok::Gameplays::ILevelProvider&, FragmentsController&,
                             Quenby::SkinSystem::SkinsConfigsCollection&, platform::ISettingsStore&>;
    SkinLockStateService(brevok::Gameplays::ILevelProvider& level, FragmentsController& fragments,
                         Quenby::SkinSystem::SkinsConfigsCollection& collection,
                         platform::ISettingsStore& store);
    SkinLockStateService(const SkinLockStateService&) = delete;
    SkinLockStateService& operator=(const SkinLockStateService&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // The stored flag; a skin outside the collection is a programmer mistake (asserted), locked.
    [[nodiscard]] bool IsSkinLocked(const BrevokSkin& skin) const;
    // Writes the explicit flag and re-evaluates the skin.
    void SetLockedState(const BrevokSkin& skin, bool isLocked);

    platform::Event<const BrevokSkin&, bool> LockedStateChanged;

private:
    [[nodiscard]] bool ComputeLocked(const BrevokSkin& skin) const;
    void Reevaluate(const BrevokSkin& skin);

    brevok::Gameplays::ILevelProvider& _level;
    FragmentsController& _fragments;
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    platform::ISettingsStore& _store;
    std::unordered_map<const BrevokSkin*, bool> _locked;
    platform::SubscriptionBag _subscriptions;
};

// Whether the inventory shows a skin: always, only unlocked, or never.
class SkinShowInInventoryStateService final {
public:
    using Inject = platform::di::Inject<SkinLockStateService&>;
    explicit SkinShowInInventoryStateService(SkinLockStateService& lockState) : _lockState(lockState) {}
    [[nodiscard]] bool ShouldShowSkin(const BrevokSkin& skin) const;

private:
    SkinLockStateService& _lockState;
};

}  // namespace brevok::Skins
