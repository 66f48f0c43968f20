// The registry of skins and of the current skin of each type. The map is filled from the defaults
// at construction; Initialize restores the saved selection ("current_skin", a string array of ids)
// for Color, Building, Fighter, Leader and Style in that order, taking the first saved id of the
// type that is available and unlocked, else the default. SelectSkin saves and announces. Main thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Hooks.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace Quenby::SkinSystem {

class SkinSystem final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<SkinsConfigsCollection&, brevok::Skins::SkinsFilterService&,
                                        platform::ISettingsStore&>;
    SkinSystem(SkinsConfigsCollection& collection, brevok::Skins::SkinsFilterService& filters,
               platform::ISettingsStore& store);
    SkinSystem(const SkinSystem&) = delete;
    SkinSystem& operator=(const SkinSystem&) = delete;

    void Initialize() override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // The skin of that id, or nullptr.
    [[nodiscard]] Skin* TryGetSkinById(std::string_view id) const { return _collection.FindSkin(id); }
    // The first default skin of the type; nullptr and an error log when there is none.
    [[nodiscard]] Skin* GetDefaultSkin(SkinType type) const;
    // The current skin of the type; nullptr when the type has none.
    [[nodiscard]] Skin* GetCurrent(SkinType type) const;
    void GetCurrent(std::vector<Skin*>& list) const;
    [[nodiscard]] std::vector<std::string> GetCurrentIds() const;
    // Makes skin current for its type (no lock test), saves when asked, logs and announces.
    void SelectSkin(Skin& skin, bool save);
    [[nodiscard]] bool IsSelected(const Skin& skin) const { return GetCurrent(skin.GetSkinType()) == &skin; }
    [[nodiscard]] bool IsDefault(const Skin& skin) const;

    platform::Event<> Initialized;
    platform::Event<Skin&> SkinSelected;

private:
    SkinsConfigsCollection& _collection;
    brevok::Skins::SkinsFilterService& _filters;
    platform::ISettingsStore& _store;
    // In the order the types were first met among the defaults.
    std::vector<std::pair<SkinType, Skin*>> _current;
    bool _isInitialized = false;
};

}  // namespace Quenby::SkinSystem
