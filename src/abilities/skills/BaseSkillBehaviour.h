// The common part of every skill behaviour: the config it was last given and, per owner, the skin
// level its skill was applied with. Behaviours read what they need from SkillConfig inside
// InternalApply (while it is the applied owner's config) and keep those values per owner; later
// battle events use only what they kept. It derives virtually from ISkillBehaviour so a leader
// ability's behaviour can also be the service's ILeaderAbilityBehaviour. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abilities/skills/ISkillBehaviour.h"
#include "abilities/skills/ISkillConfig.h"
#include "app/types/PlayerTypeExtensions.h"
#include "platform/core/Log.h"

namespace brevok::Skills {

// The owner's place in per-owner tables (9 owners); throws std::out_of_range for another value.
[[nodiscard]] inline std::size_t OwnerIndex(app::PlayerType owner) {
    const auto index = static_cast<std::size_t>(owner);
    if (index >= static_cast<std::size_t>(app::PlayerTypeExtensions::PLAYERS_COUNT)) {
        throw std::out_of_range("playerType: " + std::to_string(static_cast<int>(owner)));
    }
    return index;
}

template <class T>
class BaseSkillBehaviour : public virtual ISkillBehaviour {
public:
    BaseSkillBehaviour() = default;
    BaseSkillBehaviour(const BaseSkillBehaviour&) = delete;
    BaseSkillBehaviour& operator=(const BaseSkillBehaviour&) = delete;

    // A config of class T is kept as SkillConfig even when the owner already has the skill.
    bool TryApply(const ISkillConfig& skillConfig, app::PlayerType playerType, int level) override {
        if (const T* config = dynamic_cast<const T*>(&skillConfig)) {
            SkillConfig = config;
            std::optional<int>& applied = AffectedPlayerLevels[OwnerIndex(playerType)];
            if (!applied) {
                applied = level;
                InternalApply(playerType, level);
                return true;
            }
        }
        platform::Log::Warning(
            "BaseSkillBehaviour", "TryApply",
            fmt::format("Failed to apply skill {0} for player {1} with level {2}",
                        app::SkillTypeExtensions::MemberName(SkillType()),
                        app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(playerType)], level));
        return false;
    }

    // True also when the owner did not have the skill.
    bool TryRemove(const ISkillConfig& skillConfig, app::PlayerType playerType) override {
        const T* config = dynamic_cast<const T*>(&skillConfig);
        if (!config) {
            return false;
        }
        SkillConfig = config;
        RemoveOwner(playerType);
        return true;
    }

    [[nodiscard]] bool IsAppliedTo(app::PlayerType playerType, int& level) const override {
        const std::optional<int>& applied = AffectedPlayerLevels[OwnerIndex(playerType)];
        level = applied.value_or(0);
        return applied.has_value();
    }

    [[nodiscard]] std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType) const override { return {}; }

    // Removes the skill from every owner, in owner order; nothing before the first apply.
    void Clear() override {
        if (!SkillConfig) {
            return;
        }
        for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            RemoveOwner(owner);
        }
    }

protected:
    // The owner was just given the skill at level; SkillConfig is its config.
    virtual void InternalApply(app::PlayerType, int) {}
    // The owner just lost the skill.
    virtual void InternalRemove(app::PlayerType) {}

    // The level the owner's skill was applied with; none when it is not applied.
    [[nodiscard]] std::optional<int> AppliedLevel(app::PlayerType owner) const {
        return AffectedPlayerLevels[OwnerIndex(owner)];
    }

    // The config most recently applied or removed (one for every owner); null before that.
    const T* SkillConfig = nullptr;
    std::array<std::optional<int>, app::PlayerTypeExtensions::PLAYERS_COUNT> AffectedPlayerLevels{};

private:
    // Clear does not read SkillConfig, which may have gone with its skin by then.
    void RemoveOwner(app::PlayerType owner) {
        std::optional<int>& applied = AffectedPlayerLevels[OwnerIndex(owner)];
        if (applied) {
            applied.reset();
            InternalRemove(owner);
        }
    }
};

}  // namespace brevok::Skills
