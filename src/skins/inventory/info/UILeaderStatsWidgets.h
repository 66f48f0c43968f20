// The leader's ability figures in the info popup: one widget per ability kind (stat 1, stat 2,
// cooldown, preload, each now and at the next level), made on fill from the first template of the
// leader's ability type. A hidden IF_NOT_NIL figure takes its dividers with it; a locked leader
// hides the next values. Fields (template names):
//   UILeaderStatValueItem   valueContainers, valueText, useLocalizationParams (the Text then gets
//                           the parameter "VALUE" for its term)
//   UILeaderStatWidget      currentValueItem, nextValueItem, showType (0 ALWAYS, 1 IF_NOT_NIL),
//                           dividers, useSign, calculateInPercent, minus100Percent (true)
//   UILeaderStatsWidget     skillType, stat1Widget, stat2Widget, cooldownWidget, preloadWidget
//   UILeaderSkinStatsPanelsFactory             contentContainer, statPrefabs (template keys)
//   UILeaderSkinPreviewAndInfoUpgradesWidget   statsPanelsFactory
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/types/ESkillType.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/info/BaseSkinPreviewAndInfoWidget.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace brevok::Abilities {
class IAbilityConfig;
}

namespace brevok::Inventory {

class UILeaderStatValueItem final : public platform::Component {
public:
    void SetValue(const std::string& text);
    void SetActive(bool active);

    std::vector<platform::Ref<platform::GameObject>> _valueContainers;
    platform::Ref<platform::Text> _valueText;
    bool _useLocalizationParams = false;
};

class UILeaderStatWidget final : public platform::Component {
public:
    enum class EShowType { ALWAYS = 0, IF_NOT_NIL = 1 };

    // Approximate equality as the game's maths has it (relative, with a floor near zero).
    [[nodiscard]] static bool Approximately(float a, float b);
    void SetValue(float current, float next, bool locked);

    platform::Ref<UILeaderStatValueItem> _currentValueItem;
    platform::Ref<UILeaderStatValueItem> _nextValueItem;
    EShowType _showType = EShowType::ALWAYS;
    std::vector<platform::Ref<platform::GameObject>> _dividers;
    bool _useSign = false;
    bool _calculateInPercent = false;
    bool _minus100Percent = true;
};

class UILeaderStatsWidget final : public platform::Component {
public:
    [[nodiscard]] app::ESkillType SkillType() const { return _skillType; }
    void UpdateContent(const Abilities::IAbilityConfig& config, int level, bool locked);

    app::ESkillType _skillType = app::ESkillType::NONE;
    platform::Ref<UILeaderStatWidget> _stat1Widget;
    platform::Ref<UILeaderStatWidget> _stat2Widget;
    platform::Ref<UILeaderStatWidget> _cooldownWidget;
    platform::Ref<UILeaderStatWidget> _preloadWidget;
};

class UILeaderSkinStatsPanelsFactory final : public platform::Component {
public:
    // Makes the leader's widget (nothing for another kind of skin) and draws it.
    void SetSkinData(const SkinData& data);
    void UpdateSkinData(const SkinData& data);
    [[nodiscard]] UILeaderStatsWidget* ActiveStatsWidget() const { return _activeStatsWidget.Get(); }

    platform::Ref<platform::GameObject> _contentContainer;
    std::vector<std::string> _statPrefabs;

private:
    platform::Ref<UILeaderStatsWidget> _activeStatsWidget;
};

class UILeaderSkinPreviewAndInfoUpgradesWidget final : public BaseSkinPreviewAndInfoWidget {
public:
    void SetSkinData(const SkinData& data) override;
    void UpdateSkinData(const SkinData& data, platform::Sequence* sequence, ItemAnimationType type) override;

    platform::Ref<UILeaderSkinStatsPanelsFactory> _statsPanelsFactory;
};

}  // namespace brevok::Inventory
