// One battle-wide behaviour per skill kind: the skill system applies an owner's configs to it
// (with the skin level) at every battle start and removes them at the stop; the behaviour keeps,
// per owner, what it read from the config while applying. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"

namespace brevok::Skills {

class ISkillConfig;

// One line about an effect in progress, for diagnostics.
struct DebugSkillInfo {
    std::string Text;
    std::string ObjectName;
    std::string ButtonText = "Select";
};

class ISkillBehaviour {
public:
    virtual ~ISkillBehaviour() = default;
    [[nodiscard]] virtual app::ESkillType SkillType() const = 0;
    // False (warned) for a config of another class or an owner that already has the skill.
    virtual bool TryApply(const ISkillConfig& skillConfig, app::PlayerType playerType, int level) = 0;
    // False only for a config of another class.
    virtual bool TryRemove(const ISkillConfig& skillConfig, app::PlayerType playerType) = 0;
    [[nodiscard]] virtual bool IsAppliedTo(app::PlayerType playerType, int& level) const = 0;
    [[nodiscard]] virtual std::vector<DebugSkillInfo> GetDebugSkillInfo(app::PlayerType playerType) const = 0;
    // Removes the skill from every owner.
    virtual void Clear() = 0;
};

}  // namespace brevok::Skills
