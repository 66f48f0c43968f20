/*
 * Turns stat numbers into the text of the info popup's panels. An updater takes role or skill
 * values and passes them to its content item, which hands each pair of current and next values to
 * a stat widget; the widget formats the numbers and sets the texts. Once the texts are set, the
 * item rebuilds its layouts, and it does so again a frame after being enabled. Unset references
 * are skipped along the way, so a panel may leave parts out.
 */
#include "skins/inventory/info/SkinStatPanels.h"

#include <cmath>

#include <fmt/format.h>

#include "abilities/skills/SkillConfig.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/manager/RoleStatsController.h"

namespace brevok::Inventory {
namespace {

// At most two decimals, no trailing zeros, and never "-0".
std::string TwoDecimals(float value) {
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // -0.004 rounds to -0.0, which compares equal to 0.0; assigning 0.0 drops the sign, which
    // would otherwise be printed.
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    std::string text = fmt::format("{:.2f}", rounded);
    // The loop stops at the decimal point, so zeros of the whole part stay: "100.00" becomes
    // "100." and then "100".
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Only the first "{0}" is replaced and other braces stay as they are, since this is a plain text
// search and not fmt formatting.
std::string Placed(const std::string& format, const std::string& value) {
    std::string out = format;
    const std::size_t at = out.find("{0}");
    if (at == std::string::npos) {
        return out;
    }
    return out.replace(at, 3, value);
}

platform::Routine RebuildNextFrame(UIStatContentItem& item) {
    co_await platform::NextFrame();
    // The panel may have been hidden again during the frame waited.
    if (item.GetGameObject().ActiveInHierarchy()) {
        item.ForceRebuildLayoutWithDelay();
    }
}

}  // namespace

std::string UIStatWidget::FormatValue(float value, bool calculateInPercent, bool minus100Percent,
                                      bool useSign) {
    if (calculateInPercent) {
        value *= 100.0f;
        if (minus100Percent) {
            value -= 100.0f;
        }
    }
    std::string text = TwoDecimals(value);
    // Tested on the rounded text, before "%" is added, so 0.004 without percent shows "0" and not
    // "+0".
    if (useSign && text != "0" && value > 0.0f) {
        text.insert(text.begin(), '+');
    }
    if (calculateInPercent) {
        text += '%';
    }
    return text;
}

std::string UIStatWidget::Formatted(float value) const {
    return Placed(_valueFormat, FormatValue(value, _calculateInPercent, _minus100Percent, _useSign));
}

void UIStatWidget::SetValues(float current, float next) {
    if (platform::Text* text = _currentValue.Get()) {
        text->SetText(Formatted(current));
    }
    if (platform::Text* text = _nextValue.Get()) {
        text->SetText(Formatted(next));
    }
    for (const auto& container : _postfixContainers) {
        if (platform::GameObject* object = container.Get()) {
            object->SetActive(_showPostfix);
        }
    }
}

void UIStatContentItem::SetStat1Values(float current, float next) {
    if (UIStatWidget* widget = _stat1Widget.Get()) {
        widget->SetValues(current, next);
    }
    ForceRebuildLayoutWithDelay();
}

void UIStatContentItem::SetSkillStats(const Skills::SkillData& current, const Skills::SkillData& next) {
    if (UIStatWidget* widget = _stat1Widget.Get()) {
        widget->SetValues(current.Stat1, next.Stat1);
    }
    if (UIStatWidget* widget = _stat2Widget.Get()) {
        widget->SetValues(current.Stat2, next.Stat2);
    }
    if (UIStatWidget* widget = _stat3Widget.Get()) {
        widget->SetValues(current.Stat3, next.Stat3);
    }
    // One rebuild after all the texts are set, as their sizes feed the layout.
    ForceRebuildLayoutWithDelay();
}

void UIStatContentItem::ChangeLockState(bool locked) {
    if (platform::GameObject* overlay = _lockedContainer.Get()) {
        overlay->SetActive(locked);
    }
}

void UIStatContentItem::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

// Rebuilds at once, within the call; the wait of a frame is in RebuildNextFrame.
void UIStatContentItem::ForceRebuildLayoutWithDelay() {
    for (const auto& layout : _layoutsToRebuild) {
        if (platform::RectTransform* rect = layout.Get()) {
            platform::LayoutRebuilder::Rebuild(*rect);
        }
    }
}

void UIStatContentItem::OnEnable() {
    // Texts set while the panel was hidden are measured once it shows.
    if (!_layoutsToRebuild.empty()) {
        StartRoutine(RebuildNextFrame(*this));
    }
}

void UIRoleStatContentUpdater::UpdateContent(const Skins::RoleStatInfo& info) {
    UIStatContentItem* item = _statContentItem.Get();
    if (item == nullptr) {
        return;
    }
    // The listed types share the first stat widget; for any other type the texts keep what they
    // showed before.
    switch (info.UpgradeType) {
        case app::EUpgradeType::Start:
        case app::EUpgradeType::Spawn:
        case app::EUpgradeType::Speed:
            item->SetStat1Values(info.CurrentValue, info.NextValue);
            break;
        default:
            break;
    }
}

void UIRoleStatContentUpdater::ChangeLockState(bool locked) {
    if (UIStatContentItem* item = _statContentItem.Get()) {
        item->ChangeLockState(locked);
    }
}

void UIRoleStatContentUpdater::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void UISkillStatContentUpdater::UpdateContent(const Skills::SkillConfig& config, int level) {
    if (UIStatContentItem* item = _statContentItem.Get()) {
        // The next value comes from the level after the given one: at level 3 the pair holds the
        // stats of levels 3 and 4.
        item->SetSkillStats(config.GetStats(level), config.GetStats(level + 1));
    }
}

void UISkillStatContentUpdater::ChangeLockState(bool locked) {
    if (UIStatContentItem* item = _statContentItem.Get()) {
        item->ChangeLockState(locked);
    }
}

void UISkillStatContentUpdater::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

}  // namespace brevok::Inventory
