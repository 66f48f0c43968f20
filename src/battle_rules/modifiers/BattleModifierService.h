// Which battle modifier the coming battles run under, and every kind's config. A feature selects a
// kind for its battles (and resets it after); an override, while set, wins over the selection. The
// kind services read CurrentModifierType when they decide. A config that lacks a kind, holds a null
// or NONE entry, or holds a kind twice cannot build the service (std::logic_error with the reason).
// Main thread only.
#pragma once

#include <map>
#include <memory>

#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService final {
public:
    using Inject = platform::di::Inject<const BattleModifiersConfig&>;
    explicit BattleModifierService(const BattleModifiersConfig& config);
    BattleModifierService(const BattleModifierService&) = delete;
    BattleModifierService& operator=(const BattleModifierService&) = delete;

    // The override when set, else the selection.
    [[nodiscard]] EBattleModifierType CurrentModifierType() const {
        return _overrideModifierType != EBattleModifierType::NONE ? _overrideModifierType : _selectedModifierType;
    }
    [[nodiscard]] EBattleModifierType SelectedModifierType() const { return _selectedModifierType; }
    [[nodiscard]] EBattleModifierType OverrideModifierType() const { return _overrideModifierType; }
    // A value that is no kind throws std::logic_error and changes nothing.
    void SetSelectedModifier(EBattleModifierType type);
    // NONE clears the override.
    void SetOverrideModifier(EBattleModifierType type);
    void ResetSelectedModifierToDefault() { _selectedModifierType = EBattleModifierType::NONE; }

    // NONE gives null.
    [[nodiscard]] const BaseBattleModifierConfig* TryGetConfig(EBattleModifierType type) const;
    // The kind's config as T; null when missing or of another class.
    template <class T>
    [[nodiscard]] const T* TryGetConfig(EBattleModifierType type) const {
        return dynamic_cast<const T*>(TryGetConfig(type));
    }
    // T's own kind.
    template <class T>
    [[nodiscard]] const T* TryGetConfig() const {
        return TryGetConfig<T>(T::Type);
    }
    [[nodiscard]] const BaseBattleModifierConfig* TryGetActiveConfig() const {
        return TryGetConfig(CurrentModifierType());
    }

private:
    void EnsureModifierTypeSupported(EBattleModifierType type) const;

    std::map<EBattleModifierType, std::shared_ptr<const BaseBattleModifierConfig>> _configsByType;
    EBattleModifierType _selectedModifierType = EBattleModifierType::NONE;
    EBattleModifierType _overrideModifierType = EBattleModifierType::NONE;
};

}  // namespace brevok::Gameplays::BattleModifiers
