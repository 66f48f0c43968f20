/*
 * Keeps one config per modifier kind and guards which kind may be selected. The constructor
 * indexes the configs by the type they report and throws unless every listed kind is there exactly
 * once, so later lookups can rely on a full map. The setters then only need to check a value
 * against that map.
 */
#include "battle_rules/modifiers/BattleModifierService.h"

#include <stdexcept>
#include <string>

namespace brevok::Gameplays::BattleModifiers {

BattleModifierService::BattleModifierService(const BattleModifiersConfig& config) {
    constexpr const char* Where = "BattleModifierService->CreateConfigsCache: ";
    for (const auto& entry : config.Modifiers()) {
        if (entry == nullptr) {
            throw std::logic_error(std::string(Where) + "config reference is null");
        }
        const EBattleModifierType type = entry->ModifierType();
        if (type == EBattleModifierType::NONE) {
            throw std::logic_error(std::string(Where) + "NONE type is not allowed in config");
        }
        // For a repeated kind emplace leaves the first entry in place and gives false in second,
        // which turns a second BOMBS entry into an error.
        if (!_configsByType.emplace(type, entry).second) {
            throw std::logic_error(std::string(Where) + "duplicate modifier type " +
                                   BattleModifierTypeExtensions::Name(type));
        }
    }
    for (EBattleModifierType type : BattleModifierTypeExtensions::All) {
        if (!_configsByType.contains(type)) {
            throw std::logic_error(std::string(Where) + "config entry for " + BattleModifierTypeExtensions::Name(type) +
                                   " is missing");
        }
    }
}

void BattleModifierService::SetSelectedModifier(EBattleModifierType type) {
    EnsureModifierTypeSupported(type);
    _selectedModifierType = type;
}

void BattleModifierService::SetOverrideModifier(EBattleModifierType type) {
    EnsureModifierTypeSupported(type);
    _overrideModifierType = type;
}

// The map keeps ownership and is not altered after construction, so the pointer stays valid as
// long as the service lives.
const BaseBattleModifierConfig* BattleModifierService::TryGetConfig(EBattleModifierType type) const {
    if (type == EBattleModifierType::NONE) {
        return nullptr;
    }
    auto found = _configsByType.find(type);
    return found == _configsByType.end() ? nullptr : found->second.get();
}

void BattleModifierService::EnsureModifierTypeSupported(EBattleModifierType type) const {
    // NONE is never in the map, yet it has to pass: it stands for no modifier and clears the
    // override.
    if (type != EBattleModifierType::NONE && !_configsByType.contains(type)) {
        throw std::logic_error("BattleModifierService->EnsureModifierTypeSupported: unsupported modifier type " +
                               BattleModifierTypeExtensions::Name(type));
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
