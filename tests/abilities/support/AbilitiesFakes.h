// Stand-ins for what the composition binds for the skills and leader abilities: the owners' skins
// (a table the test fills; owners left out have no skins record) and the stage's bot owners.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/IActiveBotOwners.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillConfig.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IUpgradeValuesController.h"

namespace abilities_testing {

class FakeSkillsSkinsSource final : public brevok::Skills::ISkillsSkinsSource {
public:
    [[nodiscard]] bool ContainsSkinsForPlayer(app::PlayerType owner) const override {
        return _owners[Index(owner)].has_value();
    }
    [[nodiscard]] brevok::Skills::OwnerSkinsSkills GetSkinsDataByPlayer(app::PlayerType owner) override {
        return _owners[Index(owner)].value_or(brevok::Skills::OwnerSkinsSkills{});
    }

    // The owner's whole record.
    brevok::Skills::OwnerSkinsSkills& Of(app::PlayerType owner) {
        std::optional<brevok::Skills::OwnerSkinsSkills>& record = _owners[Index(owner)];
        if (!record) {
            record.emplace();
        }
        return *record;
    }
    // The owner's leader carries config (kept alive here) at level.
    void SetAbility(app::PlayerType owner, std::shared_ptr<const brevok::Abilities::AbilityConfig> config,
                    int level = 0) {
        brevok::Skills::LeaderAbilitySkin& leader = Of(owner).LeaderAbility;
        leader.Ability = config.get();
        leader.Level = level;
        leader.HasCard = true;
        Of(owner).Leader.Level = level;
        _kept.push_back(std::move(config));
    }
    // The owner's building skin carries these skin skills at level (the skin level; its skill
    // level is one more).
    void SetSkills(app::PlayerType owner, std::vector<std::shared_ptr<const brevok::Skills::SkillConfig>> configs,
                   int level = 0) {
        auto container = std::make_shared<const brevok::Skills::SkillsConfigsContainer>(std::move(configs));
        Of(owner).Building = {container.get(), level};
        _keptSkills.push_back(std::move(container));
    }
    void Remove(app::PlayerType owner) { _owners[Index(owner)].reset(); }

private:
    static std::size_t Index(app::PlayerType owner) { return static_cast<std::size_t>(owner); }

    std::array<std::optional<brevok::Skills::OwnerSkinsSkills>, 9> _owners{};
    std::vector<std::shared_ptr<const brevok::Abilities::AbilityConfig>> _kept;
    std::vector<std::shared_ptr<const brevok::Skills::SkillsConfigsContainer>> _keptSkills;
};

class FakeActiveBotOwners final : public brevok::Abilities::IActiveBotOwners {
public:
    void GetActiveBotOwners(std::vector<app::PlayerType>& owners) const override {
        owners.insert(owners.end(), Owners.begin(), Owners.end());
    }

    std::vector<app::PlayerType> Owners;
};

// Every owner's upgrades at level 1, worth 1 unless a test sets a value.
class FakeUpgradeValues final : public brevok::Gameplays::IUpgradeValuesController {
public:
    [[nodiscard]] int GetUpgradeLevel(app::PlayerType, app::EUpgradeType) override { return 1; }
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int) override {
        for (auto it = _values.rbegin(); it != _values.rend(); ++it) {
            if (it->Owner == owner && it->Type == type) {
                return it->Value;
            }
        }
        return 1.0f;
    }
    void Set(app::PlayerType owner, app::EUpgradeType type, float value) { _values.push_back({owner, type, value}); }

private:
    struct Entry {
        app::PlayerType Owner;
        app::EUpgradeType Type;
        float Value;
    };
    // The latest value set for a pair wins.
    std::vector<Entry> _values;
};

// A skin skill of one row for every level: {level 1, stat1, stat2, stat3}.
template <class TConfig>
std::shared_ptr<const brevok::Skills::SkillConfig> Skill(float stat1, float stat2 = 0.0f, float stat3 = 0.0f) {
    return std::make_shared<const TConfig>(
        brevok::Skills::SkillStats(std::vector<brevok::Skills::SkillData>{{1, stat1, stat2, stat3}}));
}

// One ability row for every level: {level 1, stat1, stat2, cooldown, preload}.
template <class TConfig>
std::shared_ptr<const TConfig> Ability(float stat1, float stat2, float cooldown = 20.0f, float preload = 1.0f,
                                       float playerDelay = 0.0f, float botDelay = 0.0f) {
    return std::make_shared<const TConfig>(
        std::vector<brevok::Abilities::AbilityData>{{1, stat1, stat2, cooldown, preload}}, playerDelay,
        botDelay);
}

}  // namespace abilities_testing
