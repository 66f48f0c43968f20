// The inventory's "seen" flags behind its "new" badges: one per skin ("skin_seen_<id>") and one per
// tab ("tab_seen_<tab id>"), 0/1 ints in the settings store, default unseen. A flag set to the value
// it holds changes nothing; any other change is written at once and announced. No other state.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "skins/manager/NewStateSkinController.h"
#include "skins/skin_system/Skin.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Inventory {

class InventorySeenStateController final : public Skins::ISkinSeenState {
public:
    using Interfaces = platform::di::Interfaces<Skins::ISkinSeenState>;
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit InventorySeenStateController(platform::ISettingsStore& store) : _store(store) {}
    InventorySeenStateController(const InventorySeenStateController&) = delete;
    InventorySeenStateController& operator=(const InventorySeenStateController&) = delete;

    [[nodiscard]] bool IsSkinSeen(const Quenby::SkinSystem::Skin& skin) const;
    // Writes the flag and raises SkinStateChanged, unless it already holds the value.
    void SetSkinSeen(const Quenby::SkinSystem::Skin& skin, bool isSeen);
    [[nodiscard]] bool IsTabSeen(std::string_view tabId) const;
    // Writes the flag and raises TabStateChanged, unless it already holds the value.
    void SetTabSeen(std::string_view tabId, bool isSeen);

    // The same as IsSkinSeen, for the skin cards' "new" rule.
    [[nodiscard]] bool IsSeen(const Quenby::SkinSystem::Skin& skin) const override {
        return IsSkinSeen(skin);
    }

    // The skin and its new flag.
    platform::Event<const Quenby::SkinSystem::Skin&, bool> SkinStateChanged;
    // The tab id and its new flag.
    platform::Event<const std::string&, bool> TabStateChanged;

private:
    [[nodiscard]] static std::string SkinKey(const Quenby::SkinSystem::Skin& skin);
    [[nodiscard]] static std::string TabKey(std::string_view tabId);

    platform::ISettingsStore& _store;
};

}  // namespace brevok::Inventory
