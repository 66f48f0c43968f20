// The game's skins: cards of the collection with rarity, upgrade range and price table, unlock,
// drop and inventory rules and their unlock level; one class per skin kind. The balance sheet
// replaces the balance values, role stats, skills and a leader's ability at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityVisualData.h"
#include "abilities/skills/SkillConfig.h"
#include "platform/render/Color.h"
#include "skins/skin_system/RoleStats.h"
#include "skins/skin_system/Skin.h"

namespace brevok::Skins {

enum class ERarityType { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };
enum class EUnlockRule { DISABLED = 0, ALWAYS = 1, BY_LEVEL_NUMBER = 2, HAS_FRAGMENTS = 3 };
enum class EDropRule { BY_LEVEL_NUMBER = 0, UNLOCKED = 1, DISABLED = 2 };
enum class EAvailabilityRule { SHOW_ALWAYS = 0, SHOW_UNLOCKED = 1, DISABLED = 2 };

class RarityTypeExtensions {
public:
    static constexpr ERarityType All[] = {ERarityType::COMMON, ERarityType::UNCOMMON, ERarityType::RARE,
                                          ERarityType::EPIC, ERarityType::LEGENDARY};
    [[nodiscard]] static std::string_view MemberName(ERarityType rarity);
    [[nodiscard]] static bool TryParse(std::string_view name, ERarityType& rarity);
    // "inventory/card_rarity/<MEMBER>".
    [[nodiscard]] static std::string GetLocalizedString(ERarityType rarity);
};

// The balance values, in the order SetBalance takes them.
struct SkinBalance {
    bool IsAvailable = true;
    ERarityType Rarity = ERarityType::COMMON;
    int UpgradesMaxLevel = 1;
    std::string CostsId;
    EDropRule DropRule = EDropRule::BY_LEVEL_NUMBER;
    EAvailabilityRule AvailabilityRule = EAvailabilityRule::SHOW_ALWAYS;
    EUnlockRule UnlockRule = EUnlockRule::ALWAYS;
    int PlayerLevelUnlock = 0;
};

class BrevokSkin : public Quenby::SkinSystem::Skin {
public:
    struct Texts {
        std::string TitleLocalizedString;
        std::string DescriptionLocalizedString;
    };

    // What the collection knows of a card beyond its balance.
    struct Card {
        bool HasCard = false;
        // The equipped skin still shows as new in the inventory.
        bool IgnoreDefaultSelectedSeenState = false;
    };

    BrevokSkin(std::string id, std::vector<std::string> groups, Texts texts, SkinBalance balance, Card card,
               std::string sprite)
        : Skin(std::move(id), std::move(groups)),
          _texts(std::move(texts)),
          _balance(std::move(balance)),
          _card(card),
          _sprite(std::move(sprite)) {}

    [[nodiscard]] const std::string& TitleLocalizedString() const { return _texts.TitleLocalizedString; }
    [[nodiscard]] const std::string& DescriptionLocalizedString() const {
        return _texts.DescriptionLocalizedString;
    }
    [[nodiscard]] bool IsAvailable() const { return _balance.IsAvailable; }
    [[nodiscard]] ERarityType Rarity() const { return _balance.Rarity; }
    [[nodiscard]] int UpgradesMaxLevel() const { return _balance.UpgradesMaxLevel; }
    [[nodiscard]] const std::string& CostsId() const { return _balance.CostsId; }
    [[nodiscard]] bool HasCard() const { return _card.HasCard; }
    // True when being the equipped skin does not mark the skin seen in the inventory.
    [[nodiscard]] bool IgnoreDefaultSelectedSeenState() const { return _card.IgnoreDefaultSelectedSeenState; }
    [[nodiscard]] EDropRule DropRule() const { return _balance.DropRule; }
    [[nodiscard]] EAvailabilityRule AvailabilityRule() const { return _balance.AvailabilityRule; }
    [[nodiscard]] EUnlockRule UnlockRule() const { return _balance.UnlockRule; }
    [[nodiscard]] int PlayerLevelUnlock() const { return _balance.PlayerLevelUnlock; }
    // The asset key of the skin's picture (assets/images/skins/...).
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }

