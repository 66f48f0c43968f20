/*
 * Holds one current skin per type in _current and keeps the saved id list in step with it. The
 * constructor seeds the defaults, so GetCurrent can answer before Initialize runs. Initialize then
 * picks a skin for each type from the saved ids or the defaults and sends it through SelectSkin,
 * the same path a later selection takes. The entries are plain pointers to skins obtained from the
 * collection, which must stay valid as long as they are current.
 */
#include "skins/skin_system/SkinSystem.h"

#include "app/prefs/PrefsExtensions.h"
#include "platform/core/Log.h"

namespace Quenby::SkinSystem {

SkinSystem::SkinSystem(SkinsConfigsCollection& collection, brevok::Skins::SkinsFilterService& filters,
                       platform::ISettingsStore& store)
    : _collection(collection), _filters(filters), _store(store) {
    for (const std::string& id : _collection.SkinByDefault()) {
        Skin* skin = _collection.GetSkinById(id);
        // The first default id of a type wins; later defaults of that type are ignored.
        if (skin != nullptr && GetCurrent(skin->GetSkinType()) == nullptr) {
            _current.emplace_back(skin->GetSkinType(), skin);
        }
    }
}

void SkinSystem::Initialize() {
    // Read once, before the loop, because each SelectSkin below overwrites "current_skin" with the
    // ids current at that moment. Were it read again after Color was restored, the other types
    // would show their defaults in place of the saved ids.
    const std::vector<std::string> saved = app::PrefsExtensions::GetStringArray(_store, "current_skin");
    Filter usable;
    usable.Availability = EAvailability::Available;
    usable.Unlocking = EUnlocking::Unlocked;
    for (SkinType type :
         {SkinType::Color, SkinType::Building, SkinType::Fighter, SkinType::Leader, SkinType::Style}) {
        Skin* accepted = nullptr;
        for (const std::string& id : saved) {
            Skin* skin = _collection.FindSkin(id);
            if (skin != nullptr && skin->GetSkinType() == type && _filters.IsMatch(skin, usable)) {
                accepted = skin;
                break;
            }
        }
        // The default is taken without the filter, so it becomes current even when it is locked or
        // unavailable.
        if (accepted == nullptr) {
            for (const std::string& id : _collection.SkinByDefault()) {
                Skin* skin = _collection.FindSkin(id);
                if (skin != nullptr && skin->GetSkinType() == type) {
                    accepted = skin;
                    break;
                }
            }
        }
        if (accepted != nullptr) {
            // SkinSelected is therefore raised for each restored type before Initialized, while
            // IsInitialized still returns false.
            SelectSkin(*accepted, true);
        }
    }
    // Set before the event, so handlers of Initialized see IsInitialized return true.
    _isInitialized = true;
    Initialized.Invoke();
}

Skin* SkinSystem::GetDefaultSkin(SkinType type) const {
    for (const std::string& id : _collection.SkinByDefault()) {
        Skin* skin = _collection.FindSkin(id);
        if (skin != nullptr && skin->GetSkinType() == type) {
            return skin;
        }
    }
    platform::Log::Error("SkinSystem", "GetDefaultSkin",
                         "[Quenby::SkinSystem::SkinSystem] No skin of type " +
                             std::string(SkinTypeExtensions::MemberName(type)) + " found");
    return nullptr;
}

Skin* SkinSystem::GetCurrent(SkinType type) const {
    for (const auto& [own, skin] : _current) {
        if (own == type) {
            return skin;
        }
    }
    return nullptr;
}

// Appends to the list without clearing it; entries the caller already had stay in front.
void SkinSystem::GetCurrent(std::vector<Skin*>& list) const {
    for (const auto& entry : _current) {
        list.push_back(entry.second);
    }
}

std::vector<std::string> SkinSystem::GetCurrentIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : _current) {
        ids.push_back(entry.second->Id());
    }
    return ids;
}

void SkinSystem::SelectSkin(Skin& skin, bool save) {
    bool replaced = false;
    for (auto& entry : _current) {
        if (entry.first == skin.GetSkinType()) {
            entry.second = &skin;
            replaced = true;
        }
    }
    // A type with no entry yet gets one at the end, which keeps one entry per type and the
    // existing order.
    if (!replaced) {
        _current.emplace_back(skin.GetSkinType(), &skin);
    }
    if (save) {
        const std::vector<std::string> ids = GetCurrentIds();
        (void)app::PrefsExtensions::SetStringArray(_store, "current_skin", ids);
        // A selection is a player's choice outside any grant; commit it now.
        _store.Save();
    }
    platform::Log::Info("SkinSystem", "SelectSkin",
                        "Skin selected: " + std::string(SkinTypeExtensions::MemberName(skin.GetSkinType())) +
                            "=" + skin.Id());
    // Raised last, after the map and any save are done, and also when the skin was already
    // current.
    SkinSelected.Invoke(skin);
}

// Compares ids, whereas IsSelected compares addresses.
bool SkinSystem::IsDefault(const Skin& skin) const {
    for (const std::string& id : _collection.SkinByDefault()) {
        if (id == skin.Id()) {
            return true;
        }
    }
    return false;
}

}  // namespace Quenby::SkinSystem
