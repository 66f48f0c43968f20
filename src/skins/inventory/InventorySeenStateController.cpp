/*
 * Both setters read the stored flag first, write on a difference and raise the event last, so a
 * listener that asks again already reads the new flag.
 */
#include "skins/inventory/InventorySeenStateController.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::Inventory {

std::string InventorySeenStateController::SkinKey(const Quenby::SkinSystem::Skin& skin) {
    return "skin_seen_" + skin.Id();
}

std::string InventorySeenStateController::TabKey(std::string_view tabId) {
    return "tab_seen_" + std::string(tabId);
}

bool InventorySeenStateController::IsSkinSeen(const Quenby::SkinSystem::Skin& skin) const {
    return _store.GetInt(SkinKey(skin), 0) != 0;
}

void InventorySeenStateController::SetSkinSeen(const Quenby::SkinSystem::Skin& skin, bool isSeen) {
    // SkinDataProvider may call this for an equipped skin at each snapshot it builds; the early
    // return keeps those repeats from writing and announcing again.
    if (IsSkinSeen(skin) == isSeen) {
        return;
    }
    _store.SetInt(SkinKey(skin), isSeen ? 1 : 0);
    SkinStateChanged.Invoke(skin, isSeen);
}

bool InventorySeenStateController::IsTabSeen(std::string_view tabId) const {
    return _store.GetInt(TabKey(tabId), 0) != 0;
}

void InventorySeenStateController::SetTabSeen(std::string_view tabId, bool isSeen) {
    if (IsTabSeen(tabId) == isSeen) {
        return;
    }
    _store.SetInt(TabKey(tabId), isSeen ? 1 : 0);
    // The event passes a std::string reference, so the view is copied into a string that lives
    // through the call.
    const std::string id(tabId);
    TabStateChanged.Invoke(id, isSeen);
}

}  // namespace brevok::Inventory