    void SetBalance(SkinBalance balance) { _balance = std::move(balance); }
    [[nodiscard]] const RoleStatsContainer& RoleStats() const { return _roleStats; }
    void SetRoleStats(RoleStatsContainer roleStats) { _roleStats = std::move(roleStats); }
    // The skin's battle skills, in sheet order; empty without any.
    [[nodiscard]] const Skills::SkillsConfigsContainer& SkillConfigs() const { return _skillConfigs; }
    void SetSkillsBalance(Skills::SkillsConfigsContainer skills) { _skillConfigs = std::move(skills); }

private:
    Texts _texts;
    RoleStatsContainer _roleStats;
    Skills::SkillsConfigsContainer _skillConfigs;
    SkinBalance _balance;
    Card _card;
    std::string _sprite;
};

template <Quenby::SkinSystem::SkinType Type>
class TypedSkin : public BrevokSkin {
public:
    using BrevokSkin::BrevokSkin;
    [[nodiscard]] Quenby::SkinSystem::SkinType GetSkinType() const override { return Type; }
};

using FighterSkin = TypedSkin<Quenby::SkinSystem::SkinType::Fighter>;
using BuildingSkin = TypedSkin<Quenby::SkinSystem::SkinType::Building>;

// A leader: a skin that may carry one leader ability (from the sheet) and always carries how that
// ability looks in the battle HUD (from the skin asset).
class LeaderSkin final : public BrevokSkin {
public:
    LeaderSkin(std::string id, std::vector<std::string> groups, Texts texts, SkinBalance balance, Card card,
               std::string sprite, Abilities::AbilityVisualData abilityVisualData = {})
        : BrevokSkin(std::move(id), std::move(groups), std::move(texts), std::move(balance), card,
                     std::move(sprite)),
          _abilityVisualData(std::move(abilityVisualData)) {}
    [[nodiscard]] Quenby::SkinSystem::SkinType GetSkinType() const override {
        return Quenby::SkinSystem::SkinType::Leader;
    }

    // Null without an ability.
    [[nodiscard]] const Abilities::AbilityConfig* AbilityConfig() const { return _abilityConfig.get(); }
    [[nodiscard]] const Abilities::AbilityVisualData& AbilityVisualData() const { return _abilityVisualData; }
    [[nodiscard]] bool HasAbility() const {
        return _abilityConfig != nullptr && _abilityConfig->SkillType() != app::ESkillType::NONE;
    }
    // Keeps the present config when the new one equals it by value, so readers holding it stay
    // valid across a sheet that did not change it; null clears the ability.
    void SetAbilityBalance(std::shared_ptr<const Abilities::AbilityConfig> config) {
        if (config == nullptr || _abilityConfig == nullptr || !_abilityConfig->Equals(*config)) {
            _abilityConfig = std::move(config);
        }
    }

private:
    std::shared_ptr<const Abilities::AbilityConfig> _abilityConfig;
    Abilities::AbilityVisualData _abilityVisualData;
};

// A colour: locked until unlocked when built locked; colours ignore the unlock rule.
class ColorSkin final : public BrevokSkin {
public:
    ColorSkin(std::string id, std::vector<std::string> groups, Texts texts, SkinBalance balance, Card card,
              std::string sprite, bool isLocked)
        : BrevokSkin(std::move(id), std::move(groups), std::move(texts), std::move(balance), card,
                     std::move(sprite)),
          _isLocked(isLocked) {}
    [[nodiscard]] Quenby::SkinSystem::SkinType GetSkinType() const override {
        return Quenby::SkinSystem::SkinType::Color;
    }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }

private:
    bool _isLocked;
};

// A map style: its display name and the colour behind it.
class StyleSkin final : public BrevokSkin {
public:
    struct Look {
        std::string Name = "Style";
        platform::Color BackgroundColor{255, 255, 255, 255};
    };

    StyleSkin(std::string id, std::vector<std::string> groups, Texts texts, SkinBalance balance, Card card,
              std::string sprite, Look look)
        : BrevokSkin(std::move(id), std::move(groups), std::move(texts), std::move(balance), card,
                     std::move(sprite)),
          _look(std::move(look)) {}
    [[nodiscard]] Quenby::SkinSystem::SkinType GetSkinType() const override {
        return Quenby::SkinSystem::SkinType::Style;
    }
    [[nodiscard]] const std::string& Name() const { return _look.Name; }
    [[nodiscard]] platform::Color BackgroundColor() const { return _look.BackgroundColor; }

private:
    Look _look;
};

}  // namespace brevok::Skins
