/*
 * Shows a leader skin's ability stats at the current and the next level. The factory takes the
 * ability from the skin, instantiates templates until one matches the ability's skill type, and
 * remembers that widget for later updates. The widget passes each stat pair to its own stat row,
 * which scales, formats or hides it. An update draws nothing until a fill has found a matching
 * template.
 */
#include "skins/inventory/info/UILeaderStatsWidgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "abilities/leader/AbilityConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skins/inventory/info/SkinStatPanels.h"

namespace brevok::Inventory {
namespace {

// Returns nullptr for a null skin and for one that is not a LeaderSkin, since the pointer form of
// dynamic_cast covers both; callers treat that as nothing to show.
const Abilities::AbilityConfig* AbilityOf(const SkinData& data) {
    const auto* leader = dynamic_cast<const Skins::LeaderSkin*>(data.Skin);
    return leader != nullptr ? leader->AbilityConfig() : nullptr;
}

}  // namespace

void UILeaderStatValueItem::SetValue(const std::string& text) {
    platform::Text* label = _valueText.Get();
    if (label == nullptr) {
        return;
    }
    // With localization parameters the value only fills the VALUE placeholder, so the surrounding
    // text stays; otherwise it replaces the whole text.
    if (_useLocalizationParams) {
        label->SetParameter("VALUE", text);
    } else {
        label->SetText(text);
    }
}

void UILeaderStatValueItem::SetActive(bool active) {
    for (const auto& container : _valueContainers) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(active);
        }
    }
}

// The tolerance grows with the larger value: 100 and 100.00005 count as equal, because 0.00005 is
// below 0.0001. Against zero the relative part is no help, so only zero itself and extremely small
// values match. The tiny floor makes 0 equal to 0 despite the strict comparison.
bool UILeaderStatWidget::Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// In percent with minus100, a factor of 1.25 becomes 125 and then 25, shown as "+25%" when the
// sign is on.
void UILeaderStatWidget::SetValue(float current, float next, bool locked) {
    if (_calculateInPercent) {
        current *= 100.0f;
        next *= 100.0f;
        if (_minus100Percent) {
            current -= 100.0f;
            next -= 100.0f;
        }
    }
    // Tested after scaling, so a factor of 1.0 with minus100 counts as zero. Unless the type is
    // ALWAYS, one zero among the two values is enough to hide the row and its dividers.
    const bool shown =
        _showType == EShowType::ALWAYS || (!Approximately(current, 0.0f) && !Approximately(next, 0.0f));
    GetGameObject().SetActive(shown);
    for (const auto& divider : _dividers) {
        if (platform::GameObject* object = divider.Get()) {
            object->SetActive(shown);
        }
    }
    if (!shown) {
        return;
    }
    // The values are already scaled: the shared format adds only the sign and the postfix.
    const auto format = [this](float value) {
        return UIStatWidget::FormatValue(value, false, false, _useSign) + (_calculateInPercent ? "%" : "");
    };
    if (UILeaderStatValueItem* item = _currentValueItem.Get()) {
        item->SetValue(format(current));
    }
    if (UILeaderStatValueItem* item = _nextValueItem.Get()) {
        // A locked skin shows only its current value; the next value is hidden and its text left
        // untouched.
        if (!locked) {
            item->SetValue(format(next));
        }
        item->SetActive(!locked);
    }
}

// A template may leave out stat rows, as each reference is checked on its own. The second value of
// a pair is read one level higher.
void UILeaderStatsWidget::UpdateContent(const Abilities::IAbilityConfig& config, int level, bool locked) {
    if (UILeaderStatWidget* widget = _stat1Widget.Get()) {
        widget->SetValue(config.GetStat1(level), config.GetStat1(level + 1), locked);
    }
    if (UILeaderStatWidget* widget = _stat2Widget.Get()) {
        widget->SetValue(config.GetStat2(level), config.GetStat2(level + 1), locked);
    }
    if (UILeaderStatWidget* widget = _cooldownWidget.Get()) {
        widget->SetValue(config.GetCooldown(level), config.GetCooldown(level + 1), locked);
    }
    if (UILeaderStatWidget* widget = _preloadWidget.Get()) {
        widget->SetValue(config.GetPreload(level), config.GetPreload(level + 1), locked);
    }
}

// A skin without an ability, or a missing container or UI system, ends quietly; only a failed
// search through the templates is logged.
void UILeaderSkinStatsPanelsFactory::SetSkinData(const SkinData& data) {
    const Abilities::AbilityConfig* ability = AbilityOf(data);
    platform::GameObject* container = _contentContainer.Get();
    platform::UiSystem* ui = container != nullptr ? platform::UiSystem::Of(*container) : nullptr;
    if (ability == nullptr || ui == nullptr) {
        return;
    }
    for (const std::string& key : _statPrefabs) {
        platform::GameObject* made = ui->Instantiate(key, *container);
        if (made == nullptr) {
            continue;
        }
        if (auto* widget = made->GetComponent<UILeaderStatsWidget>();
            widget != nullptr && widget->SkillType() == ability->SkillType()) {
            // Stored before the update, which reads the widget from this field.
            _activeStatsWidget = platform::Ref<UILeaderStatsWidget>(*widget);
            UpdateSkinData(data);
            return;
        }
        platform::DestroyImmediate(*made);
    }
    platform::Log::Error(
        "UILeaderSkinStatsPanelsFactory", "SetSkinData",
        fmt::format("no stats template for {} in {}",
                    app::SkillTypeExtensions::MemberName(ability->SkillType()), GetGameObject().Path()));
}

// Does not choose a template again, so the data must belong to a skin with the same skill type as
// the one last filled in.
void UILeaderSkinStatsPanelsFactory::UpdateSkinData(const SkinData& data) {
    const Abilities::AbilityConfig* ability = AbilityOf(data);
    if (UILeaderStatsWidget* widget = _activeStatsWidget.Get(); widget != nullptr && ability != nullptr) {
        widget->UpdateContent(*ability, data.LevelNumber, !data.IsUnlocked);
    }
}

void UILeaderSkinPreviewAndInfoUpgradesWidget::SetSkinData(const SkinData& data) {
    if (UILeaderSkinStatsPanelsFactory* factory = _statsPanelsFactory.Get()) {
        factory->SetSkinData(data);
    }
}

// Values change at once; the sequence and animation type are not used.
void UILeaderSkinPreviewAndInfoUpgradesWidget::UpdateSkinData(const SkinData& data, platform::Sequence*,
                                                              ItemAnimationType) {
    if (UILeaderSkinStatsPanelsFactory* factory = _statsPanelsFactory.Get()) {
        factory->UpdateSkinData(data);
    }
}

}  // namespace brevok::Inventory
