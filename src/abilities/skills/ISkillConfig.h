// What every skill config offers, skin skills and leader abilities alike: its kind and its main
// value at a level. Configs are built from the skins sheet and never change afterwards.
#pragma once

#include "app/types/ESkillType.h"

namespace brevok::Skills {

class ISkillConfig {
public:
    virtual ~ISkillConfig() = default;
    [[nodiscard]] virtual app::ESkillType SkillType() const = 0;
    [[nodiscard]] virtual float GetValue(int level) const = 0;
    // Value equality with another config (same object, or same kind and equal numbers).
    [[nodiscard]] virtual bool Equals(const ISkillConfig* other) const = 0;
};

}  // namespace brevok::Skills
