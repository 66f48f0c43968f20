// The panels of a skin's stats in the info popup: one number pair (now, next level) per stat widget,
// a content item holding up to three of them with a lock overlay, and the two panel kinds, one per
// role stat type and one per skill type. Fields (template names):
//   UIStatWidget         currentValue, nextValue (texts), postfixContainers, showPostfix, useSign,
//                        calculateInPercent, minus100Percent (true), valueFormat ("{0}")
//   UIStatContentItem    lockedContainer, stat1Widget, stat2Widget, stat3Widget, layoutsToRebuild
//   UIRoleStatContentUpdater   roleStatType (EUpgradeType value), statContentItem
//   UISkillStatContentUpdater  skillType (ESkillType value), statContentItem
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "abilities/skills/SkillStats.h"
#include "app/types/ESkillType.h"
#include "app/types/EUpgradeType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace brevok::Skills {
class SkillConfig;
}

namespace brevok::Skins {
struct RoleStatInfo;
}

namespace brevok::Inventory {

class UIStatWidget final : public platform::Component {
public:
    // The value as shown: times 100 (less 100 with minus100) in percent, at most two decimals
    // without trailing zeros, "+" before a positive value with sign, "%" after in percent.
    [[nodiscard]] static std::string FormatValue(float value, bool calculateInPercent, bool minus100Percent,
                                                 bool useSign);
    // Writes both values through valueFormat and shows the postfix containers by showPostfix.
    void SetValues(float current, float next);

    platform::Ref<platform::Text> _currentValue;
    platform::Ref<platform::Text> _nextValue;
    std::vector<platform::Ref<platform::GameObject>> _postfixContainers;
    bool _showPostfix = false;
    bool _useSign = false;
    bool _calculateInPercent = false;
    bool _minus100Percent = true;
    std::string _valueFormat = "{0}";

private:
    [[nodiscard]] std::string Formatted(float value) const;
};

class UIStatContentItem final : public platform::Component {
public:
    void SetStat1Values(float current, float next);
    // Stat1, Stat2 and Stat3 of both rows into the first, second and third widget.
    void SetSkillStats(const Skills::SkillData& current, const Skills::SkillData& next);
    void ChangeLockState(bool locked);
    void SetActive(bool active);
    // Rebuilds the listed layouts now.
    void ForceRebuildLayoutWithDelay();

    platform::Ref<platform::GameObject> _lockedContainer;
    platform::Ref<UIStatWidget> _stat1Widget;
    platform::Ref<UIStatWidget> _stat2Widget;
    platform::Ref<UIStatWidget> _stat3Widget;
    std::vector<platform::Ref<platform::RectTransform>> _layoutsToRebuild;

protected:
    void OnEnable() override;

private:
    bool _rebuildPending = false;
};

class UIRoleStatContentUpdater final : public platform::Component {
public:
    [[nodiscard]] app::EUpgradeType RoleStatType() const { return _roleStatType; }
    // Start, Spawn and Speed show their two values; other types keep the template's text.
    void UpdateContent(const Skins::RoleStatInfo& info);
    void ChangeLockState(bool locked);
    void SetActive(bool active);

    app::EUpgradeType _roleStatType = app::EUpgradeType::None;
    platform::Ref<UIStatContentItem> _statContentItem;
};

class UISkillStatContentUpdater final : public platform::Component {
public:
    [[nodiscard]] app::ESkillType SkillType() const { return _skillType; }
    // The skill's rows at the skin level and one above.
    void UpdateContent(const Skills::SkillConfig& config, int level);
    void ChangeLockState(bool locked);
    void SetActive(bool active);

    app::ESkillType _skillType = app::ESkillType::NONE;
    platform::Ref<UIStatContentItem> _statContentItem;
};

}  // namespace brevok::Inventory
